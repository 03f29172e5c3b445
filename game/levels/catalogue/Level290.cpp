/*
 * Runs a clock that wins the level at seven seconds unless a dragged item is dropped near ren
 * first. Update advances _time and calls SecondStep when the whole second changes; SecondStep
 * picks the line, switches the zadan objects or completes. DisturbTest sets finished, which
 * freezes the clock until the delayed Refresh resets it.
 */
#include "game/levels/catalogue/Level290.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level290)

void Level290::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("starSprites", starSprites);
  v("ren", ren);
  v("renImage1", renImage1);
  v("renImage2", renImage2);
  v("zadan", zadan);
  v("zadanOpen", zadanOpen);
  v("drags", drags);
  v("starImages", starImages);
  v("lineImages", lineImages);
  v("finished", finished);
  v("_time", _time);
}

void Level290::Start() {
  LevelBasePage::Start();
  // Starting just below zero gives a floor of -1, so the first update that reaches zero counts as
  // a new second and runs SecondStep(0).
  _time = -0.01f;
  if (zadanOpen) zadanOpen->SetActive(false);
  for (size_t k = 0; k < drags.size(); ++k)
    if (drags[k]) drags[k]->onDragEnd += Callback<>([this, k] { DisturbTest(k); });
  ShowLine(0);
}

void Level290::ShowLine(int line) {
  for (size_t i = 0; i < lineImages.size(); ++i)
    if (lineImages[i]) lineImages[i]->gameObject()->SetActive(static_cast<int>(i) == line);
}

void Level290::Update() {
  if (finished || isLevelComplete) return;
  const float next = _time + Time::deltaTime;
  const int s = static_cast<int>(std::floor(next));
  if (static_cast<int>(std::floor(_time)) != s) SecondStep(s);
  // SecondStep may just have called Completion, so the state is checked again before the clock and
  // the stars move on.
  if (finished || isLevelComplete) return;
  _time = next;
  if (!starSprites.empty()) {
    // Ten frames a second, wrapped: at 1.25 seconds with 4 sprites the index is 12 % 4 = 0. A
    // _time of -0.01 truncates to 0, so the index does not go negative.
    const auto frame = static_cast<size_t>(static_cast<int>(_time * 10)) % starSprites.size();
    for (const Ref<Image>& img : starImages)
      if (img && starSprites[frame]) img->SetSprite(starSprites[frame]);
  }
}

void Level290::SecondStep(int s) {
  if (s <= 5) {
    ShowLine(s < 2 ? 0 : s < 4 ? 1 : 2);
  } else if (s == 6) {
    if (zadan) zadan->SetActive(false);
    if (zadanOpen) zadanOpen->SetActive(true);
  } else {
    Completion({});
  }
}

void Level290::DisturbTest(size_t k) {
  if (finished || isLevelComplete || k >= drags.size() || !drags[k] || !ren) return;
  if (Vec3::Distance(drags[k]->transform()->localPosition(), ren->transform()->localPosition()) >= kReach) return;
  if (renImage2) {
    ren->SetSprite(renImage2);
    ren->SetNativeSize();
  }
  ShowError({});
  // Also makes further drops return early, so only one Refresh is pending during the wait.
  finished = true;
  drags[k]->Return2OriginPos(0.5f);
  After([this] { Refresh(); }, 1.0f);
}

void Level290::Refresh() {
  LevelBasePage::Refresh();
  if (ren && renImage1) {
    ren->SetSprite(renImage1);
    ren->SetNativeSize();
  }
  _time = -0.01f;
  finished = false;
  // The night starts over: moon back, sunrise hidden, first line.
  if (zadan) zadan->SetActive(true);
  if (zadanOpen) zadanOpen->SetActive(false);
  ShowLine(0);
}
