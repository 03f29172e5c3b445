// For levels that follow the tip popup themselves (to pause while it is open) instead of deriving
// from ChristBaseLevel: the three tip events go to the level's own OnTipsDialogShow(),
// OnTipNumModify(int) and OnTipsDialogClose() from its enable step to its disable step.
#pragma once

#include "game/app/EventCenter.h"

template <class L>
void AddTipListeners(L* level) {
  EventCenter::AddListener(UtilsEventType::OnTipsDialogShow, level, &L::OnTipsDialogShow);
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, level, &L::OnTipNumModify);
  EventCenter::AddListener(UtilsEventType::OnTipsDialogClose, level, &L::OnTipsDialogClose);
}

template <class L>
void RemoveTipListeners(L* level) {
  // The table may have been cleared under a live level (tests); a missing entry has nothing to remove.
  if (EventCenter::HasEntry(UtilsEventType::OnTipsDialogShow))
    EventCenter::RemoveListener(UtilsEventType::OnTipsDialogShow, level, &L::OnTipsDialogShow);
  if (EventCenter::HasEntry(UtilsEventType::OnTipNumModify))
    EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, level, &L::OnTipNumModify);
  if (EventCenter::HasEntry(UtilsEventType::OnTipsDialogClose))
    EventCenter::RemoveListener(UtilsEventType::OnTipsDialogClose, level, &L::OnTipsDialogClose);
}
