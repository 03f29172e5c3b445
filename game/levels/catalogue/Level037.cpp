/*
 * Dropping the stone so that it overlaps the egg hides the egg and shows the maps. The buttons get
 * their handlers in Start, and only mapBtn completes the level. Refresh returns the stone, shows
 * the egg and hides the maps again.
 */
#include "game/levels/catalogue/Level037.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level037)

void Level037::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shitou", shitou);
  v("danRectTransform", danRectTransform);
  v("maps", maps);
  v("mapBtn", mapBtn);
  v("_shitouPos", _shitouPos);
  v("allButton", allButton);
}

void Level037::Start() {
  LevelBasePage::Start();
  ShowMaps(false);
  if (shitou) {
    // Saved before any drag handler is attached, as Refresh restores this position.
    _shitouPos = shitou->transform()->localPosition();
    shitou->onDragEnd = Callback<>([this] {
      // A drop that misses the egg changes nothing and leaves the stone where it lies.
      if (!danRectTransform || !RectTransformExtensions::IsRectTransformOverlap(shitou->rectTransform(),
                                                                                danRectTransform.get()))
        return;
      danRectTransform->gameObject()->SetActive(false);
      ShowMaps(true);
    });
    shitou->onClick = Callback<>([this] { ShowErrorWithMousePosition(false); });
  }
  for (auto& b : allButton) {
    if (!b) continue;
    // The winner is settled here, so changing mapBtn after Start has no effect on the handlers.
    bool right = b == mapBtn;
    b->onClick.AddListener(Callback<>([this, right] {
      if (right) CompletionWithMousePosition();
      else ShowErrorWithMousePosition(false);
    }));
  }
}

void Level037::ShowMaps(bool show) {
  for (auto& m : maps)
    if (m) m->SetActive(show);
}

void Level037::Refresh() {
  LevelBasePage::Refresh();
  if (shitou) shitou->transform()->SetLocalPosition(_shitouPos);
  if (danRectTransform) danRectTransform->gameObject()->SetActive(true);
  ShowMaps(false);
}
