/*
 * Turns a tip spent in the tip popup into one run of the level's help action. While the level is
 * enabled it listens to three popup events: a change of -1 in the tip number sets a flag, and the
 * closing of the popup runs the help action if the flag is set and then clears it. A popup closed
 * without a tip spent does nothing.
 */
#include "game/levels/christmas/ChristBaseLevel.h"

#include "game/app/EventCenter.h"

ZN_REGISTER(ChristBaseLevel)

void ChristBaseLevel::Fields(zn::FieldVisitor& v) {
  LevelBasePage::Fields(v);
  v("_isTipsUsed", _isTipsUsed);
}

void ChristBaseLevel::Methods(zn::MethodRegistrar<ChristBaseLevel>& r) {
  r.Add("OnTipsDialogShow", &ChristBaseLevel::OnTipsDialogShow)
      .Add("OnTipNumModify", &ChristBaseLevel::OnTipNumModify)
      .Add("OnTipsDialogClose", &ChristBaseLevel::OnTipsDialogClose)
      .Add("OnTipsDialogCloseWithTipsUsed", &ChristBaseLevel::OnTipsDialogCloseWithTipsUsed);
}

void ChristBaseLevel::OnEnable() {
  LevelBasePage::OnEnable();
  // A second enable without a disable in between must not register the handlers twice.
  if (_listening) return;
  EventCenter::AddListener(UtilsEventType::OnTipsDialogShow, this, &ChristBaseLevel::OnTipsDialogShow);
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, this, &ChristBaseLevel::OnTipNumModify);
  EventCenter::AddListener(UtilsEventType::OnTipsDialogClose, this, &ChristBaseLevel::OnTipsDialogClose);
  _listening = true;
}

void ChristBaseLevel::OnDisable() {
  LevelBasePage::OnDisable();
  if (!_listening) return;
  _listening = false;
  // The table may have been cleared under a live level (tests); a missing entry has nothing to remove.
  if (EventCenter::HasEntry(UtilsEventType::OnTipsDialogShow))
    EventCenter::RemoveListener(UtilsEventType::OnTipsDialogShow, this, &ChristBaseLevel::OnTipsDialogShow);
  if (EventCenter::HasEntry(UtilsEventType::OnTipNumModify))
    EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, this, &ChristBaseLevel::OnTipNumModify);
  if (EventCenter::HasEntry(UtilsEventType::OnTipsDialogClose))
    EventCenter::RemoveListener(UtilsEventType::OnTipsDialogClose, this, &ChristBaseLevel::OnTipsDialogClose);
}

void ChristBaseLevel::OnTipNumModify(int modifyNum) {
  // Just a change of exactly -1 counts as a spent tip; a gain such as +5 leaves the flag as it
  // was.
  if (modifyNum == -1) _isTipsUsed = true;
}

void ChristBaseLevel::OnTipsDialogClose() {
  if (!_isTipsUsed) return;
  // The flag is cleared after the action, so an override still reads it as true.
  OnTipsDialogCloseWithTipsUsed();
  _isTipsUsed = false;
}
