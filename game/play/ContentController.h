// The game screen: the menu bar (restart, menu, level select, tip counter and tip button, skip,
// Christmas button) and exactly one level at a time. It is the only place where the tip counter
// changes, and it runs the tip button's two hint animations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/app/BaseCanvas.h"
#include "game/play/LevelWarmer.h"

namespace zn {
class Button;
class Template;
class Text;
class TweenAnimation;
}  // namespace zn
class LevelBasePage;

class ContentController : public BaseController {
  ZN_COMPONENT(ContentController, BaseController)
 public:
  static inline zn::Ref<ContentController> Instance;
  static constexpr const char* kEmptyLevel = "Main/EmptyLevel";
  static constexpr float kShakeDelay = 4;

  zn::Ref<LevelBasePage> currentLevelPage;
  int levelIndex = 0;
  zn::Ref<zn::Text> _tipNum;
  zn::Ref<zn::Text> _strengthNum;
  std::shared_ptr<zn::Template> menuTemplate;
  zn::Ref<zn::Button> _skip;
  zn::Ref<zn::TweenAnimation> _watchADTipsAnim;
  zn::Ref<zn::Button> _christButton;
  zn::Ref<zn::GameObject> _christDotObject;
  zn::Ref<zn::GameObject> _skip_ad, _skip_ad_hide;
  zn::Ref<zn::Transform> tipTrans;
  std::vector<std::string> NotNeedTipAniLevels{"090", "166", "168"};
  zn::Tween tipTween;
  float refreshLevelTimeStamp = 0;

  zn::Transform* mTipLightTrans() const { return tipTrans.get(); }

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<ContentController>& r);
  bool autoShow() const override { return false; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void ShowLevel();
  void RefreshChristButton();
  void Refresh();
  void Menu();
  void Select();
  void TipNum();
  void Skip();
  void TipNumModify(int count);
  void mShowLevelCall();
  void OnQuestionMutiError();

  // The level object for level i (its template, "Main/EmptyLevel" when missing), under "Content".
  zn::GameObject* GetLevel(int i);
  // "Levels/Level" + group + "/" + name, or "ActivityLevels/Christ/" + name in the Christmas mode.
  static std::string LevelPath(const std::string& name, bool christmas);
  void ShowInterstitialAD(int levelIndex);
  void notifyUseTip(const std::string& levelName);
  void resetTipTween();
  // The Init routine has built the menu bar and shown the first level.
  bool initialised() const { return initialised_; }
  void LateUpdate() override;
  // The level that follows the one on screen (the first after the last), and its warming.
  int NextLevelIndex() const;
  const LevelWarmer& warmer() const { return warmer_; }
  // Levels built so far, and how many of them had been warmed completely beforehand.
  int levelsBuilt() const { return levelsBuilt_; }
  int warmLevelsBuilt() const { return warmLevelsBuilt_; }
  // A finger, button, key or typed text this frame.
  static bool PlayerActing();
  // Whether idle frames prepare the next level (on for players; off only to compare with cold visits).
  static inline bool warmNextLevel = true;

 private:
  zn::Routine InitRoutine();
  zn::Routine shakeTip();
  void ShowTipText();
  void PrepareNextLevel();
  bool initialised_ = false;
  bool listening_ = false;
  LevelWarmer warmer_;
  int levelsBuilt_ = 0, warmLevelsBuilt_ = 0;
};

// Connects the shell's readiness checks and analytics sink to the advert manager and analytics (once).
void InstallPlayServices();
