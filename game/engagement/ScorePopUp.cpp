/*
 * Runs a popup with two panels, a row of stars and a comment form. Awake wires the buttons,
 * OnEnable clears the last choice, and ClickStar either opens the store and closes or brings up
 * the form after a short delay. ClickOk sends the rating and text, then closes. The pending delay
 * is shared: ShowScore, Hide and a new star click each cancel it.
 */
#include "game/engagement/ScorePopUp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/engagement/RateUtil.h"

using namespace zn;

ZN_REGISTER(ScorePopUp)

void ScorePopUp::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("_score", _score);
  v("_feedback", _feedback);
  v("_inputField", _inputField);
  v("_okBtn", _okBtn);
  v("stars", stars);
  v("normalStarSprite", normalStarSprite);
  v("selStarSprite", selStarSprite);
  v("_star", _star);
}

void ScorePopUp::Methods(MethodRegistrar<ScorePopUp>& r) {
  r.Add("ShowScore", &ScorePopUp::ShowScore);
  r.Add("ShowFeedback", &ScorePopUp::ShowFeedback);
  r.Add("ClickStar", &ScorePopUp::ClickStar);
  r.Add("ClickOk", &ScorePopUp::ClickOk);
}

namespace {
// Null when the path or the component is missing, so callers test the result.
template <class T>
T* Part(GameObject* root, const char* path) {
  GameObject* g = root->Find(path);
  return g ? g->GetComponent<T>() : nullptr;
}
}  // namespace

void ScorePopUp::Awake() {
  BasePopUp::Awake();
  GameObject* go = gameObject();
  _score = go->Find("Content/Score");
  _feedback = go->Find("Content/Feedback");
  _inputField = Part<InputField>(go, "Content/Feedback/InputField");
  _okBtn = Part<Button>(go, "Content/Feedback/OK");
  if (_okBtn) _okBtn->onClick.AddListener(Callback<>::Bind(this, &ScorePopUp::ClickOk));
  if (_inputField)
    _inputField->onValueChanged.AddListener(Callback<const std::string&>([this](const std::string& text) {
      if (_okBtn) _okBtn->interactable = !text.empty();
    }));
  for (const char* path : {"Content/Feedback/Close", "Content/Score/Close"})
    if (auto* close = Part<Button>(go, path)) close->onClick.AddListener(Callback<>([this] { Hide(); }));
  // Stars are not looked up by path: the list must be filled before Awake, or they get no
  // listener.
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->onClick.AddListener(Callback<>([this, i] { ClickStar(int(i)); }));
}

void ScorePopUp::OnEnable() {
  BasePopUp::OnEnable();
  _star = -1;
  if (_inputField) _inputField->SetText("");
  if (_okBtn) _okBtn->interactable = false;
  Refresh();
}

void ScorePopUp::ShowScore() {
  // Otherwise a delayed ShowFeedback would swap the panels back.
  StopRoutine(feedbackRoutine_);
  if (_score) _score->SetActive(true);
  if (_feedback) _feedback->SetActive(false);
}

void ScorePopUp::ShowFeedback() {
  if (_score) _score->SetActive(false);
  if (_feedback) _feedback->SetActive(true);
}

void ScorePopUp::Refresh() {
  for (size_t i = 0; i < stars.size(); ++i) {
    auto* img = stars[i] ? stars[i]->GetComponent<Image>() : nullptr;
    if (img) img->SetSprite(int(i) < _star ? selStarSprite : normalStarSprite);
  }
}

void ScorePopUp::ClickStar(int i) {
  // Index 2 sets _star to 3, and Refresh then lights stars 0 to 2.
  _star = i + 1;
  Refresh();
  if (_star == 5) {
    RateUtil::RateGame();
    Hide();
    return;
  }
  // A second click within half a second restarts the wait, so the form follows the last choice.
  StopRoutine(feedbackRoutine_);
  feedbackRoutine_ = After([this] { ShowFeedback(); }, 0.5f);
}

void ScorePopUp::ClickOk() {
  RateUtil::Feedback(_star, _inputField ? _inputField->text() : std::string());
  Hide();
}

void ScorePopUp::Hide() {
  StopRoutine(feedbackRoutine_);
  BasePopUp::Hide();
  // Taken out first: the action may open this popup again and set a new one.
  auto action = std::move(CloseAction);
  // A moved-from std::function has an unspecified value; clearing it keeps the action from running
  // twice.
  CloseAction = nullptr;
  if (action) action();
}
