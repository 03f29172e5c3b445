/*
 * Holds the part of the event bus that needs no templates: the one listener table, its upkeep and
 * the error texts. The templates in the header fetch the table, check signatures and change or
 * call the lists, and a removal ends here by dropping a list that has become empty. Dropping it
 * frees the event to take a new signature from its next first listener.
 */
#include "game/app/EventCenter.h"

#include <string>

#include "game/framework/ext/StringExtension.h"
#include "game/framework/ext/TypeExtension.h"

const char* ToString(UtilsEventType type) {
  switch (type) {
    case UtilsEventType::LanguageSwitch: return "LanguageSwitch";
    case UtilsEventType::NextLevel: return "NextLevel";
    case UtilsEventType::BgSoundSwitch: return "BgSoundSwitch";
    case UtilsEventType::OnTipsDialogShow: return "OnTipsDialogShow";
    case UtilsEventType::OnTipsDialogClose: return "OnTipsDialogClose";
    case UtilsEventType::OnTipNumModify: return "OnTipNumModify";
    case UtilsEventType::OnQuestionMutiError: return "OnQuestionMutiError";
  }
  // Reached for a value outside the enumerators; Name then falls back to the number, so 99 is
  // written as "99".
  return nullptr;
}

namespace {
std::string Name(UtilsEventType t) {
  const char* n = ToString(t);
  return n ? n : std::to_string(static_cast<int32_t>(t));
}
}  // namespace

EventCenter::TableType& EventCenter::Table() {
  // Built on the first call, so listeners can be added during static initialisation, whatever the
  // order of the source files.
  static TableType table;
  return table;
}

void EventCenter::OnListenerRemoved(UtilsEventType t) {
  auto& table = Table();
  auto it = table.find(t);
  // Erasing destroys the list, so RemoveListener must not touch its reference after this call.
  if (it != table.end() && it->second->Empty()) table.erase(it);
}

size_t EventCenter::ListenerCount(UtilsEventType t) {
  // Uses find because operator[] would insert an entry with a null list, which HasEntry would then
  // report.
  auto it = Table().find(t);
  return it == Table().end() ? 0 : it->second->Count();
}

bool EventCenter::HasEntry(UtilsEventType t) { return Table().count(t) != 0; }

void EventCenter::Clear() { Table().clear(); }

std::string EventCenter::TypeText(const std::type_info& t) { return TypeExtension::ReadableName(t); }

std::string EventCenter::AddingError(UtilsEventType t, const std::string& current, const std::string& added) {
  // Says that a listener of signature {2} was added to event {0}, whose list has signature {1},
  // such as void() against void(int).
  return StringExtension::Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                                 Name(t), current, added);
}
std::string EventCenter::NoEntryError(UtilsEventType t) {
  return StringExtension::Format("移除监听错误：没有事件码{0}", Name(t));
}
std::string EventCenter::EmptyListError(UtilsEventType t) {
  return StringExtension::Format("移除监听错误：事件{0}没有对应的委托", Name(t));
}
std::string EventCenter::RemovingTypeError(UtilsEventType t, const std::string& current, const std::string& removed) {
  return StringExtension::Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                                 Name(t), current, removed);
}
std::string EventCenter::BroadcastError(UtilsEventType t) {
  // Raised when the argument types differ from the list's; no conversion is tried, so broadcasting
  // 1.0f to an int list ends here.
  return StringExtension::Format("广播事件错误：事件{0}对应委托具有不同的类型", Name(t));
}
