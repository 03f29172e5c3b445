/*
 * Runs a catching game in timed drops. ClickStart opens a round, FixedUpdate clones a hidden
 * template at each interval, and each clone lowers itself until it passes its limit and reports
 * back for removal. The catcher sorts what it touches by name and calls OnGetGift or
 * OnTriggerShit. IsGameIng and isShowTip gate the drops, while tweeners and items hold the same
 * clones as movers and as objects. Refresh empties both lists and waits for the start button
 * again.
 */
#include "game/levels/christmas/Christ004.h"

#include <algorithm>

#include "engine/core/FramePacing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/data/Localization.h"
#include "game/framework/ext/StringExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/TipEvents.h"

using namespace zn;

ZN_REGISTER(Christ004)
ZN_REGISTER(Christ004Tap)
ZN_REGISTER(Itemmove)

void Christ004::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("leftEdge", leftEdge);
  v("rightEdge", rightEdge);
  v("refreshDuration", refreshDuration);
  v("mTap", mTap);
  v("tapRect", tapRect);
  v("mGiftItem", mGiftItem);
  v("mShitItem", mShitItem);
  v("mStartBtn", mStartBtn);
  v("needGetGiftNum", needGetGiftNum);
  v("curGetNum", curGetNum);
  v("GiftDropWeight", GiftDropWeight);
  v("isShowTip", isShowTip);
  v("IsGameIng", IsGameIng);
  v("ShowTipTimeStamp", ShowTipTimeStamp);
  v("TimeStamp", TimeStamp);
  v("tweeners", tweeners);
  v("items", items);
}

void Christ004::Methods(MethodRegistrar<Christ004>& r) { r.Add("ClickStart", &Christ004::ClickStart); }

void Christ004::Awake() {
  LevelBasePage::Awake();
  // The templates stay hidden; Drop switches on only the copies.
  if (Transform* g = mGiftItem.get()) g->gameObject()->SetActive(false);
  if (Transform* s = mShitItem.get()) s->gameObject()->SetActive(false);
}

void Christ004::Start() {
  LevelBasePage::Start();
  if (Christ004Tap* tap = mTap.get()) {
    tapRect = tap->rectTransform();
    tap->OnGetGift = [this](GameObject* g) { OnGetGift(g); };
    tap->OnTriggerShit = [this](GameObject* g) { OnTriggerShit(g); };
  }
  ShowCounter();
  // The question is drawn above the falling items.
  if (Text* q = levelQuestionText.get()) {
    Canvas* c = q->GetComponent<Canvas>();
    if (!c) c = q->gameObject()->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = kQuestionOrder;
  }
}

void Christ004::OnEnable() {
  LevelBasePage::OnEnable();
  // The flag pairs each subscription with one removal, even if enable or disable is called twice
  // in a row.
  if (listening_) return;
  ListenToTipEvents(this, true);
  listening_ = true;
}

void Christ004::OnDisable() {
  LevelBasePage::OnDisable();
  if (!listening_) return;
  listening_ = false;
  ListenToTipEvents(this, false);
}

void Christ004::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  ShowCounter();
}

void Christ004::ShowCounter() {
  // Shows what is still missing: with 5 needed and 2 caught it prints 3.
  if (Text* q = levelQuestionText.get())
    q->SetText(StringExtension::Format(Localization::GetText(kCatchKey), needGetGiftNum - curGetNum));
}

void Christ004::ClickStart() {
  IsGameIng = true;
  dropState_ = Random::NextU64();
  if (GameObject* b = mStartBtn.get()) b->SetActive(false);
  if (Text* t = levelTitleText.get()) t->SetEnabled(false);
  if (Christ004Tap* tap = mTap.get())
    if (auto* drag = tap->GetComponent<DragMoveEventTrigger>()) drag->Return2OriginPos();
}

void Christ004::FixedUpdate() {
  if (isLevelComplete || !IsGameIng || isShowTip) return;
  FramePacing::KeepFullRate();  // the items fall without the player
  // TimeStamp is the time of the last drop and ClickStart leaves it alone, so the first item comes
  // at once if that drop is more than refreshDuration old.
  if (Time::time - TimeStamp > refreshDuration) {
    Drop();
    TimeStamp = Time::time;
  }
}

uint64_t Christ004::Next() {
  // splitmix64
  uint64_t z = (dropState_ += 0x9E3779B97F4A7C15ULL);
  // The unsigned products are meant to wrap; the shifts fold the high bits into the low ones that
  // DrawWeight's remainder depends on.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The +1 makes the upper bound inclusive, and max keeps the divisor at least 1 even for a negative
// weight.
int Christ004::DrawWeight() { return int(Next() % uint64_t(std::max(0, GiftDropWeight) + 1)); }

float Christ004::DrawX() {
  // The top 53 bits fit a double exactly, giving a fraction from 0 up to 1. A fraction of 0.25
  // between edges -300 and 300 gives x = -150.
  double u = double(Next() >> 11) / double(1ULL << 53);
  return leftEdge + float(u) * (rightEdge - leftEdge);
}

void Christ004::Drop() {
  // Only a draw of 0 picks the dropping, so its chance is 1 in weight + 1: one half at weight 1,
  // one third at weight 2. This draw comes before DrawX, and swapping them would change the run a
  // seed produces.
  Transform* original = DrawWeight() != 0 ? mGiftItem.get() : mShitItem.get();
  if (!original) return;
  RectTransform* from = original->gameObject()->rectTransform();
  GameObject* clone = Instantiate(original->gameObject(), original->parent() ? original->parent()->gameObject() : nullptr);
  if (!clone) return;
  Transform* t = clone->transform();
  t->SetLocalScale({1, 1, 1});
  t->SetLocalRotation(Quat{});
  if (RectTransform* r = clone->rectTransform()) r->SetAnchoredPosition({DrawX(), from ? from->anchoredPosition().y : 0});
  if (Itemmove* m = clone->GetComponent<Itemmove>()) {
    m->onComplete = [this](Itemmove* done) { OnItemDone(done); };
    tweeners.push_back(m);
  }
  items.push_back(clone);
  clone->SetActive(true);
}

void Christ004::OnItemDone(Itemmove* item) {
  GameObject* g = item->gameObject();
  // Empty references are swept out along with the finished item, here and in items.
  std::erase_if(tweeners, [item](const Ref<Itemmove>& r) { return !r || r.get() == item; });
  std::erase_if(items, [g](const Ref<GameObject>& r) { return !r || r.get() == g; });
  GameObject::Destroy(g);
}

void Christ004::SetItemsActive(bool falling) {
  for (auto& r : tweeners)
    if (Itemmove* m = r.get()) falling ? m->Play() : m->Pause();
}

void Christ004::OnGetGift(GameObject* gift) {
  // Frozen candies left after the fifth one are no catch.
  if (!IsGameIng) return;
  ++curGetNum;
  // The last catch freezes the rest and closes the round at once, although the win comes half a
  // second later; nothing drops or counts in between.
  if (curGetNum >= needGetGiftNum) {
    SetItemsActive(false);
    IsGameIng = false;
    After([this] { Completion({0, 0, 0}); }, 0.5f);
  }
  // A caught candy is only hidden. It stays in both lists until ClearItems destroys it.
  if (gift) gift->SetActive(false);
  if (Christ004Tap* tap = mTap.get()) {
    Transform* t = tap->transform();
    // A catch during the previous shake would start from a distorted scale, so the old tween is
    // stopped and the scale put back to 1 first.
    Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    Tweens::ShakeScale(t, 0.2f, 0.5f, 10, 90, true).OnComplete([t] { t->SetLocalScale({1, 1, 1}); });
  }
  ShowCounter();
}

void Christ004::OnTriggerShit(GameObject*) {
  // Once the fifth candy is in (the win follows), a frozen dropping no longer counts.
  if (isLevelComplete || !IsGameIng) return;
  ShowError({0, 0, 0});
  Refresh();
}

void Christ004::OnTipsDialogShow() {
  isShowTip = true;
  ShowTipTimeStamp = Time::time;
  SetItemsActive(false);
}

void Christ004::OnTipNumModify(int modifyNum) {
  // Only a change of exactly -1 counts as a spent tip; other changes leave the odds alone.
  if (modifyNum == -1) ++GiftDropWeight;
}

void Christ004::OnTipsDialogClose() {
  isShowTip = false;
  // Moves the last drop forward by the length of the pause. With a drop at 10.0 and the popup open
  // from 10.4 to 15.4, the stamp becomes 15.0, so the 0.6 seconds still to wait at a one-second
  // interval are kept.
  TimeStamp += Time::time - ShowTipTimeStamp;
  SetItemsActive(true);
}

void Christ004::ClearItems() {
  tweeners.clear();
  for (auto& r : items)
    if (GameObject* g = r.get()) GameObject::Destroy(g);
  items.clear();
}

void Christ004::Refresh() {
  LevelBasePage::Refresh();
  isShowTip = false;
  IsGameIng = false;
  curGetNum = 0;
  // The odds gained from tips last only until the restart.
  GiftDropWeight = 1;
  if (GameObject* b = mStartBtn.get()) b->SetActive(true);
  if (Text* t = levelTitleText.get()) t->SetEnabled(true);
  if (Christ004Tap* tap = mTap.get())
    if (auto* drag = tap->GetComponent<DragMoveEventTrigger>()) drag->Return2OriginPos();
  ShowCounter();
  ClearItems();
}

// ---- the catcher and the items ------------------------------------------------------------------

void Christ004Tap::Fields(FieldVisitor& v) {
  v("giftName", giftName);
  v("shitName", shitName);
}

void Christ004Tap::OnTriggerEnter2D(Collider2D* other) {
  GameObject* g = other ? other->gameObject() : nullptr;
  if (!g) return;
  const std::string& n = g->name();
  // A substring match, so a name with extra text around the key still counts.
  if (n.find(giftName) != std::string::npos && OnGetGift) OnGetGift(g);
  if (n.find(shitName) != std::string::npos && OnTriggerShit) OnTriggerShit(g);
}

void Itemmove::Fields(FieldVisitor& v) {
  v("speed", speed);
  v("Target", Target);
  v("sefRect", sefRect);
  v("active", active);
}

void Itemmove::Methods(MethodRegistrar<Itemmove>& r) { r.Add("Pause", &Itemmove::Pause).Add("Play", &Itemmove::Play); }

void Itemmove::Start() { sefRect = gameObject()->rectTransform(); }

void Itemmove::FixedUpdate() {
  if (!active) return;
  RectTransform* r = sefRect.get();
  if (!r) return;
  Vec2 p = r->anchoredPosition();
  r->SetAnchoredPosition({p.x, p.y - speed});
  // The test is strict: from 0 at speed 2 with a limit of -2000, step 1000 lands on the limit and
  // step 1001 ends the fall.
  if (r->anchoredPosition().y < Target) {
    active = false;  // done once, even if more fixed steps run before it is destroyed
    // Keep this call last, since the level's handler destroys the object this item sits on.
    if (onComplete) onComplete(this);
  }
}
