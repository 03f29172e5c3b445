#include "game/levels/catalogue/Level249.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level249)

void Level249::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("buttons", buttons);
  v("close", close);
  v("open", open);
  v("_isStart", _isStart);
}

void Level249::Show(int k, const std::shared_ptr<Sprite>& s) {
  if (k < 0 || k >= int(buttons.size()) || !buttons[k]) return;
  if (Image* img = buttons[k]->GetComponent<Image>()) img->SetSprite(s);
}

void Level249::Start() {
  LevelBasePage::Start();
  Refresh();
  for (size_t k = 0; k < buttons.size(); ++k)
    if (buttons[k]) buttons[k]->onClick.AddListener(Callback<>([this, k] { OnTap(int(k)); }));
}

// Clears the won flag itself: the base restart is not called.
void Level249::Refresh() {
  isLevelComplete = false;
  _isStart = false;
  _indexs.clear();
  // A key without a button could never be tapped, so only the keys this layout has take part.
  for (int k : kKeys)
    if (k < int(buttons.size()) && buttons[k]) {
      _indexs[k] = 0;
      Show(k, open);
    }
  // A restart during the showing begins a full three seconds of its own.
  StopRoutine(_startLater);
  _startLater = After(
      [this] {
        _isStart = true;
        for (int k = 0; k < int(buttons.size()); ++k) Show(k, close);
      },
      kShowSeconds);
}

void Level249::OnTap(int k) {
  if (!_isStart || isLevelComplete) return;
  auto it = _indexs.find(k);
  if (it == _indexs.end()) {
    ShowError({});
    Refresh();
    return;
  }
  Show(k, open);
  it->second = 1;
  for (auto& [key, on] : _indexs)
    if (!on) return;
  Completion({});
}
