/*
 * Animates a column's height and judges the moment ClickBox is called by comparing mark with
 * target. A hit leads to the win, a miss shows the matching food picture and restarts through
 * Refresh. From the click until StartTemperature runs again, inShowState blocks further clicks.
 */
#include "game/levels/catalogue/Level202.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

ZN_REGISTER(Level202)

void Level202::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("food", food);
  v("boxCommon", boxCommon);
  v("boxFire", boxFire);
  v("red", red);
  v("mark", mark);
  v("target", target);
  v("redWidth", redWidth);
  v("inShowState", inShowState);
}

void Level202::Methods(MethodRegistrar<Level202>& r) { r.Add("ClickBox", &Level202::ClickBox); }

void Level202::Start() {
  LevelBasePage::Start();
  // The width must be read before StartTemperature, which writes redWidth back with every size it
  // sets.
  if (red) redWidth = red->size().x;
  StartTemperature();
}

void Level202::StartTemperature() {
  tween.Kill();
  inShowState = false;
  if (!red) return;
  RectTransform* r = red.get();
  r->SetSize({redWidth, 20});
  auto to = [this, r](float h, float d) { return Tweens::Size(r, {redWidth, h}, d); };
  // The run lasts 4.75 seconds: a 1 second wait, two peaks at 108 and 135 that fall back to 20,
  // then the final rise to 232, where it stays.
  tween = Tweens::NewSequence()
              .AppendInterval(1)
              .Append(to(108, 0.5f))
              .Append(to(20, 1))
              .Append(to(135, 0.5f))
              .Append(to(20, 1))
              .Append(to(232, 0.75f));
}

void Level202::ShowFood(int i) {
  for (size_t k = 0; k < food.size(); ++k)
    if (food[k]) food[k]->gameObject()->SetActive(int(k) == i);
}

void Level202::ClickBox() {
  if (inShowState || !mark || !red || !target) return;
  // Adding red's position treats mark as placed relative to red, giving a point comparable with
  // target's own local position.
  Vec2 at = mark->localPosition().xy() + red->localPosition().xy();
  if (RectTransformExtensions::IsRectTransformOverlap(at, mark->size(), target->localPosition().xy(), target->size())) {
    ShowFood(1);
    pending_ = After([this] { Completion({}); }, 0.5f);
  } else {
    // A target below the mark means the column has risen past it, so the burnt result is shown;
    // otherwise it was too early.
    if (target->localPosition().y < at.y) {
      ShowFood(2);
      if (boxFire) boxFire->gameObject()->SetActive(true);
      if (boxCommon) boxCommon->gameObject()->SetActive(false);
    } else {
      ShowFood(0);
    }
    ShowError({});
    pending_ = After([this] { Refresh(); }, 1.5f);
  }
  tween.Pause();
  inShowState = true;
}

void Level202::Refresh() {
  LevelBasePage::Refresh();
  if (pending_) StopRoutine(pending_);
  pending_ = {};
  StartTemperature();
  // No index equals -1, so this hides every food picture.
  ShowFood(-1);
  if (boxCommon) boxCommon->gameObject()->SetActive(true);
  if (boxFire) boxFire->gameObject()->SetActive(false);
}
