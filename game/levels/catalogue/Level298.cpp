/*
 * Releases objects from one hole, one per tap, with _outCount both choosing the next and driving
 * the number shown. The first three follow kOrder and are counted when their callback runs; the
 * last needs the hole spread to _needScale, and its callback completes the level. Taps and pinches
 * are ignored while the hole reports isGoOuting.
 */
#include "game/levels/catalogue/Level298.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/levels/common/Level296Hole.h"

using namespace zn;

ZN_REGISTER(Level298)

void Level298::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("hole", hole);
  v("numText", numText);
  v("_maxScale", _maxScale);
  v("_needScale", _needScale);
  v("_needOutCount", _needOutCount);
  v("_outCount", _outCount);
}

void Level298::ShowCount() {
  if (numText) numText->SetText(std::to_string(_needOutCount - _outCount));
}

void Level298::SetScale(float s) {
  if (!hole) return;
  // std::clamp requires the lower bound not to exceed the upper, so _maxScale must be at least 1.
  s = std::clamp(s, 1.0f, _maxScale);
  hole->transform()->SetLocalScale({s, s, s});
}

void Level298::Start() {
  LevelBasePage::Start();
  if (hole) hole->onClick.Add(Callback<Level296Hole*>([this](Level296Hole*) { OnTap(); }));
  ShowCount();
}

void Level298::Update() {
  if (isLevelComplete || !hole || hole->isGoOuting) return;
  const TouchZoom::ZoomType z = _touchZoom.Update();
  const float s = hole->transform()->localScale().x;
  // Steps multiply: from scale 1, six Large steps give about 1.77 and the seventh about 1.95, the
  // first to pass the default _needScale of 1.8.
  if (z == TouchZoom::ZoomType::Large) SetScale(s * 1.1f);
  else if (z == TouchZoom::ZoomType::Small) SetScale(s * 0.9f);
}

void Level298::OnTap() {
  if (!hole || hole->isGoOuting || _outCount >= _needOutCount) return;
  static constexpr Level296Hole::GOType kOrder[] = {Level296Hole::GOType::esterEgg, Level296Hole::GOType::rabbit,
                                                    Level296Hole::GOType::snake};
  if (_outCount < 3) {
    hole->ShowObject(kOrder[_outCount], -1, [this](GameObject* thing) {
      // Out of the hole and onto the level, drawn above everything, where it stood.
      thing->SetParent(gameObject(), true);
      thing->transform()->SetAsLastSibling();
      ++_outCount;
      ShowCount();
    });
    return;
  }
  if (hole->transform()->localScale().x < _needScale) return;
  hole->ShowObject(Level296Hole::GOType::bomb, -1, [this](GameObject*) { Completion({}); });
  // Counted here rather than in the callback, so with the default of four the number drops to 0
  // and later taps return at the top.
  ++_outCount;
  ShowCount();
}

void Level298::Refresh() {
  LevelBasePage::Refresh();
  if (hole) {
    hole->Clear();
    SetScale(1);
  }
  _outCount = 0;
  ShowCount();
}
