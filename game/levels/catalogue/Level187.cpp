/*
 * Each click sends a number to the next slot and appends its value to nums, whose size doubles as
 * the index of that slot. When a move ends with three values present, a sum of 30 completes the
 * level, and another sum shows an error and resets. Start() records the items and their home
 * positions, because Refresh() can't find them under canSelRoot once they have moved into slots.
 */
#include "game/levels/catalogue/Level187.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level187)

void Level187::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("canSelRoot", canSelRoot);
  v("mCanRotateNum", mCanRotateNum);
  v("mTargetRect", mTargetRect);
  v("nums", nums);
}

bool Level187::ValueOfName(const std::string& name, int& value) {
  size_t at = name.find('_');
  if (at == std::string::npos) return false;
  size_t end = name.find('_', at + 1);
  // Takes the text up to a second '_' or the end: "Num_11_b" gives "11". The whole part must then
  // be digits, so "Num_1a" is refused.
  std::string part = name.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  return ec == std::errc() && p == part.data() + part.size() && !part.empty();
}

bool Level187::IsTurned(float z) {
  // fmod keeps the sign, hence the two tests: -200 is 20 from -180 and passes, 140 is 40 from 180
  // and fails.
  z = std::fmod(z, 360.f);
  return std::fabs(z - 180) <= 30 || std::fabs(z + 180) <= 30;
}

void Level187::Start() {
  LevelBasePage::Start();
  items_.clear();
  difPos.clear();
  if (!canSelRoot) return;
  for (int i = 0; i < canSelRoot->childCount(); ++i) {
    auto* r = dynamic_cast<RectTransform*>(canSelRoot->GetChild(i));
    if (!r) continue;
    items_.push_back(r);
    difPos[r] = r->localPosition();
    if (auto* b = r->GetComponent<Button>()) b->onClick.AddListener(Callback<>([this, r] { ClickItem(r); }));
  }
}

void Level187::ClickItem(RectTransform* numRect) {
  if (!numRect || nums.size() >= 3 || nums.size() >= mTargetRect.size()) return;
  RectTransform* slot = mTargetRect[nums.size()].get();
  if (!slot) return;
  int value = 0;
  // Refused before anything has changed, so an item without a readable value stays where it is.
  if (!ValueOfName(numRect->name(), value)) return;
  // The angle is read at the click, before the item is re-parented and its turning is switched
  // off. Beside 11 and 13 the turned 9 makes 30, the upright one 33.
  if (value == 9 && numRect == mCanRotateNum.get() && IsTurned(numRect->localEulerAngles().z)) value = 6;
  numRect->SetParent(slot, true);
  if (auto* rn = numRect->GetComponent<RotateNum>()) rn->enableRotate = false;
  // A second click on a placed item would count its value twice; Refresh() makes it clickable
  // again.
  if (auto* b = numRect->GetComponent<Button>()) b->SetInteractable(false);
  nums.push_back(value);
  Tweens::LocalMove(numRect, {0, 0, 0}, 0.2f).OnComplete([this] {
    if (nums.size() < 3) return;
    int sum = 0;
    for (int n : nums) sum += n;
    if (sum == 30) {
      Completion({});
    } else {
      ShowError({});
      Refresh();
    }
  });
}

void Level187::Refresh() {
  LevelBasePage::Refresh();
  if (mCanRotateNum) {
    Tweens::Kill(mCanRotateNum.get());
    mCanRotateNum->SetLocalEulerAngles({0, 0, 0});
  }
  for (auto& r : items_) {
    if (!r) continue;
    // A running move would pull the item towards its slot's centre again after the reset.
    Tweens::Kill(r.get());
    // The parent goes first, because the saved position is local to canSelRoot.
    if (canSelRoot) r->SetParent(canSelRoot.get(), false);
    auto it = difPos.find(r.get());
    if (it != difPos.end()) r->SetLocalPosition(it->second);
    if (auto* b = r->GetComponent<Button>()) b->SetInteractable(true);
    if (auto* rn = r->GetComponent<RotateNum>()) rn->enableRotate = true;
  }
  nums.clear();
}
