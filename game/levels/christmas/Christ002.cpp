/*
 * Scrolls the background left on each fixed step while a run is on, and ends the run by distance
 * or by collision. ClickStartBtn sets isGameIng, which FixedUpdate needs in order to move
 * anything; isShowTip holds the run without ending it. The chrismasMan component reports trigger
 * contacts through a callback set in Start. Both endings clear isGameIng first and act after a
 * delay, a collision by calling Refresh, which restores lane, speed, scenery and start button.
 */
#include "game/levels/christmas/Christ002.h"

#include "engine/core/FramePacing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "game/levels/common/TipEvents.h"

using namespace zn;

ZN_REGISTER(Christ002)
ZN_REGISTER(chrismasMan)

void Christ002::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("DefSpeed", DefSpeed);
  v("curMoveSpeed", curMoveSpeed);
  v("DefAccSpeed", DefAccSpeed);
  v("VipAccSpeed", VipAccSpeed);
  v("mStartBtn", mStartBtn);
  v("mMoveBg", mMoveBg);
  v("TargetPoint", TargetPoint);
  v("bgDefY", bgDefY);
  v("perLineDistance", perLineDistance);
  v("mChrismasMan", mChrismasMan);
  v("manRect", manRect);
  v("chrismasDefPos", chrismasDefPos);
  v("isGameIng", isGameIng);
  v("usedVip", usedVip);
  v("ManStayIndex", ManStayIndex);
  v("isShowTip", isShowTip);
  v("moveFrameCount", moveFrameCount);
}

void Christ002::Methods(MethodRegistrar<Christ002>& r) {
  r.Add("ClickStartBtn", &Christ002::ClickStartBtn)
      .Add("ClickUp", &Christ002::ClickUp)
      .Add("ClickDown", &Christ002::ClickDown);
}

void Christ002::Start() {
  LevelBasePage::Start();
  curMoveSpeed = DefSpeed;
  if (RectTransform* bg = mMoveBg.get()) {
    // A strip 5000 wide gives -4200, so the run ends once the strip has moved more than 4200 to
    // the left from x 0.
    TargetPoint = kEndMargin - bg->sizeDelta.x;
    bgDefY = bg->anchoredPosition().y;
  }
  if (chrismasMan* man = mChrismasMan.get()) {
    manRect = man->rectTransform();
    if (RectTransform* r = manRect.get()) chrismasDefPos = Vec3(r->anchoredPosition(), 0);
    man->onTriggerSnowMan = [this] { OnTriggerSnowMan(); };
  }
}

void Christ002::OnEnable() {
  LevelBasePage::OnEnable();
  // listening_ keeps subscribing and unsubscribing in pairs, so repeated enables cannot register
  // the level twice.
  if (listening_) return;
  ListenToTipEvents(this, true);
  listening_ = true;
}

void Christ002::OnDisable() {
  LevelBasePage::OnDisable();
  if (!listening_) return;
  listening_ = false;
  ListenToTipEvents(this, false);
}

void Christ002::ClickStartBtn() {
  if (isGameIng) return;
  isGameIng = true;
  if (GameObject* b = mStartBtn.get()) b->SetActive(false);
}

void Christ002::MoveMan(int lanes) {
  ManStayIndex += lanes;
  // One lane up adds 120 to y at the default distance, one down subtracts it. The shift is
  // relative, so position and ManStayIndex must change together, as they do here and in Refresh.
  if (RectTransform* r = manRect.get())
    r->SetAnchoredPosition(r->anchoredPosition() + Vec2{0, float(lanes * perLineDistance)});
  // Only the upper lane has its own order; the middle and lower lanes share kLowerOrder.
  if (chrismasMan* man = mChrismasMan.get()) man->SetSortOrder(ManStayIndex == 1 ? kUpperOrder : kLowerOrder);
}

void Christ002::ClickUp() {
  // The tests here and in ClickDown keep the index between -1 and 1.
  if (ManStayIndex < 1) MoveMan(1);
}

void Christ002::ClickDown() {
  if (ManStayIndex > -1) MoveMan(-1);
}

void Christ002::FixedUpdate() {
  if (!isGameIng || isShowTip) return;
  FramePacing::KeepFullRate();  // the scenery scrolls without the player
  RectTransform* bg = mMoveBg.get();
  if (!bg) return;
  Vec2 p = bg->anchoredPosition();
  bg->SetAnchoredPosition({p.x - curMoveSpeed, p.y});
  ++moveFrameCount;
  // With the defaults, speed 1 becomes 1.1 after 300 steps, or 1.05 if a tip was spent in this
  // run. The counter has already been raised, so the first increase comes at step 30, not at step
  // 0.
  if (moveFrameCount % kAccSteps == 0) curMoveSpeed += usedVip ? VipAccSpeed : DefAccSpeed;
  if (bg->anchoredPosition().x < TargetPoint) {
    // Stops the scrolling at once, so the next fixed step cannot schedule a second completion
    // during the delay.
    isGameIng = false;
    After([this] { Completion({0, 0, 0}); }, 1);
  }
}

void Christ002::OnTriggerSnowMan() {
  ShowError({0, 0, 0});
  isGameIng = false;
  // The start button stays hidden until this Refresh shows it again, so the player sees the error
  // before a new run can begin.
  After([this] { Refresh(); }, 1);
}

void Christ002::OnTipsDialogShow() { isShowTip = true; }

void Christ002::OnTipNumModify(int modifyNum) {
  // Only a change of exactly -1 counts as a spent tip; other changes, such as tips gained, are
  // ignored.
  if (modifyNum != -1) return;
  usedVip = true;
  // Drops the speed gained so far: a run at 1.2 falls back to 1 and then climbs by the smaller
  // VipAccSpeed.
  if (isGameIng) curMoveSpeed = DefSpeed;
}

void Christ002::OnTipsDialogClose() { isShowTip = false; }

void Christ002::Refresh() {
  LevelBasePage::Refresh();
  isGameIng = false;
  if (GameObject* b = mStartBtn.get()) b->SetActive(true);
  if (RectTransform* r = manRect.get()) r->SetAnchoredPosition(chrismasDefPos.xy());
  if (RectTransform* bg = mMoveBg.get()) bg->SetAnchoredPosition({0, bgDefY});
  ManStayIndex = 0;
  // The slower climb lasts for one run only; the next needs a new tip.
  usedVip = false;
  curMoveSpeed = DefSpeed;
  if (chrismasMan* man = mChrismasMan.get()) man->SetSortOrder(kLowerOrder);
  moveFrameCount = 0;
}

void chrismasMan::Fields(FieldVisitor& v) { v("mCanvas", mCanvas); }

void chrismasMan::Methods(MethodRegistrar<chrismasMan>& r) { r.Add("SetSortOrder", &chrismasMan::SetSortOrder); }

void chrismasMan::Start() { mCanvas = GetComponent<Canvas>(); }

void chrismasMan::OnTriggerEnter2D(Collider2D*) {
  // The collider is not examined, so whatever enters the trigger area counts as a hit.
  if (onTriggerSnowMan) onTriggerSnowMan();
}

void chrismasMan::SetSortOrder(int depth) {
  // Does nothing until Start has found the canvas, or if the object has none.
  if (Canvas* c = mCanvas.get()) c->sortingOrder = depth;
}
