/*
 * Turns button taps into a running record and judges it as an ordered sequence, as a sum or as a
 * single choice. The first two levels keep a list of hidden values parallel to their buttons, so
 * one index serves both, and put a numbered marker on each counted tap. A failed attempt shows the
 * error and then calls Refresh, which clears the record and the markers together so that numbering
 * starts again at 1. The single-choice level keeps no record and judges each tap alone.
 */
#include "game/levels/archetypes/ClickPuzzleLevels.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Attr)
ZN_REGISTER(OrderClickLevel)
ZN_REGISTER(SumClickLevel)
ZN_REGISTER(CorrectErrorButtonsLevel)

void Attr::Fields(FieldVisitor& v) {
  v("flag", flag);
  v("isInCorrectAsw", isInCorrectAsw);
}

// Markers 1 to 3 run down the left side and 4 to 6 down the right. On a 200 by 100 button, 1 gives
// (-75, 37.5) and 5 gives (75, 0). From 7 on, each marker lands on the place of 5.
Vec2 NumFlagOffset(int n, float w, float h) {
  float dx = (n < 4 ? -0.375f : 0.375f) * w;
  float dy = (n == 1 || n == 4) ? 0.375f * h : (n == 3 || n == 6) ? -0.375f * h : 0.f;
  return {dx, dy};
}

namespace {
const char* kNumFlagPath = "Main/NumFlag";

// A marker for the n-th counted tap beside `button`, as a child of the level.
void PlaceNumFlag(GameObject* level, const std::shared_ptr<Template>& tmpl, Button* button, int n,
                  std::vector<Ref<GameObject>>& nums) {
  // A missing template or button costs just the marker; the caller has already counted the tap.
  if (!tmpl || !button) return;
  GameObject* marker = Instantiate(tmpl, level);
  if (!marker) return;
  Transform* bt = button->transform();
  // The button's local position is reused under the level object, so the marker fits when the
  // button is a direct child of the level or its parent adds no shift.
  Vec3 p = bt->localPosition();
  Vec2 size = button->rectTransform() ? button->rectTransform()->rect().size() : Vec2{};
  Vec2 d = NumFlagOffset(n, size.x, size.y);
  marker->transform()->SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
  if (auto* text = marker->GetComponentInChildren<Text>(true)) text->SetText(std::to_string(n));
  nums.push_back(marker);
}

void DestroyAll(std::vector<Ref<GameObject>>& nums) {
  for (auto& g : nums)
    if (g) GameObject::Destroy(g.get());
  // Emptying the list along with the objects keeps the next marker round free of dead references.
  nums.clear();
}

std::shared_ptr<Template> LoadNumFlag() {
  auto t = Resources::LoadTemplate(kNumFlagPath);
  if (!t) Debug::LogError("marker template missing: ", kNumFlagPath);
  return t;
}
}  // namespace

// ---- OrderClickLevel ----

void OrderClickLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
  v("maxClickCount", maxClickCount);
  v("canRepeatNumber", canRepeatNumber);
}

void OrderClickLevel::Methods(MethodRegistrar<OrderClickLevel>& r) { r.Add("OnTap", &OrderClickLevel::OnTap); }

void OrderClickLevel::Awake() {
  LevelBasePage::Awake();
  // Makes the value 0 repeatable in every such level, besides the values set for it.
  canRepeatNumber.push_back(0);
  _flagList.clear();
  // Buttons without an Attr still take a null entry, which keeps _flagList in step with list.
  for (auto& b : list) _flagList.push_back(b ? b->GetComponent<Attr>() : nullptr);
  _numFlagTemplate = LoadNumFlag();
}

void OrderClickLevel::Start() {
  LevelBasePage::Start();
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k]) list[k]->onClick.AddListener(Callback<>([this, k] { OnTap(static_cast<int>(k)); }));
  Refresh();
}

void OrderClickLevel::OnTap(int k) {
  if (k < 0 || k >= static_cast<int>(_flagList.size()) || !_flagList[k]) return;
  _clickNum.push_back(_flagList[k]->flag);
  PlaceNumFlag(gameObject(), _numFlagTemplate, list[k].get(), static_cast<int>(_clickNum.size()), _nums);
  // Nothing is judged until the count is exactly maxClickCount. Taps after a win go past it and
  // are not judged until Refresh empties the record; with a count of 0 no attempt is ever judged.
  if (static_cast<int>(_clickNum.size()) != maxClickCount) return;
  bool error = false;
  for (size_t i = 1; i < _clickNum.size() && !error; ++i) {
    int a = _clickNum[i - 1], b = _clickNum[i];
    bool repeatable = std::find(canRepeatNumber.begin(), canRepeatNumber.end(), a) != canRepeatNumber.end();
    // Values may rise or, where allowed, stay equal: 1, 2, 2 passes if 2 is repeatable, while 1,
    // 3, 2 fails at the last pair.
    if (b < a || (b == a && !repeatable)) error = true;
  }
  // Forbidden values fail the attempt whichever button carried them.
  if (!error)
    for (auto& attr : _flagList)
      if (attr && !attr->isInCorrectAsw &&
          std::find(_clickNum.begin(), _clickNum.end(), attr->flag) != _clickNum.end())
        error = true;
  if (error) {
    ShowError({});
    Refresh();
  } else {
    Completion({});
  }
}

void OrderClickLevel::Refresh() {
  LevelBasePage::Refresh();
  _clickNum.clear();
  DestroyAll(_nums);
}

// ---- SumClickLevel ----

void SumClickLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btnList", btnList);
  v("maxClickCount", maxClickCount);
  v("tragetSum", tragetSum);
  v("isAllowRepeat", isAllowRepeat);
}

void SumClickLevel::Methods(MethodRegistrar<SumClickLevel>& r) { r.Add("OnTap", &SumClickLevel::OnTap); }

void SumClickLevel::Awake() {
  LevelBasePage::Awake();
  _attrList.clear();
  for (auto& b : btnList) _attrList.push_back(b ? b->GetComponent<Attr>() : nullptr);
  _numFlagTemplate = LoadNumFlag();
}

void SumClickLevel::Start() {
  LevelBasePage::Start();
  for (size_t k = 0; k < btnList.size(); ++k)
    if (btnList[k]) btnList[k]->onClick.AddListener(Callback<>([this, k] { OnTap(static_cast<int>(k)); }));
}

void SumClickLevel::OnTap(int k) {
  if (k < 0 || k >= static_cast<int>(_attrList.size()) || !_attrList[k]) return;
  Attr* a = _attrList[k].get();
  // Counted taps are told apart by button and not by value, so two buttons that both carry 5 can
  // each be used once.
  bool counted = std::find(_clickedAttrList.begin(), _clickedAttrList.end(), a) != _clickedAttrList.end();
  if (!isAllowRepeat && counted) return;
  _clickedAttrList.push_back(a);
  int n = static_cast<int>(_clickedAttrList.size());
  PlaceNumFlag(gameObject(), _numFlagTemplate, btnList[k].get(), n, _nums);
  int sum = 0;
  for (auto& c : _clickedAttrList)
    if (c) sum += c->flag;
  bool win = false, error = false;
  // A positive maxClickCount judges once, at that tap, and any other sum is an error. Otherwise
  // each tap is judged: for a target of 10, taps of 4 and 3 leave the attempt open, a further 3
  // wins and a further 5 fails with 12.
  if (maxClickCount > 0) {
    // The conditional picks which of the two flags is set to true.
    if (n == maxClickCount) (sum == tragetSum ? win : error) = true;
  } else {
    win = sum == tragetSum;
    error = sum > tragetSum;
  }
  if (win) {
    Completion({});
  } else if (error) {
    ShowError({});
    Refresh();
  }
}

void SumClickLevel::Refresh() {
  LevelBasePage::Refresh();
  _clickedAttrList.clear();
  DestroyAll(_nums);
}

// ---- CorrectErrorButtonsLevel ----

void CorrectErrorButtonsLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("allButton", allButton);
  v("correctButton", correctButton);
  v("correctButtons", correctButtons);
}

void CorrectErrorButtonsLevel::Start() {
  LevelBasePage::Start();
  auto add = [this](const Ref<Button>& b) {
    // Right buttons are merged in before listeners are attached, and one already listed is
    // skipped, so it does not report the same tap twice.
    if (b && std::find(allButton.begin(), allButton.end(), b) == allButton.end()) allButton.push_back(b);
  };
  add(correctButton);
  for (auto& b : correctButtons) add(b);
  for (auto& b : allButton)
    if (Button* btn = b.get()) btn->onClick.AddListener(Callback<>([this, btn] { OnTap(btn); }));
}

void CorrectErrorButtonsLevel::OnTap(Button* b) {
  // A button is right if it is the single correctButton or one of correctButtons; any other listed
  // button is a wrong choice.
  bool right = (correctButton && correctButton.get() == b) ||
               std::find(correctButtons.begin(), correctButtons.end(), Ref<Button>(b)) != correctButtons.end();
  if (right) CompletionWithMousePosition();
  else ShowErrorWithMousePosition(false);
}
