/*
 * Drives a chopping game in which a coroutine drains energy while each chop plays an animation,
 * then cuts a piece and refunds some energy. A button moves the snowman to one side at once; the
 * cut follows when his swing ends, and the tree then lowers the remaining pieces. A trigger
 * contact or empty energy leads to the same death, which restarts the level after half a second.
 * Home positions are read in the Start methods, and the resets return to them.
 */
#include "game/levels/christmas/Christ009.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Tween.h"
#include "game/levels/common/TipEvents.h"

using namespace zn;

ZN_REGISTER(Christ009SnowMan)
ZN_REGISTER(Christ009Tree)
ZN_REGISTER(Christ009)

// ---- the snowman ----

void Christ009SnowMan::Fields(FieldVisitor& v) {
  v("mAnimation", mAnimation);
  v("deadObj", deadObj);
  v("activeObj", activeObj);
}

void Christ009SnowMan::Start() {
  RectTransform* rt = rectTransform();
  // The side he starts on decides which stored position is his own. Placed at x -200 he is born
  // left, leftpos is -200 and rightPos is the mirror image at 200.
  bornLeft = rt && rt->anchoredPosition().x < 0;
  const Vec3 own = transform()->localPosition();
  const Vec3 mirror{-own.x, own.y, 0};
  leftpos = bornLeft ? own : mirror;
  rightPos = bornLeft ? mirror : own;
  if (mAnimation)
    for (AnimClip& c : mAnimation->clips) c.speed = kChopSpeed;
}

void Christ009SnowMan::OnTriggerEnter2D(Collider2D*) {
  if (OnTreeTrigger) OnTreeTrigger();
}

void Christ009SnowMan::CutAction(int btnDirIndex) {
  const bool left = btnDirIndex == 0;
  // He jumps across at once, before the animation, so he can meet a branch on the new side before
  // the chop lands.
  transform()->SetLocalPosition(left ? leftpos : rightPos);
  Vec3 s = transform()->localScale();
  // The sign turns the picture to face the trunk; any other x scale set in the layout is replaced
  // by 1 or -1.
  s.x = left ? -1.f : 1.f;
  transform()->SetLocalScale(s);
  playAni();
}

void Christ009SnowMan::playAni() {
  if (mAnimation) mAnimation->Play();
}

bool Christ009SnowMan::isPlayAnimation() const { return mAnimation && mAnimation->isPlaying(); }

void Christ009SnowMan::ShowAlive(bool alive) {
  if (deadObj) deadObj->SetActive(!alive);
  for (auto& g : activeObj)
    if (g) g->SetActive(alive);
}

void Christ009SnowMan::showDead() { ShowAlive(false); }

void Christ009SnowMan::Reset() {
  transform()->SetLocalPosition(bornLeft ? leftpos : rightPos);
  Vec3 s = transform()->localScale();
  s.x = bornLeft ? -1.f : 1.f;
  transform()->SetLocalScale(s);
  if (mAnimation) {
    // Once stopped, isPlayAnimation is false and Chop can accept a press again.
    mAnimation->Rewind();
    mAnimation->Stop();
  }
  ShowAlive(true);
}

// ---- the tree ----

void Christ009Tree::Fields(FieldVisitor& v) {
  v("perDistance", perDistance);
  v("curCutIndex", curCutIndex);
}

void Christ009Tree::Start() {
  mChidrenDic.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* rt = dynamic_cast<RectTransform*>(transform()->GetChild(i));
    // Child order is cutting order: the first child is cut first and the last is the top that
    // stays. The stored positions are the ones Reset returns to.
    if (rt) mChidrenDic.emplace_back(rt, rt->anchoredPosition3D());
  }
  // A distance set in the data is kept; only 0 is replaced, by the height of the first piece.
  if (perDistance == 0 && !mChidrenDic.empty() && mChidrenDic[0].first)
    perDistance = mChidrenDic[0].first->size().y;
}

bool Christ009Tree::BeCut(int direction) {
  // With 5 pieces, four chops cut indices 0 to 3 and the fifth finds index 4 and returns true
  // without moving anything. The cast to int matters for an empty tree: 0 - 1 must be -1, not a
  // huge unsigned number.
  if (curCutIndex >= int(mChidrenDic.size()) - 1) return true;
  RectTransform* piece = mChidrenDic[size_t(curCutIndex)].first.get();
  if (!piece) return true;
  isShowAni = true;
  // A chop from the left (0) sends the piece 500 to the right, and a chop from the right sends it
  // left, so it flies away from the snowman.
  const float to = piece->localPosition().x + (direction == 0 ? kCutDistance : -kCutDistance);
  Tweens::LocalMoveX(piece, to, kCutDuration).OnComplete([this, piece] {
    piece->gameObject()->SetActive(false);
    // Raised before the loop, so the loop starts at the piece above the one just cut.
    ++curCutIndex;
    for (size_t i = size_t(curCutIndex); i < mChidrenDic.size(); ++i)
      if (RectTransform* rest = mChidrenDic[i].first.get()) {
        Vec2 p = rest->anchoredPosition();
        rest->SetAnchoredPosition({p.x, p.y - perDistance});
      }
    isShowAni = false;
  });
  return false;
}

void Christ009Tree::Reset() {
  curCutIndex = 0;
  for (auto& [rt, pos] : mChidrenDic) {
    if (!rt) continue;
    // A piece still flying would otherwise keep moving after it is put back. isShowAni is cleared
    // below because only the end of that flight would do it, and Chop refuses presses while it is
    // set.
    Tweens::Kill(rt.get());
    rt->SetAnchoredPosition3D(pos);
    rt->gameObject()->SetActive(true);
  }
  isShowAni = false;
}

// ---- the level ----

void Christ009::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("defEnergy", defEnergy);
  v("curEnermy", curEnermy);
  v("perSpendEnergy", perSpendEnergy);
  v("spendEnergyDistance", spendEnergyDistance);
  v("perTreeAddEnergy", perTreeAddEnergy);
  v("EnegyShowObj", EnegyShowObj);
  v("enegyValue", enegyValue);
  v("mSnowMan", mSnowMan);
  v("mStartBtn", mStartBtn);
  v("mLevelLabel", mLevelLabel);
  v("mTree", mTree);
  v("usedVip", usedVip);
  v("gameIng", gameIng);
  v("isShowTip", isShowTip);
}

void Christ009::Methods(MethodRegistrar<Christ009>& r) {
  r.Add("ClickStartBtn", &Christ009::ClickStartBtn)
      .Add("clickLeftBtn", &Christ009::clickLeftBtn)
      .Add("clickRightBtn", &Christ009::clickRightBtn);
}

void Christ009::OnEnable() {
  Base::OnEnable();
  if (_listening) return;
  ListenToTipEvents(this, true);
  _listening = true;
}

void Christ009::OnDisable() {
  Base::OnDisable();
  if (!_listening) return;
  _listening = false;
  ListenToTipEvents(this, false);
}

void Christ009::Start() {
  Base::Start();
  curEnermy = defEnergy;
  if (mSnowMan) mSnowMan->OnTreeTrigger = [this] { OnHit(); };
  if (levelTitleText) {
    // The usual title is switched off and its text is shown in this level's own label.
    levelTitleText->SetEnabled(false);
    if (mLevelLabel) mLevelLabel->SetText(levelTitleText->text());
  }
  ShowEnergy();
}

void Christ009::ShowEnergy() {
  // Chops can lift the energy above defEnergy, as nothing caps it: 103 of 100 still shows a full
  // bar. The test for 0 avoids a division by zero.
  if (enegyValue) enegyValue->fillAmount = defEnergy > 0 ? std::clamp(curEnermy / defEnergy, 0.f, 1.f) : 0;
}

void Christ009::ClickStartBtn() {
  if (gameIng) return;
  // If a tip was used before the start, no drain runs and the bar stays hidden.
  if (!usedVip) StartRoutine(EnergyRoutine(), "energy");
  if (EnegyShowObj) EnegyShowObj->SetActive(!usedVip);
  if (mStartBtn) mStartBtn->SetActive(false);
  gameIng = true;
}

Routine Christ009::EnergyRoutine() {
  // Ticks keep to their own clock (start + k intervals), so frame rounding never adds up.
  float due = Time::time;
  const float* next = &due;
  for (;;) {
    // With the defaults, 1 point every 0.2 seconds, 100 points last 20 seconds without a chop, and
    // a chop's 5 points buy one more second.
    due += spendEnergyDistance;
    // The small allowance accepts a frame that falls just short of the due time through float
    // rounding, instead of waiting one frame more. The pointer reads due, which lives as long as
    // the coroutine.
    co_await WaitUntil([next] { return Time::time + 1e-4f >= *next; });
    if (usedVip) co_return;
    // While the tip popup is open the ticks pass but cost nothing.
    if (!isShowTip) {
      curEnermy -= float(perSpendEnergy);
      ShowEnergy();
    }
    if (curEnermy <= 0) {
      Die();
      co_return;
    }
  }
}

void Christ009::Chop(int direction) {
  if (!gameIng || _dead || !mTree || !mSnowMan) return;
  // One chop at a time: the swing and the piece's flight must both be over, so presses in between
  // are dropped and not queued.
  if (mTree->IsShowAni() || mSnowMan->isPlayAnimation()) return;
  mSnowMan->CutAction(direction);
  StartRoutine(ChopRoutine(direction), "chop");
}

Routine Christ009::ChopRoutine(int direction) {
  while (mSnowMan && mSnowMan->isPlayAnimation()) co_await NextFrame();
  // A hit during the swing: the chop does not land.
  if (_dead || !mTree) co_return;
  curEnermy += float(perTreeAddEnergy);
  ShowEnergy();
  if (mTree->BeCut(direction)) {
    // The tree is down: the energy no longer counts.
    StopRoutine("energy");
    After([this] { Completion({0, 0, 0}); }, 0.5f);
  }
}

void Christ009::Die() {
  // Set first, so a chop still in its swing is dropped when the animation ends. Refresh clears it
  // half a second later.
  _dead = true;
  ShowError({0, 0, 0});
  if (mSnowMan) mSnowMan->showDead();
  After([this] { Refresh(); }, 0.5f);
}

void Christ009::OnHit() {
  if (isLevelComplete) return;
  Die();
}

void Christ009::OnTipsDialogShow() { isShowTip = true; }

void Christ009::OnTipNumModify(int modifyNum) {
  // Only a change of exactly -1 counts as a tip used here. The drain ends at its next tick, and
  // Refresh restores it for the next attempt.
  if (modifyNum != -1) return;
  usedVip = true;
  if (EnegyShowObj) EnegyShowObj->SetActive(false);
}

void Christ009::OnTipsDialogClose() { isShowTip = false; }

void Christ009::Refresh() {
  Base::Refresh();
  gameIng = false;
  _dead = false;
  // Both routines stop before the values are reset, so neither an old tick nor an old chop can
  // touch the new attempt.
  StopRoutine("energy");
  StopRoutine("chop");
  if (mStartBtn) mStartBtn->SetActive(true);
  usedVip = false;
  isShowTip = false;
  curEnermy = defEnergy;
  ShowEnergy();
  if (mTree) mTree->Reset();
  if (mSnowMan) mSnowMan->Reset();
}
