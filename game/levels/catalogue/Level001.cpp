/*
 * Runs a find-the-picture level. Start gives each button a tap handler, collects the sprites the
 * buttons show and keeps the first as the target. Refresh shuffles the collected sprites over the
 * buttons, so OnTap compares the sprite a button shows now and not its index. FixedUpdate
 * meanwhile shakes one randomly picked button at a time.
 */
#include "game/levels/catalogue/Level001.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/CollectionExtension.h"
#include "game/interaction/Guidance.h"

using namespace zn;

ZN_REGISTER(Level001)

void Level001::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("buttons", buttons);
  v("_sprites", _sprites);
  v("_sprite", _sprite);
  v("shakeTime", shakeTime);
  v("currentTime", currentTime);
}

void Level001::Start() {
  LevelBasePage::Start();
  _sprites.clear();
  for (size_t k = 0; k < buttons.size(); ++k) {
    Button* b = buttons[k].get();
    if (!b) continue;
    b->onClick.AddListener(Callback<>([this, k] { OnTap(int(k)); }));
    auto* img = b->GetComponent<Image>();
    _sprites.push_back(img ? img->sprite : nullptr);
  }
  // Refresh reorders _sprites later, but the target stays this sprite.
  _sprite = _sprites.empty() ? nullptr : _sprites.front();
}

void Level001::FixedUpdate() {
  // With shakeTime 2.5 and the last shake at 10.0, the next comes on the first fixed step at or
  // after 12.5.
  if (Time::time - currentTime < shakeTime || buttons.empty()) return;
  if (Button* b = buttons[size_t(Random::Range(0, int(buttons.size())))].get())
    Tweens::ShakeRotation(b->transform(), 0.5f, 30.f, 10, 90.f, true).SetLoops(2);
  currentTime = Time::time;
}

void Level001::OnTap(int k) {
  auto* img = buttons[size_t(k)] ? buttons[size_t(k)]->GetComponent<Image>() : nullptr;
  if (img && _sprite && img->sprite == _sprite) {
    CompletionWithMousePosition();
    GuidenceManager& guide = GuidenceManager::Instance();
    // The count moves only when this level is the next one: with a count of 0, level 1 raises it
    // to 1, and playing level 1 again changes nothing because 1 is not 2.
    if (levelIndex == guide.guideCount() + 1) guide.SetGuideCount(guide.guideCount() + 1);
  } else {
    ShowErrorWithMousePosition(false);
  }
}

void Level001::Refresh() {
  LevelBasePage::Refresh();
  _sprites = ListExtend::RandomList(_sprites);
  for (size_t i = 0; i < buttons.size() && i < _sprites.size(); ++i) {
    auto* img = buttons[i] ? buttons[i]->GetComponent<Image>() : nullptr;
    if (!img) continue;
    img->SetSprite(_sprites[i]);
    img->SetNativeSize();
  }
}
