// The base of every level component: the level frame (title, question, background tap marks, input
// blocker), the win sequence and the wrong-answer count with its advert and hint rules. Subclasses
// report through Completion / CompletionWithMousePosition and ShowError / ShowErrorWithMousePosition.
//
// The frame calls the game's services directly (HUD marks, sound, adverts, progress, analytics, the
// finish popup). A hook of LevelPageHooks, when set, takes the place of that one service (tests that
// watch a level in isolation).
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/services/analytics/AnalyticsUtil.h"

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

  AnalyticsLevelModel levelAnalytics;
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
  // {"level": levelIndex}, the parameters of the per-action analytics events.
  AnalyticsUtil::Params levelParam() const;
  int errorCount() const { return _errorCount; }

  // Analytics operations: set the flag of the same name and log the event with levelParam.
  void Click_menu();
  void Click_levels();
  void Click_refresh();
  void Click_skip();
  void Click_tips();
  void Ad_use_tips();
  void Ad_use_skip();
  void Ad_tips_show();
  void Ad_tips_finish();
  void Ad_tips_close();
  void Ad_tips_skip_show();
  void Ad_tips_skip_close();
  void Ad_tips_finish_show();
  void Ad_tips_finish_close();
  void Ad_tips_skip_finish();
  void Ad_tips_skip_skip();
  void Ad_tips_finish_finish();
  void Ad_tips_finish_skip();
  void Ad_tips_skip();

  // The Christmas invitation rule: during the season (1 December to 6 January), at most once a day.
  // Reads and writes "ShowChristTimeKey" / "ShowChristFirstTimeKey"; true when the popup is due today.
  static constexpr const char* kShowChristTimeKey = "ShowChristTimeKey";
  static constexpr const char* kShowChristFirstTimeKey = "ShowChristFirstTimeKey";
  static bool ChristInvitationDue(int year, int month, int day);
  static bool InChristmasSeason(int month, int day) { return month == 12 || (month == 1 && day <= 6); }
  // Today's local date as year, month, day (tests set it).
  static inline std::function<std::array<int, 3>()> today;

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
  void LogFlag(const char* name);
  void ChristmasInvitation();
  std::string templateName_;
  bool left_ = false;
};
