/*
 * Checks on every fixed step whether the pointing hand is due. SLGuidence takes the level's number
 * and solved state from the LevelBasePage on its own object, and the progress from
 * GuidenceManager, which reads the count from Prefs on each call.
 */
#include "game/interaction/Guidance.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

using namespace zn;

ZN_REGISTER(SLGuidence)

GuidenceManager& GuidenceManager::Instance() {
  static GuidenceManager instance;
  return instance;
}

int GuidenceManager::guideCount() const { return Prefs::GetInt(kGuideCountKey, 0); }
void GuidenceManager::SetGuideCount(int value) { Prefs::SetInt(kGuideCountKey, value); }

void SLGuidence::Fields(FieldVisitor& v) {
  v("startTime", startTime);
  v("isSHow", isSHow);
  v("hand", hand);
  v("levelIndex", levelIndex);
}

void SLGuidence::Start() {
  startTime = Time::time;
  if (auto* level = GetComponent<LevelBasePage>()) levelIndex = level->levelIndex;
}

void SLGuidence::FixedUpdate() {
  // A solved level needs no pointing: the hand leaves the win mark alone.
  auto* level = GetComponent<LevelBasePage>();
  if (level && level->isLevelComplete) {
    if (hand && hand->activeSelf()) {
      // The pulse loops without end, so it is killed before the hand is hidden.
      Tweens::Kill(hand->transform());
      hand->SetActive(false);
    }
    return;
  }
  GuidenceManager& g = GuidenceManager::Instance();
  if (!g.canShowGuide() || isSHow) return;
  if (Time::time - startTime <= 8) return;
  int count = g.guideCount();
  // The count selects one level: with 1 stored only level 2 passes, so replaying level 1 shows
  // nothing.
  if (levelIndex != count + 1) return;
  isSHow = true;
  if (count == 0) ShowFirstHint();
  else if (count == 1) ShowSecondHint();
}

void SLGuidence::ShowHand() {
  if (!hand) return;
  hand->SetActive(true);
  Tweens::Scale(hand->transform(), 1.2f, 0.75f).SetLoops(-1, LoopType::Yoyo);
}
