/*
 * Scrolls a map upwards at growing speed while a man falls and is walked left or right by held
 * buttons. The man handles his own falling and standing on boards, and passes his other contacts
 * to the level, which ends the attempt as a loss with a restart or as a win. _isGameIng gates the
 * scrolling, falling, walking and endings, so clearing it freezes play. The first win also grants
 * a one-time reward, remembered in the saved preferences, and opens a popup that plays two
 * animations in turn.
 */
#include "game/levels/christmas/Christ010.h"

#include <algorithm>

#include "engine/core/FramePacing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Tween.h"
#include "game/app/EventCenter.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/TipEvents.h"
#include "game/play/ContentController.h"
#include "game/ui/PopUpManager.h"

using namespace zn;

ZN_REGISTER(Christ010Man)
ZN_REGISTER(Christ010)
ZN_REGISTER(marry)

// ---- the man ----

void Christ010Man::Fields(FieldVisitor& v) {
  v("mAni", mAni);
  v("mRoot", mRoot);
  v("perOpDuration", perOpDuration);
  v("perDurationMove", perDurationMove);
  v("perFrameGrave", perFrameGrave);
  v("minRotateAngele", minRotateAngele);
  v("maxRotateAngele", maxRotateAngele);
  v("isOnBoard", isOnBoard);
  v("isInMoveState", isInMoveState);
  v("Left", Left);
}

void Christ010Man::Start() {
  // Refresh puts him back here, so this must be read before he first moves.
  orginPos = transform()->localPosition();
  manImage = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void Christ010Man::FixedUpdate() {
  if (!mRoot || !mRoot->IsGameIng()) return;
  if (!isOnBoard) {
    Vec3 p = transform()->localPosition();
    // A fixed amount for each physics step, so he falls at a constant speed and does not
    // accelerate.
    p.y -= perFrameGrave;
    transform()->SetLocalPosition(p);
  }
  // Started only when it is not already playing; a Play on each step could keep the clip from
  // getting past its beginning.
  if (isInMoveState && mAni && !mAni->IsPlaying("bread")) mAni->Play("bread");
}

Christ010TriggerType Christ010Man::Classify(const std::string& name) {
  if (name.find("shit") != std::string::npos) return Christ010TriggerType::shit;
  // The search is case-sensitive, so "screenBottom" does not match "bottom" and reaches its own
  // test below. Spelled "screenbottom" it would count as the goal and win the level.
  if (name.find("bottom") != std::string::npos) return Christ010TriggerType::bottom;
  if (name.find("top") != std::string::npos) return Christ010TriggerType::top;
  if (name.find("screenBottom") != std::string::npos) return Christ010TriggerType::ScreenBottom;
  // Any name without one of these words is ground, so a new hazard needs a matching name.
  return Christ010TriggerType::borad;
}

void Christ010Man::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  const Christ010TriggerType type = Classify(other->gameObject()->name());
  if (type != Christ010TriggerType::borad) {
    if (OnTriggerObj) OnTriggerObj(type);
    return;
  }
  // A board counts as ground only when he comes onto it from above. The board sits in the map, so
  // both heights are compared in the man's own parent space.
  Transform* parent = transform()->parent();
  const Vec3 board = other->transform()->position();
  const float boardY = parent ? parent->InverseTransformPoint(board).y : board.y;
  // Touching a board from the side or from below leaves isOnBoard unset, and he keeps falling.
  if (transform()->localPosition().y - boardY > kBoardStandHeight) isOnBoard = true;
}

void Christ010Man::OnTriggerExit2D(Collider2D* other) {
  if (other && Classify(other->gameObject()->name()) == Christ010TriggerType::borad) isOnBoard = false;
}

void Christ010Man::Refresh() {
  transform()->SetLocalPosition(orginPos);
  isInMoveState = false;
  if (mAni) mAni->Stop();
  // Only the first child, his picture, is turned upright; the man's own rotation is not touched.
  if (manImage) manImage->SetLocalEulerAngles({0, 0, 0});
}

// ---- the level ----

void Christ010::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("screenLeftEdge", screenLeftEdge);
  v("screeRightEdge", screeRightEdge);
  v("DefSpeed", DefSpeed);
  v("curMoveSpeed", curMoveSpeed);
  v("TargetPoint", TargetPoint);
  v("DefAccSpeed", DefAccSpeed);
  v("VipAccSpeed", VipAccSpeed);
  v("mMap", mMap);
  v("marryObj", marryObj);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("mStartBtn", mStartBtn);
  v("mMan", mMan);
  v("_isGameIng", _isGameIng);
  v("isToBottom", isToBottom);
  v("moveFrameCount", moveFrameCount);
  v("isShowTip", isShowTip);
  v("usedVip", usedVip);
  v("acMarryKey", acMarryKey);
}

void Christ010::Methods(MethodRegistrar<Christ010>& r) {
  r.Add("ClickStartBtn", &Christ010::ClickStartBtn)
      .Add("ClickLeftBtn", &Christ010::ClickLeftBtn)
      .Add("ClickRightBtn", &Christ010::ClickRightBtn);
}

void Christ010::Awake() {
  Base::Awake();
  showNativeADWhenFinish = false;
}

void Christ010::OnEnable() {
  Base::OnEnable();
  if (_listening) return;
  ListenToTipEvents(this, true);
  _listening = true;
}

void Christ010::OnDisable() {
  Base::OnDisable();
  if (!_listening) return;
  _listening = false;
  ListenToTipEvents(this, false);
}

void Christ010::Start() {
  Base::Start();
  showNativeADWhenFinish = false;
  curMoveSpeed = DefSpeed;
  if (mMap && mMap->childCount() > 0)
    if (auto* last = dynamic_cast<RectTransform*>(mMap->GetChild(mMap->childCount() - 1)))
      TargetPoint = -150 - last->anchoredPosition().y;
  if (leftBtn) {
    leftBtn->onPointerDown.AddListener(Callback<>([this] {
      // While one button is held, pressing the other is ignored, so the first direction stays in
      // force.
      if (!rightBtn || !rightBtn->isPressing()) OnPointDownMove(1);
    }));
    leftBtn->onPointerUp.AddListener(Callback<>([this] { OnPointDownMove(0); }));
  }
  if (rightBtn) {
    rightBtn->onPointerDown.AddListener(Callback<>([this] {
      if (!leftBtn || !leftBtn->isPressing()) OnPointDownMove(2);
    }));
    rightBtn->onPointerUp.AddListener(Callback<>([this] { OnPointDownMove(0); }));
  }
  if (mMan) mMan->OnTriggerObj = [this](Christ010TriggerType t) { OnTouch(t); };
}

void Christ010::FixedUpdate() {
  // The map scrolls and the man falls without the player (he still falls while the tip popup is open).
  if (_isGameIng) FramePacing::KeepFullRate();
  // With the popup open the map stands still and moveFrameCount stops too, so waiting there does
  // not bring the next speed-up closer.
  if (!_isGameIng || isShowTip || isToBottom || !mMap) return;
  Vec2 p = mMap->anchoredPosition();
  p.y += curMoveSpeed;
  mMap->SetAnchoredPosition(p);
  ++moveFrameCount;
  // The speed grows after every 30 scrolled steps; the rise made on step 30 first shows on step
  // 31. After a tip the other rate applies.
  if (moveFrameCount % 30 == 0) curMoveSpeed += usedVip ? VipAccSpeed : DefAccSpeed;
  // Only the map stops here; the win comes when the man touches the bottom.
  if (p.y > TargetPoint) isToBottom = true;
}

void Christ010::ClickStartBtn() {
  _isGameIng = true;
  if (mStartBtn) mStartBtn->SetActive(false);
}

void Christ010::MoveManBy(float dx) {
  if (!mMan) return;
  Vec3 p = mMan->transform()->localPosition();
  const float x = p.x + dx;
  // Keeps him between the edges. With a left edge of -300, a step of -20 from -290 gives -310 and
  // is cut to -300.
  if (x < screenLeftEdge || x > screeRightEdge) p = {std::clamp(x, screenLeftEdge, screeRightEdge), p.y, 0};
  else p.x = x;
  mMan->transform()->SetLocalPosition(p);
}

void Christ010::ClickLeftBtn() { MoveManBy(-kNudge); }
void Christ010::ClickRightBtn() { MoveManBy(kNudge); }

void Christ010::OnPointDownMove(int index) {
  // The old walk ends before anything else, so two walks never run at once and add up their steps.
  StopRoutine("walk");
  if (!_isGameIng || !mMan) return;
  // 0 is a release, 1 walks left and 2 walks right.
  if (index == 0) {
    mMan->isInMoveState = false;
    return;
  }
  mMan->isInMoveState = true;
  mMan->moveStateCount = 0;
  mMan->Left = index == 1;
  StartRoutine(WalkRoutine(index == 1), "walk");
}

Routine Christ010::WalkRoutine(bool left) {
  while (_isGameIng && mMan) {
    // The first step comes at once on the press, the next ones after each perOpDuration. The loop
    // ends by itself when play stops.
    MoveManBy(left ? -mMan->perDurationMove : mMan->perDurationMove);
    co_await WaitSeconds(mMan->perOpDuration);
  }
}

void Christ010::OnTouch(Christ010TriggerType type) {
  // One ending per attempt: once it is over, nothing more he touches counts.
  if (!_isGameIng || isLevelComplete) return;
  switch (type) {
    case Christ010TriggerType::shit:
    case Christ010TriggerType::top:
    case Christ010TriggerType::ScreenBottom:
      ShowError({0, 0, 0});
      // Freezes the map and the man for the second before Refresh, and makes the test at the top
      // drop any further contact.
      _isGameIng = false;
      After([this] { Refresh(); }, 1);
      break;
    case Christ010TriggerType::bottom:
      _isGameIng = false;
      Completion({0, 0, 0});
      // The reward waits half a second after the win and is scheduled only if it has not been
      // given before.
      if (!Prefs::HasKey(acMarryKey)) After([this] { GiveReward(); }, 0.5f);
      break;
    case Christ010TriggerType::borad:
      // The man keeps board contacts to himself, so there is nothing to do for this value.
      break;
  }
}

void Christ010::GiveReward() {
  // Tested again because this runs after a delay, and the mark may have been set in the meantime.
  if (Prefs::HasKey(acMarryKey)) return;
  GameObject* host = PopUpManager::Instance ? PopUpManager::Instance->gameObject() : nullptr;
  if (GameObject* popup = Instantiate(Resources::LoadTemplate(kRewardTemplate), host)) {
    popup->transform()->SetLocalScale({1, 1, 1});
    popup->transform()->SetLocalPosition({0, 0, 0});
    popup->transform()->SetLocalEulerAngles({0, 0, 0});
    // Last among its siblings, the popup is drawn over the others under the same parent.
    popup->SetAsLastSibling();
  }
  if (marryObj) {
    marryObj->gameObject()->SetActive(true);
    marryObj->SetAsLastSibling();
    // Without a counter to fly to, the icons are just hidden; the tips are granted all the same.
    Transform* tip = nullptr;
    if (ContentController::Instance)
      if (GameObject* b = ContentController::Instance->gameObject()->Find("Menu/TipNum")) tip = b->transform();
    for (int i = 0; i < marryObj->childCount(); ++i) {
      Transform* icon = marryObj->GetChild(i);
      icon->gameObject()->SetActive(true);
      if (!tip) {
        icon->gameObject()->SetActive(false);
        continue;
      }
      // Each icon flies to the tip counter and disappears on arrival.
      Tweens::Move(icon, tip->position(), kIconFlight).OnComplete([icon] { icon->gameObject()->SetActive(false); });
    }
  }
  // The mark and the tips are saved together at once: a restart can neither lose the grant nor give
  // it twice.
  Prefs::SetInt(acMarryKey, 1);
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, kRewardTips);
  Prefs::Save();
}

void Christ010::OnTipsDialogShow() { isShowTip = true; }

void Christ010::OnTipNumModify(int modifyNum) {
  if (modifyNum != -1) return;
  usedVip = true;
  // A tip used during play also takes back the speed gained so far; from then on it grows by
  // VipAccSpeed.
  if (_isGameIng) curMoveSpeed = DefSpeed;
}

void Christ010::OnTipsDialogClose() { isShowTip = false; }

void Christ010::Refresh() {
  Base::Refresh();
  // A button may still be held at the restart, and its walk must not carry on into the new
  // attempt.
  StopRoutine("walk");
  if (mStartBtn) mStartBtn->SetActive(true);
  if (mMan) mMan->Refresh();
  curMoveSpeed = DefSpeed;
  if (mMap) mMap->SetAnchoredPosition({0, 0});
  moveFrameCount = 0;
  _isGameIng = false;
  isToBottom = false;
  isShowTip = false;
  // The slower growth lasts for one attempt only.
  usedVip = false;
  if (marryObj) marryObj->gameObject()->SetActive(false);
}

// ---- the reward popup ----

void marry::Fields(FieldVisitor& v) {
  v("mBox", mBox);
  v("firsAniName", firsAniName);
  v("secondAniName", secondAniName);
  v("mAni", mAni);
}

void marry::Methods(MethodRegistrar<marry>& r) {
  r.Add("ClickGetBtn", &marry::ClickGetBtn).Add("ClickCLose", &marry::ClickCLose);
}

void marry::Start() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->sortingLayerName = "PopUp";
  StartRoutine(Opening(), "opening");
}

Routine marry::Opening() {
  if (mAni) mAni->Play(firsAniName);
  while (mAni && mAni->isPlaying()) co_await NextFrame();
  if (mBox) mBox->SetActive(true);
  if (mAni) mAni->Play(secondAniName);
}

void marry::ClickGetBtn() {
  // Only hides the box. The tips do not depend on this button, as GiveReward grants them when it
  // opens the popup.
  if (mBox) mBox->SetActive(false);
}

// Removes the whole popup object, so a later one starts from the template again.
void marry::ClickCLose() { GameObject::Destroy(gameObject()); }
