// Levels answered by tapping buttons: in non-decreasing order of hidden values, up to a target sum,
// or the one right button among wrong ones. Counted taps leave numbered markers.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}  // namespace zn

// A button's hidden value.
class Attr : public zn::Component {
  ZN_COMPONENT(Attr, zn::Component)
 public:
  int flag = 0;
  bool isInCorrectAsw = true;
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
};

// Where the marker of the n-th counted tap stands, relative to its button's position, for a button
// of size (w, h).
zn::Vec2 NumFlagOffset(int n, float w, float h);

class OrderClickLevel : public LevelBasePage {
  ZN_COMPONENT(OrderClickLevel, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> list;
  int maxClickCount = 0;
  std::vector<zn::Ref<Attr>> _flagList;
  std::vector<zn::Ref<zn::GameObject>> _nums;
  std::shared_ptr<zn::Template> _numFlagTemplate;
  std::vector<int> canRepeatNumber;
  std::vector<int> _clickNum;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<OrderClickLevel>& r);
  void Awake() override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);
};

class SumClickLevel : public LevelBasePage {
  ZN_COMPONENT(SumClickLevel, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btnList;
  int maxClickCount = -1;
  int tragetSum = 0;
  bool isAllowRepeat = false;
  std::vector<zn::Ref<Attr>> _attrList;
  std::vector<zn::Ref<Attr>> _clickedAttrList;
  std::shared_ptr<zn::Template> _numFlagTemplate;
  std::vector<zn::Ref<zn::GameObject>> _nums;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<SumClickLevel>& r);
  void Awake() override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);
};

class CorrectErrorButtonsLevel : public LevelBasePage {
  ZN_COMPONENT(CorrectErrorButtonsLevel, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> allButton;
  zn::Ref<zn::Button> correctButton;
  std::vector<zn::Ref<zn::Button>> correctButtons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;

 private:
  void OnTap(zn::Button* b);
};
