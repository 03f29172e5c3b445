// The tip popup's three events (shown, a tip spent or earned, closed) for a level that reacts to
// them itself, e.g. to pause while the popup is open. The level has OnTipsDialogShow(),
// OnTipNumModify(int) and OnTipsDialogClose(); call with true when enabled, false when disabled.
#pragma once

#include "game/app/EventCenter.h"

template <class Level>
void ListenToTipEvents(Level* level, bool listen) {
  if (listen) {
    EventCenter::AddListener(UtilsEventType::OnTipsDialogShow, level, &Level::OnTipsDialogShow);
    EventCenter::AddListener(UtilsEventType::OnTipNumModify, level, &Level::OnTipNumModify);
    EventCenter::AddListener(UtilsEventType::OnTipsDialogClose, level, &Level::OnTipsDialogClose);
    return;
  }
  // The table may have been cleared under a live level (tests); a missing entry has nothing to remove.
  if (EventCenter::HasEntry(UtilsEventType::OnTipsDialogShow))
    EventCenter::RemoveListener(UtilsEventType::OnTipsDialogShow, level, &Level::OnTipsDialogShow);
  if (EventCenter::HasEntry(UtilsEventType::OnTipNumModify))
    EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, level, &Level::OnTipNumModify);
  if (EventCenter::HasEntry(UtilsEventType::OnTipsDialogClose))
    EventCenter::RemoveListener(UtilsEventType::OnTipsDialogClose, level, &Level::OnTipsDialogClose);
}
