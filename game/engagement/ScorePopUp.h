// The rating popup: five stars; five open the store page, fewer open a feedback form whose comment
// is posted to the review server. The opener may pass an action to run when it closes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/PopUpManager.h"

namespace zn {
class Button;
class InputField;
class Sprite;
}  // namespace zn

class ScorePopUp : public BasePopUp, public IScorePopUp {
  ZN_COMPONENT(ScorePopUp, BasePopUp)
 public:
  std::function<void()> CloseAction;
  zn::Ref<zn::GameObject> _score;
  zn::Ref<zn::GameObject> _feedback;
  zn::Ref<zn::InputField> _inputField;
  zn::Ref<zn::Button> _okBtn;
  std::vector<zn::Ref<zn::Button>> stars;
  std::shared_ptr<zn::Sprite> normalStarSprite;
  std::shared_ptr<zn::Sprite> selStarSprite;
  int _star = -1;

  static constexpr const char* kName = "ScorePopUp";

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<ScorePopUp>& r);

  void Awake() override;
  void OnEnable() override;
  void ShowScore();
  void ShowFeedback() override;
  void Refresh();
  void Hide() override;
  void ClickStar(int i);
  void ClickOk();

  // The opener's arguments (PopUpManager.ShowScore).
  void SetCloseAction(std::function<void()> closeAction) override { CloseAction = std::move(closeAction); }
  void ShowScoreForm() override { ShowScore(); }


 private:
  zn::RoutineHandle feedbackRoutine_;
};
