/*
 * Runs the check-in board, from drawing its tiles to paying a claim. Init reads the claim count
 * and today's state from QiaoDaoManager and derives the cycle day, the tiles, the buttons and
 * tipNum from them. Receive pays tipNum at once; ReceiveDouble fixes twice that amount and pays it
 * when the rewarded video answers. Both go through QiaoDao, which records the day and hides the
 * buttons. Tips leave as an OnTipNumModify broadcast, so no total is kept here.
 */
#include "game/engagement/QiaoDaoController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Utils.h"
#include "game/data/Localization.h"
#include "game/data/TextFormat.h"
#include "game/engagement/QiaoDaoManager.h"
#include "game/framework/log/UtilsLog.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "game/ui/UtilsHud.h"
#include "platform/ads/AdMediation.h"

ZN_REGISTER(QiaoDaoItem2)
ZN_REGISTER(QiaoDaoController)

void QiaoDaoController::InstallOpener() {
  // The sense is reversed: the manager answers true once today is claimed, the hook answers true
  // while the claim is still open.
  ControllerManager::todayQiaoDao = [] { return !QiaoDaoManager::TodayQiaoDao(); };
}

namespace {
// The comma expression exists for its side effect: InstallOpener runs while this constant is
// initialised, and true is merely its value.
const bool kOpenerInstalled = (QiaoDaoController::InstallOpener(), true);

// The confirmation of a claim, over the game screen the board closes onto.
std::string ClaimMessage(int tips) { return "+" + std::to_string(tips) + " 💡"; }
}  // namespace

void QiaoDaoItem2::Fields(zn::FieldVisitor& v) {
  v("okObject", okObject);
  v("tipNumText", tipNumText);
  v("dayText", dayText);
  v("okImage", okImage);
}

void QiaoDaoItem2::SetDay(int day, int tips) {
  if (zn::Text* t = dayText.get()) t->SetText(TextFormat::Format("dlg_back_day", {std::to_string(day)}));
  if (zn::Text* t = tipNumText.get()) t->SetText("X" + std::to_string(tips));
}

void QiaoDaoItem2::SetType(int type) {
  _type = type;
  // Both marks go off first, so a tile drawn earlier as claimed or claimable keeps nothing when
  // its type changes; type 2 shows neither.
  if (zn::GameObject* g = okObject.get()) g->SetActive(false);
  if (zn::GameObject* g = okImage.get()) g->SetActive(false);
  if (type == 0) {
    if (zn::GameObject* g = okObject.get()) g->SetActive(true);
    if (zn::GameObject* g = okImage.get()) g->SetActive(true);
  } else if (type == 1) {
    if (zn::GameObject* g = okObject.get()) g->SetActive(true);
  }
}

void QiaoDaoController::Fields(zn::FieldVisitor& v) {
  BaseController::Fields(v);
  v("items", items);
  v("receiveButton", receiveButton);
  v("receiveDoubleButton", receiveDoubleButton);
  v("receiveDoubleObject", receiveDoubleObject);
  v("receiveDoubleText", receiveDoubleText);
  v("tipNum", tipNum);
}

void QiaoDaoController::Methods(zn::MethodRegistrar<QiaoDaoController>& r) {
  r.Add("Init", &QiaoDaoController::Init)
      .Add("Receive", &QiaoDaoController::Receive)
      .Add("ReceiveDouble", &QiaoDaoController::ReceiveDouble)
      .Add("ClickBack", &QiaoDaoController::ClickBack);
}

void QiaoDaoController::Awake() {
  BaseController::Awake();
  if (auto* b = receiveButton.get()) b->onClick.AddListener(zn::Callback<>::Bind(this, &QiaoDaoController::Receive));
  if (auto* b = receiveDoubleButton.get())
    b->onClick.AddListener(zn::Callback<>::Bind(this, &QiaoDaoController::ReceiveDouble));
}

void QiaoDaoController::OnEnable() {
  BaseController::OnEnable();
  Utils::ADRewardSuceessRate();
}

void QiaoDaoController::Init() {
  // Shown again first, because QiaoDao hid them at the last claim and the same board may be set up
  // on a later day.
  if (auto* b = receiveButton.get()) b->gameObject()->SetActive(true);
  if (zn::GameObject* g = receiveDoubleObject.get()) g->SetActive(true);
  if (Utils::FirstOpenApp()) AnalyticsUtil::Log("qiaodao_first_show");
  int count = QiaoDaoManager::QiaoDaoCount();
  bool claimed = QiaoDaoManager::TodayQiaoDao();
  // With 7 claims and today open, 7 % 5 + 1 gives day 3: tiles 0 and 1 are claimed, tile 2 is
  // claimable. After the claim, 8 % 5 gives 3 again, and tile 2 turns claimed.
  int day = QiaoDaoManager::CycleDay(count, claimed);
  UtilsLog::Log("todayQianDao:" + std::string(claimed ? "True" : "False") + " " + std::to_string(day));
  if (claimed) {
    if (auto* b = receiveButton.get()) b->gameObject()->SetActive(false);
    if (zn::GameObject* g = receiveDoubleObject.get()) g->SetActive(false);
  }
  // Both claim methods pay from this value, so Init has to run for the current day before a claim.
  tipNum = QiaoDaoManager::DayTipNum(day);
  for (size_t i = 0; i < items.size(); ++i) {
    QiaoDaoItem2* item = items[i].get();
    if (!item) continue;
    item->SetDay(int(i) + 1, QiaoDaoManager::DayTipNum(int(i) + 1));
    item->SetType(QiaoDaoManager::TileType(int(i), day, claimed));
  }
}

void QiaoDaoController::QiaoDao() {
  // Recording does not check the day itself: a second call would raise the count again, so callers
  // test TodayQiaoDao first.
  QiaoDaoManager::QiaoDao();
  if (auto* b = receiveButton.get()) b->gameObject()->SetActive(false);
  if (zn::GameObject* g = receiveDoubleObject.get()) g->SetActive(false);
}

void QiaoDaoController::Receive() {
  // Today's claim may already be made (the board reopened from the menu, a scripted tap).
  if (QiaoDaoManager::TodayQiaoDao()) return;
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, tipNum);
  HudMsg::ShowMsg(ClaimMessage(tipNum));
  QiaoDao();
  Hide();
}

void QiaoDaoController::ReceiveDouble() {
  if (QiaoDaoManager::TodayQiaoDao()) return;
  // Flag and amount are set before the video is requested, as CompleteMethod ignores an answer
  // that finds no pending claim. Keeping the amount apart also protects it from a later Init
  // changing tipNum; on day 4 it is 2 * 2 = 4.
  _doublePending = true;
  _doubleTips = 2 * tipNum;
  zn::Ref<QiaoDaoController> self = this;
  zn::AdMediation::Get().ShowRewardedVideo([self](bool completed, const std::string& advertiser) {
    if (QiaoDaoController* c = self.get()) c->CompleteMethod(completed, advertiser);
  });
  // The day counts as claimed once the video is requested, without waiting for its answer, so
  // reopening the board meanwhile offers no second claim.
  QiaoDao();
  Hide();
}

void QiaoDaoController::CompleteMethod(bool, const std::string&) {
  // The double is granted whatever the completion flag says, but only once per double claim.
  if (!_doublePending) return;
  // Cleared before paying, so a repeated answer stops at the check above.
  _doublePending = false;
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, _doubleTips);
  HudMsg::ShowMsg(ClaimMessage(_doubleTips));
}

void QiaoDaoController::ClickBack() {
  BaseController::ClickBack();
  // Names the day next due, from the count alone: 7 claims log day 3, and 5 claims wrap round to
  // day 1.
  AnalyticsUtil::Log("qiaodao_" + std::to_string(QiaoDaoManager::QiaoDaoCount() % QiaoDaoManager::CycleLength + 1) +
                     "_close");
  if (Utils::FirstOpenApp()) AnalyticsUtil::Log("qiaodao_first_close");
}

void QiaoDaoController::LanguageSwitch() {
  for (auto [path, key] : {std::pair{"Content/Board/Title", "dlg_daily_title"}, {"Content/Board/Receive/Label", "dlg_claim"}}) {
    zn::GameObject* g = gameObject()->Find(path);
    if (auto* t = g ? g->GetComponent<zn::Text>() : nullptr) t->SetText(Localization::GetText(key));
  }
  if (zn::Text* t = receiveDoubleText.get()) t->SetText(Localization::GetText("dlg_claim_double"));
  // Texts only; the tile types stay, since a language change does not alter what has been claimed.
  for (size_t i = 0; i < items.size(); ++i)  // the day cards name their days in the language
    if (QiaoDaoItem2* item = items[i].get()) item->SetDay(int(i) + 1, QiaoDaoManager::DayTipNum(int(i) + 1));
}
