// Christmas level 4: catch five candies and no droppings. After the start button an item drops every
// second from a random point; the player drags the catcher sideways. A dropping restarts the level
// with an error. The game pauses while the tip popup is open; each spent tip makes candies likelier.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/play/LevelBasePage.h"

class Christ004Tap;
class Itemmove;

class Christ004 : public LevelBasePage {
  ZN_COMPONENT(Christ004, LevelBasePage)
 public:
  float leftEdge = -300, rightEdge = 300;
  float refreshDuration = 1;
  zn::Ref<Christ004Tap> mTap;
  zn::Ref<zn::RectTransform> tapRect;
  zn::Ref<zn::Transform> mGiftItem;
  zn::Ref<zn::Transform> mShitItem;
  zn::Ref<zn::GameObject> mStartBtn;
  int needGetGiftNum = 5;
  int curGetNum = 0;
  int GiftDropWeight = 1;
  bool isShowTip = false;
  bool IsGameIng = false;
  float ShowTipTimeStamp = 0;
  float TimeStamp = 0;
  std::vector<zn::Ref<Itemmove>> tweeners;
  std::vector<zn::Ref<zn::GameObject>> items;

  static constexpr const char* kCatchKey = "christ_004_catch";
  static constexpr int kQuestionOrder = 5;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ004>& r);
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Refresh() override;
  void LanguageSwitch() override;

  void ClickStart();
  void Drop();
  void OnGetGift(zn::GameObject* gift);
  void OnTriggerShit(zn::GameObject* shit);
  void OnTipsDialogShow();
  void OnTipNumModify(int modifyNum);
  void OnTipsDialogClose();

  // The drops draw from a stream of their own, seeded from the game's generator at each start, so
  // a run replays the same for the same seed whatever else draws random numbers meanwhile.
  int DrawWeight();  // uniform in [0, GiftDropWeight]
  float DrawX();     // uniform in [leftEdge, rightEdge]

 private:
  void ShowCounter();
  void SetItemsActive(bool falling);
  void ClearItems();
  void OnItemDone(Itemmove* item);
  uint64_t Next();
  uint64_t dropState_ = 0;
  bool listening_ = false;
};

// The catcher: its trigger area tells candies from droppings by their object names.
class Christ004Tap : public zn::Component {
  ZN_COMPONENT(Christ004Tap, zn::Component)
 public:
  std::function<void(zn::GameObject*)> OnGetGift;
  std::function<void(zn::GameObject*)> OnTriggerShit;
  std::string giftName = "gift";
  std::string shitName = "shit";

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void OnTriggerEnter2D(zn::Collider2D* other) override;
};

// A falling item: down by `speed` every fixed step while active, done below `Target`.
class Itemmove : public zn::Component {
  ZN_COMPONENT(Itemmove, zn::Component)
 public:
  std::function<void(Itemmove*)> onComplete;
  float speed = 2;
  float Target = -2000;
  zn::Ref<zn::RectTransform> sefRect;
  bool active = true;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Itemmove>& r);
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Start() override;
  void FixedUpdate() override;
  void Pause() { active = false; }
  void Play() { active = true; }
};
