/*
 * Runs a two-step puzzle in which power has to be on before the switch can win. Tapping plugOffBtn
 * sets _isPowerOn and swaps the loose plug for plugOnGo; switchBtn checks that flag. The signal
 * picture tracks progress as index 0, 1 or 2, and Unplugged sets up the opening look for both
 * Start and Refresh.
 */
#include "game/levels/catalogue/Level198.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level198)

void Level198::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMove", dragMove);
  v("nbaInfoGo", nbaInfoGo);
  v("plugOffBtn", plugOffBtn);
  v("plugOnGo", plugOnGo);
  v("signalImg", signalImg);
  v("signalSprites", signalSprites);
  v("switchBtn", switchBtn);
  v("_isPowerOn", _isPowerOn);
}

void Level198::Start() {
  LevelBasePage::Start();
  Unplugged();
  if (plugOffBtn)
    plugOffBtn->onClick.AddListener(Callback<>([this] {
      _isPowerOn = true;
      plugOffBtn->gameObject()->SetActive(false);
      if (plugOnGo) plugOnGo->SetActive(true);
      ShowSignal(1);
    }));
  if (switchBtn)
    switchBtn->onClick.AddListener(Callback<>([this] {
      // Without power the tap is ignored silently, with no error shown; after the win it cannot
      // complete the level twice.
      if (!_isPowerOn || isLevelComplete) return;
      ShowSignal(2);
      if (nbaInfoGo) nbaInfoGo->SetActive(true);
      CompletionWithMousePosition();
    }));
}

void Level198::ShowSignal(size_t k) {
  if (signalImg && k < signalSprites.size()) signalImg->SetSprite(signalSprites[k]);
}

void Level198::Unplugged() {
  ShowSignal(0);
  if (plugOffBtn) plugOffBtn->gameObject()->SetActive(true);
  if (plugOnGo) plugOnGo->SetActive(false);
  if (nbaInfoGo) nbaInfoGo->SetActive(false);
}

void Level198::Refresh() {
  LevelBasePage::Refresh();
  Unplugged();
  if (dragMove) dragMove->Return2OriginPos();
  _isPowerOn = false;
}
