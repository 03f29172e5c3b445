// The base of every level component: the level frame (title, question, background tap marks, input
// blocker), the win sequence and the wrong-answer count with its advert and hint rules. Subclasses
// report through Completion / CompletionWithMousePosition and ShowError / ShowErrorWithMousePosition.
//
// Services that live with the game screen, popups, HUD, sound, adverts and analytics are reached
// through LevelPageHooks, which the game screen installs; an empty hook does nothing.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {
class Text;
class Image;
}  // namespace zn
struct QuestionModel;
class LevelBasePage;

struct LevelPageHooks {
  // Configuration record of a level index (0-based) in the current mode; null when there is none.
  static inline std::function<const QuestionModel*(int index)> questionModel;
  // HUD marks at a point local to the level (success, error with vibration, tap).
  static inline std::function<void(LevelBasePage&, zn::Vec3 localPos)> showSuccessMark;
  static inline std::function<void(LevelBasePage&, zn::Vec3 localPos)> showErrorMark;
  static inline std::function<void(LevelBasePage&, zn::Vec3 localPos)> showTapMark;
  // Sounds: success, error, and stopping the one-shot player of the previous level.
  static inline std::function<void()> playSuccessSound;
  static inline std::function<void()> playErrorSound;
  static inline std::function<void()> stopOneShotSound;
  // Adverts: an interstitial straight from the mediation SDK, one through the ad manager, the banner.
  static inline std::function<void()> showSdkInterstitial;
  static inline std::function<void()> showManagerInterstitial;
  static inline std::function<void(bool show)> setBanner;
  // Game screen, notifications, Christmas invitation, finish popup.
  static inline std::function<void()> refreshChristButton;
  static inline std::function<void()> registerNotifications;
  static inline std::function<void(LevelBasePage&)> christmasInvitation;
  static inline std::function<void(int levelIndex, bool showNative)> showFinish;
  // Progress: the level reached is saved (the player's progress record).
  static inline std::function<void(int level)> saveLevel;
  // Analytics: an event with the level's parameters or its record (Part of the analytics catalogue).
  static inline std::function<void(LevelBasePage&, const std::string& event)> logLevelEvent;
  static inline std::function<void(LevelBasePage&)> levelStarted;
  static inline std::function<void(LevelBasePage&)> levelEnded;

  static void Clear();
};

class LevelBasePage : public zn::Component {
  ZN_COMPONENT(LevelBasePage, zn::Component)
 public:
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
};
