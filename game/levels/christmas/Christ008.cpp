/*
 * Runs each grab as a chain of tween callbacks. The start button records the resting positions and
 * starts the swings; a tap lowers the claw, a trigger contact hangs the touched object on it, the
 * bottom callback counts a gift and sends the claw up, and the top callback puts the object back
 * and chooses the next stage or the win. Being a child of the claw is what marks an object as
 * grabbed. Positions must be recorded before anything moves, because the top callback and Refresh
 * both restore from them.
 */
#include "game/levels/christmas/Christ008.h"

#include "engine/core/FramePacing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(GiftBoxCollider)
ZN_REGISTER(Christ008)

void GiftBoxCollider::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !collisionCallBack) return;
  const std::string& name = other->gameObject()->name();
  // Only an object named exactly "box" is a gift; with any other name the contact is treated as a
  // dropping, and OnGrab looks it up by that name.
  collisionCallBack(name == "box", name);
}

void Christ008::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shits", shits);
  v("boxs", boxs);
  v("startBtn", startBtn);
  v("jiazi", jiazi);
  v("count", count);
  v("jiaziGo", jiaziGo);
  v("jiaziBack", jiaziBack);
  v("total", total);
  v("isStart", isStart);
  v("isMoving", isMoving);
  v("isSuccess", isSuccess);
  v("isRecevedCollision", isRecevedCollision);
  v("isUseKey", isUseKey);
  v("isShowTips", isShowTips);
  v("lastCount", lastCount);
}

void Christ008::Methods(MethodRegistrar<Christ008>& r) {
  r.Add("StartButtonEvent", &Christ008::StartButtonEvent).Add("touchScreen", &Christ008::touchScreen);
}

void Christ008::Awake() {
  Base::Awake();
  if (jiaziGo)
    if (auto* grab = jiaziGo->GetComponent<GiftBoxCollider>())
      grab->collisionCallBack = [this](bool isBox, const std::string& name) { OnGrab(isBox, name); };
}

RectTransform* Christ008::Rect(GameObject* g) const { return g ? g->rectTransform() : nullptr; }
GameObject* Christ008::Box() const { return boxs.empty() ? nullptr : boxs[0].get(); }
// Grabbed objects go back under this transform, and their recorded anchored positions are applied
// relative to it.
Transform* Christ008::ClawParent() const { return jiazi ? jiazi->transform()->parent() : nullptr; }

void Christ008::ShowCount() {
  if (count) count->SetText(std::to_string(total));
}

void Christ008::LanguageSwitch() {
  Base::LanguageSwitch();
  // How many gifts it takes stays a surprise: the digit keeps its place, unseen.
  if (levelQuestionText) levelQuestionText->SetText(HideWords(levelQuestionText->text(), {"5"}));
}

void Christ008::Swing(GameObject* g, float first, float sweep, bool linearFirst, std::vector<Tween>& list) {
  RectTransform* rt = Rect(g);
  if (!rt) return;
  // The index is taken before the push, so it is the place t will get. The callback keeps an index
  // and not a reference because a later push_back may move the elements.
  const size_t slot = list.size();
  Tween t = Tweens::AnchorPosX(rt, kSwing, first);
  if (linearFirst) t.SetEase(Ease::Linear);
  std::vector<Tween>* owner = &list;
  t.OnComplete([rt, sweep, owner, slot] {
    // For the box (first 2, sweep 4) this means 2 seconds to x 500, then 4 seconds for each
    // 1000-unit crossing, or 250 units a second. The first dropping, with sweep 1.5, crosses at
    // about 667.
    Tween loop = Tweens::AnchorPosX(rt, -kSwing, sweep).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    if (slot < owner->size()) (*owner)[slot] = loop;
  });
  list.push_back(t);
}

void Christ008::Update() {
  // From the start the gift and the droppings swing without the player.
  if (startBtn && !startBtn->gameObject()->activeSelf() && !isLevelComplete) FramePacing::KeepFullRate();
}

void Christ008::StartButtonEvent() {
  if (startBtn) startBtn->gameObject()->SetActive(false);
  StartPlay();
  // The swings start at once but taps are refused for another 0.3 seconds, since touchScreen tests
  // isStart. The handle lets Refresh cancel the delay, which would otherwise arm a level that was
  // just reset.
  _arming = After([this] { isStart = true; }, 0.3f);
}

void Christ008::StartPlay() {
  shitsPos.clear();
  // A missing object still gets an entry, so shitsPos[i] stays matched to shits[i].
  for (auto& s : shits) shitsPos.push_back(Rect(s) ? Rect(s)->anchoredPosition3D() : Vec3{});
  if (RectTransform* b = Rect(Box())) giftPos = b->anchoredPosition3D();
  if (RectTransform* c = Rect(jiazi)) janziPos = c->anchoredPosition3D();
  // Tells Refresh that the recorded positions are real and may be restored.
  _played = true;
  StageOne();
  Swing(Box(), 2, 4, false, boxTweener);
}

void Christ008::KillShits() {
  for (Tween& t : shitsTweeners) t.Kill();
  for (auto& s : shits)
    if (RectTransform* rt = Rect(s)) Tweens::Kill(rt);
  // With the list empty, the next Swing starts again at slot 0.
  shitsTweeners.clear();
}

void Christ008::StageOne() {
  KillShits();
  for (size_t i = 0; i < shits.size(); ++i)
    if (shits[i]) shits[i]->SetActive(i == 0);
  if (!shits.empty()) Swing(shits[0].get(), 0.75f, 1.5f, true, shitsTweeners);
}

void Christ008::StageTwo() {
  if (shits.size() < 2) return;
  // Slot i belongs to dropping i. A used tip empties the list, so a single move of dropping 0
  // fills its slot and the swing below still lands in slot 1. Dropping 0 is not made active again
  // here.
  if (shitsTweeners.empty() && Rect(shits[0]))
    shitsTweeners.push_back(Tweens::AnchorPosX(Rect(shits[0]), kSwing, 1).SetEase(Ease::Linear));
  shits[1]->SetActive(true);
  Swing(shits[1].get(), 1, 1.75f, true, shitsTweeners);
}

void Christ008::StageThree() {
  if (shits.size() < 3) return;
  // The same filling for two slots: if a tip was used at count 2, the list is empty, droppings 0
  // and 1 are pushed first, and the swing of dropping 2 gets slot 2.
  if (shitsTweeners.empty() && Rect(shits[0]))
    shitsTweeners.push_back(Tweens::AnchorPosX(Rect(shits[0]), kSwing, 1).SetEase(Ease::Linear));
  if (shitsTweeners.size() == 1 && Rect(shits[1]))
    shitsTweeners.push_back(Tweens::AnchorPosX(Rect(shits[1]), kSwing, 1.25f).SetEase(Ease::Linear));
  shits[2]->SetActive(true);
  Swing(shits[2].get(), 1.25f, 2, true, shitsTweeners);
}

void Christ008::touchScreen() {
  // isMoving stays set until TopReached, so a second tap cannot start another drop during the 1.5
  // seconds of the trip down and up.
  if (!isStart || isShowTips || isMoving || isLevelComplete || !jiazi) return;
  isMoving = true;
  if (jiaziGo) jiaziGo->SetActive(true);
  if (jiaziBack) jiaziBack->SetActive(false);
  jiaziTweener.clear();
  jiaziTweener.push_back(Tweens::AnchorPosY(Rect(jiazi), kClawDown, kClawTime)
                             .SetEase(Ease::Linear)
                             .OnComplete([this] { BottomReached(); }));
}

void Christ008::OnGrab(bool isBox, const std::string& name) {
  if (isRecevedCollision) return;
  // Only the first contact of a drop counts; BottomReached opens the latch again for the next one.
  isRecevedCollision = true;
  auto hang = [this](GameObject* g) {
    // The sideways tween has to end first, or it would go on moving the object after it hangs on
    // the claw.
    Tweens::Kill(g->transform());
    g->transform()->SetParent(jiazi->transform(), false);
    if (RectTransform* rt = Rect(g)) rt->SetAnchoredPosition({0, 0});
  };
  if (isBox) {
    for (Tween& t : boxTweener) t.Kill();
    boxTweener.clear();
    if (GameObject* b = Box()) hang(b);
    isSuccess = true;
    return;
  }
  for (auto& s : shits)
    if (s && s->name() == name) hang(s.get());
  isSuccess = false;
}

void Christ008::BottomReached() {
  isRecevedCollision = false;
  if (jiaziGo) jiaziGo->SetActive(false);
  if (jiaziBack) jiaziBack->SetActive(true);
  if (isSuccess) {
    // The gift is counted here, at the lowest point, but the stages and the win wait for
    // TopReached. Clearing isSuccess keeps the next empty drop from counting the same gift again.
    --total;
    ShowCount();
    isSuccess = false;
  }
  jiaziTweener.clear();
  jiaziTweener.push_back(
      Tweens::AnchorPosY(Rect(jiazi), 0, kClawTime).SetEase(Ease::Linear).OnComplete([this] { TopReached(); }));
}

void Christ008::TopReached() {
  isMoving = false;
  Transform* claw = jiazi ? jiazi->transform() : nullptr;
  GameObject* box = Box();
  if (claw && box && box->transform()->parent() == claw) {
    // Parent first, then position, because an anchored position is relative to the parent. The
    // swing then starts afresh from the recorded place.
    box->transform()->SetParent(ClawParent(), false);
    if (RectTransform* rt = Rect(box)) rt->SetAnchoredPosition3D(giftPos);
    Swing(box, 2, 4, false, boxTweener);
  }
  for (size_t i = 0; i < shits.size(); ++i) {
    GameObject* s = shits[i].get();
    if (!claw || !s || s->transform()->parent() != claw) continue;
    s->transform()->SetParent(ClawParent(), false);
    if (RectTransform* rt = Rect(s); rt && i < shitsPos.size()) rt->SetAnchoredPosition3D(shitsPos[i]);
    // Back to one dropping: StageOne hides the others and kills their swings. The dropping was put
    // back first, so its new swing starts from its recorded position.
    StageOne();
    total = kGifts;
    ShowCount();
    isSuccess = false;
    // A fresh series: the later stages come again when their counts are reached again.
    lastCount = total;
    ShowError({0, 0, 0});
    return;
  }
  if (total == 3) {
    isUseKey = false;
    // An empty grab leaves the count at 3 and comes through here again; without this return
    // StageTwo would add a second swing for the same dropping.
    if (lastCount == 3) return;
    StageTwo();
  } else if (total == 1) {
    isUseKey = false;
    if (lastCount == 1) return;
    StageThree();
  } else if (total == 0) {
    Completion({0, 0, 0});
  }
  lastCount = total;
}

// Blocks new taps only; a claw already on its way and the swings carry on.
void Christ008::OnTipsDialogShow() { isShowTips = true; }

void Christ008::OnTipsDialogClose() {
  Base::OnTipsDialogClose();
  isShowTips = false;
}

void Christ008::OnTipsDialogCloseWithTipsUsed() {
  for (auto& s : shits)
    if (s) s->SetActive(false);
  // The way stays clear until the count next reaches 3 or 1, where one dropping is added, or until
  // StageOne or Refresh brings back the first.
  KillShits();
  isUseKey = true;
}

void Christ008::Refresh() {
  Base::Refresh();
  if (startBtn) startBtn->gameObject()->SetActive(true);
  StopRoutine(_arming);
  isSuccess = isRecevedCollision = isStart = isMoving = isUseKey = false;
  total = kGifts;
  lastCount = total;
  ShowCount();
  KillShits();
  for (Tween& t : boxTweener) t.Kill();
  for (Tween& t : jiaziTweener) t.Kill();
  boxTweener.clear();
  jiaziTweener.clear();
  // Before the first start the recorded positions are still unset, and restoring them would move
  // everything away from its place in the layout.
  if (!_played) return;
  Transform* parent = ClawParent();
  for (size_t i = 0; i < shits.size(); ++i) {
    GameObject* s = shits[i].get();
    if (!s) continue;
    Tweens::Kill(s->transform());
    if (parent && s->transform()->parent() != parent) s->transform()->SetParent(parent, false);
    if (RectTransform* rt = Rect(s); rt && i < shitsPos.size()) rt->SetAnchoredPosition3D(shitsPos[i]);
    s->SetActive(i == 0);
  }
  if (GameObject* b = Box()) {
    Tweens::Kill(b->transform());
    if (parent && b->transform()->parent() != parent) b->transform()->SetParent(parent, false);
    if (RectTransform* rt = Rect(b)) rt->SetAnchoredPosition3D(giftPos);
  }
  if (RectTransform* c = Rect(jiazi)) {
    Tweens::Kill(c);
    c->SetAnchoredPosition3D(janziPos);
  }
  if (jiaziGo) jiaziGo->SetActive(false);
  if (jiaziBack) jiaziBack->SetActive(true);
}
