// The five-day check-in board: today's tips, or double through a rewarded video, once a day.
#pragma once

#include <string>
#include <vector>

#include "game/app/BaseCanvas.h"

namespace zn {
class Button;
class Text;
}  // namespace zn

class QiaoDaoItem2 : public zn::Component {
  ZN_COMPONENT(QiaoDaoItem2, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  zn::Ref<zn::GameObject> okObject;
  zn::Ref<zn::Text> tipNumText;
  zn::Ref<zn::Text> dayText;
  zn::Ref<zn::GameObject> okImage;

  void SetDay(int day, int tipNum);
  // 0 claimed, 1 today (claimable), 2 to come.
  void SetType(int type);
  int type() const { return _type; }

 private:
  int _type = 2;
};

class QiaoDaoController : public BaseController {
  ZN_COMPONENT(QiaoDaoController, BaseController)
 public:
  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<QiaoDaoController>& r);
  uint8_t UpdateMask() const override { return 0; }

  std::vector<zn::Ref<QiaoDaoItem2>> items;
  zn::Ref<zn::Button> receiveButton;
  zn::Ref<zn::Button> receiveDoubleButton;
  zn::Ref<zn::GameObject> receiveDoubleObject;
  zn::Ref<zn::Text> receiveDoubleText;
  int tipNum = 2;

  void Awake() override;
  void OnEnable() override;
  void Init();
  void QiaoDao();
  void Receive();
  void ReceiveDouble();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void ClickBack() override;
  void LanguageSwitch() override;
  // Lets the screen registry open the board by itself while today's claim is open (done at start-up).
  static void InstallOpener();

 private:
  // A double claim waits for its video's completion; a second or unasked callback grants nothing.
  bool _doublePending = false;
  int _doubleTips = 0;
};
