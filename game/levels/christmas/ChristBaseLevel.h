// The base of the Christmas levels: a tip spent while the tip popup is open becomes a help action
// inside the level, run once when that popup closes.
#pragma once

#include "game/play/LevelBasePage.h"

class ChristBaseLevel : public LevelBasePage {
  ZN_COMPONENT(ChristBaseLevel, LevelBasePage)
 public:
  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<ChristBaseLevel>& r);

  bool _isTipsUsed = false;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnTipsDialogShow() {}
  virtual void OnTipNumModify(int modifyNum);
  virtual void OnTipsDialogClose();
  // The level's help action; Christmas levels override it.
  virtual void OnTipsDialogCloseWithTipsUsed() {}

 private:
  bool _listening = false;
};
