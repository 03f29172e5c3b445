// The popups of the hint economy (tip, get-tips, skip), the finish popups and the Christmas invitation.
#pragma once

#include <string>

#include "game/ui/PopUpManager.h"

namespace zn {
class Button;
class Image;
class Text;
class ContentSizeFitter;
class ParticleSystem;
}  // namespace zn

// Shows the current level's hint text, and a hint picture for the levels that have one.
class TipsPopUp : public BasePopUp {
  ZN_COMPONENT(TipsPopUp, BasePopUp)
 public:
  zn::Ref<zn::Image> tipImage;
  zn::Ref<zn::Text> tipText;
  zn::Ref<zn::Button> okButton;
  zn::Ref<zn::ContentSizeFitter> sizeFitter;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<TipsPopUp>& r);
  void Awake() override;
  void SetLevel(int level);
  void Hide() override;

 private:
  zn::Routine RefreshLayout();
};

// Offers one tip for a rewarded video when the player asks for a hint with none left.
class GetTipsPopUp : public BasePopUp {
  ZN_COMPONENT(GetTipsPopUp, BasePopUp)
 public:
  static constexpr float kNativeMarginY = 160;
  zn::Ref<zn::Button> _receive;
  zn::Ref<zn::Button> storeBtn;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<GetTipsPopUp>& r);
  float marginY() const override;
  void Awake() override;
  void OnEnable() override;
  void Receive();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void Hide() override;
  void ClickBack() override;
};

// Offers one tip for a rewarded video when the player asks to skip with fewer than two tips.
class SkipTipsPopUp : public BasePopUp {
  ZN_COMPONENT(SkipTipsPopUp, BasePopUp)
 public:
  zn::Ref<zn::Button> _receive;
  zn::Ref<zn::Button> storeBtn;
  static constexpr int kSkipCost = 2;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<SkipTipsPopUp>& r);
  void Awake() override;
  void OnEnable() override;
  void LanguageSwitch() override;
  // What a skip costs, what the player has, and what the video gives: "A skip costs 2 hints, and
  // you have 1 hint." over "Watch a video: +1 hint".
  static std::string CostLine(int tipsHeld);
  void Receive();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void ClickBack() override;
};

// After a win: the completion text, a plain next button and a reward button (next + rewarded video
// worth one tip). The two buttons swap places at every opening.
class FinishPopUp : public BasePopUp {
  ZN_COMPONENT(FinishPopUp, BasePopUp)
 public:
  int _level = 0;
  zn::Ref<zn::Button> receiveBtn;
  zn::Ref<zn::GameObject> receiveObject;
  zn::Ref<zn::Button> nextBtn;
  zn::Ref<zn::ParticleSystem> particle;
  zn::Ref<zn::Image> nextBtnImage;
  zn::Ref<zn::Text> finishText;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<FinishPopUp>& r);
  void Awake() override;
  void OnEnable() override;
  void SetLevel(int value, bool showNativeAD);
  void SetLevel(int value);
  void Hide() override;
  void Next();
  void Reward();
  void CompleteMethod(bool completed, const std::string& advertiser);
};

// A plain notice with one button: every level is finished.
class FinishAllLevelPopUp : public BasePopUp {
  ZN_COMPONENT(FinishAllLevelPopUp, BasePopUp)
 public:
  zn::Ref<zn::Button> btn;
  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};

// The Christmas invitation: its button opens the Christmas level select.
class ChristPopUp : public BasePopUp {
  ZN_COMPONENT(ChristPopUp, BasePopUp)
 public:
  static constexpr const char* kChristmasSelectClass = "LevelSelectChristmasController";
  zn::Ref<zn::Button> btn;
  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void OpenChristmasSelect();
  // Activates the Christmas level select when that screen exists in this build; false otherwise.
  static bool ShowChristmasSelect();
};
