// The base of every level component: the level frame (title, question, background tap marks, input
// blocker), the win sequence and the wrong-answer count with its advert and hint rules. Subclasses
// report through Completion / CompletionWithMousePosition and ShowError / ShowErrorWithMousePosition.
//
// A level sees the frame and its reporting only. What the frame asks of the game (marks, sounds,
// adverts, progress, the finish popup, analytics) goes through LevelServices (game/play/LevelServices.h);
// the analytics flags are LevelAnalytics (analytics()), the Christmas invitation rule
// ChristmasInvitationRule.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {
class Text;
class Image;
}  // namespace zn
class LevelAnalytics;

class LevelBasePage : public zn::Component {
  ZN_COMPONENT(LevelBasePage, zn::Component)
 public:
  LevelBasePage();
  ~LevelBasePage() override;

  static inline zn::Ref<LevelBasePage> Instance;

  int levelIndex = 0;
  zn::Ref<zn::Text> levelTitleText;
  zn::Ref<zn::Text> levelQuestionText;
  zn::Ref<zn::Image> contentBGImg;
  zn::Ref<zn::RectTransform> rectTransform;
  zn::Ref<zn::GameObject> preventClickGo;
  float animTime = 0.7f;
  bool isLevelComplete = false;
  float delayComplete = 0.5f;
  std::set<std::string> hideBanners{"011", "043", "067", "075", "105", "159", "160",
                                    "210", "214", "215", "219", "225", "262"};
  int _errorCount = 0;
  bool showNativeADWhenFinish = true;
  static constexpr unsigned MaxErrorCount = 5;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<LevelBasePage>& r);
  uint8_t UpdateMask() const override { return 0; }

  const std::string& templateName() const { return templateName_; }
  int errorCount() const { return _errorCount; }
  // The level's analytics record and flags (the game screen and popups set them).
  LevelAnalytics& analytics();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void LanguageSwitch();
  virtual void Refresh();
  virtual void OnCompletion() {}

  void InitLevel(int level);
  void Completion(zn::Vec3 localPos);
  void CompletionWithMousePosition();
  void ShowError(zn::Vec3 localPos);
  void ShowErrorWithMousePosition(bool muti);
  void ShowSuccess(zn::Vec3 localPos);
  void ShowSuccessWithMousePosition();
  void ShowTap();
  void SetEnableClick(bool enable);
  void RefreshBanner();
  // Leaving: the game screen calls it right before it destroys the level.
  void Destroy();

 protected:
  // The pointer (or a touch) converted into the level's rectangle; false when it cannot be projected.
  bool PointerToLocal(zn::Vec2 screen, zn::Vec3& local) const;

 private:
  void FinishSequence();
  std::string templateName_;
  bool left_ = false;
  std::unique_ptr<LevelAnalytics> analytics_;
};
