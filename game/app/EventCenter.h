// The process-wide synchronous event bus. Each event has one listener list whose signature (argument
// types) is fixed by its first listener; mismatches are raised as EventCenterError.
//   EventCenter::AddListener(UtilsEventType::OnTipNumModify, this, &ContentController::OnTipNumModify);
//   EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -1);
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/app/UtilsEventType.h"

class EventCenterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EventCenter {
 public:
  template <class... A>
  using CallBack = zn::Callback<A...>;

  template <class... A>
  static void AddListener(UtilsEventType utilsEventType, CallBack<A...> callBack) {
    ListenerList<A...>& list = OnListenerAdding<A...>(utilsEventType);
    list.callbacks.push_back(std::move(callBack));
  }
  // A method of a target object: equal to any other callback of the same target and method.
  template <class C, class... A>
  static void AddListener(UtilsEventType t, C* target, void (C::*method)(A...)) {
    AddListener<A...>(t, CallBack<A...>::Bind(target, method));
  }
  // A static operation: equal to any other callback of the same operation.
  template <class... A>
  static void AddListener(UtilsEventType t, void (*fn)(A...)) {
    AddListener<A...>(t, StaticCallBack(fn));
  }

  template <class... A>
  static void RemoveListener(UtilsEventType utilsEventType, const CallBack<A...>& callBack) {
    ListenerList<A...>& list = OnListenerRemoving<A...>(utilsEventType);
    auto& v = list.callbacks;
    for (size_t i = v.size(); i-- > 0;)
      if (v[i] == callBack) {
        v.erase(v.begin() + std::ptrdiff_t(i));
        break;
      }
    OnListenerRemoved(utilsEventType);
  }
  template <class C, class... A>
  static void RemoveListener(UtilsEventType t, C* target, void (C::*method)(A...)) {
    RemoveListener<A...>(t, CallBack<A...>::Bind(target, method));
  }
  template <class... A>
  static void RemoveListener(UtilsEventType t, void (*fn)(A...)) {
    RemoveListener<A...>(t, StaticCallBack(fn));
  }

  // Calls the listeners as the list stood when the broadcast began.
  template <class... A>
  static void Broadcast(UtilsEventType utilsEventType, A... args) {
    auto& table = Table();
    auto it = table.find(utilsEventType);
    if (it == table.end()) return;
    auto* list = dynamic_cast<ListenerList<A...>*>(it->second.get());
    if (!list) throw EventCenterError(BroadcastError(utilsEventType));
    std::vector<CallBack<A...>> snapshot = list->callbacks;
    for (auto& c : snapshot) c(args...);
  }

  // Listeners registered for an event (0 when it has no entry).
  static size_t ListenerCount(UtilsEventType utilsEventType);
  static bool HasEntry(UtilsEventType utilsEventType);
  // Drops every listener (tests; the game never clears the table).
  static void Clear();

  // Readable signature of a listener list, as written into the error texts ("void(int)").
  template <class... A>
  static std::string Signature();

 private:
  struct ListenerListBase {
    virtual ~ListenerListBase() = default;
    virtual bool Empty() const = 0;
    virtual size_t Count() const = 0;
    virtual std::string SignatureText() const = 0;
  };
  template <class... A>
  struct ListenerList final : ListenerListBase {
    std::vector<CallBack<A...>> callbacks;
    bool Empty() const override { return callbacks.empty(); }
    size_t Count() const override { return callbacks.size(); }
    std::string SignatureText() const override { return Signature<A...>(); }
  };
  using TableType = std::map<UtilsEventType, std::unique_ptr<ListenerListBase>>;
  static TableType& Table();

  template <class... A>
  static CallBack<A...> StaticCallBack(void (*fn)(A...)) {
    return CallBack<A...>::Keyed(reinterpret_cast<const void*>(fn), 0, fn);
  }

  template <class... A>
  static ListenerList<A...>& OnListenerAdding(UtilsEventType t) {
    auto& slot = Table()[t];
    if (!slot) slot = std::make_unique<ListenerList<A...>>();
    auto* list = dynamic_cast<ListenerList<A...>*>(slot.get());
    if (!list) {
      // Only a non-empty list can be of another signature: empty entries are removed.
      throw EventCenterError(AddingError(t, slot->SignatureText(), Signature<A...>()));
    }
    return *list;
  }
  template <class... A>
  static ListenerList<A...>& OnListenerRemoving(UtilsEventType t) {
    auto& table = Table();
    auto it = table.find(t);
    if (it == table.end()) throw EventCenterError(NoEntryError(t));
    if (it->second->Empty()) throw EventCenterError(EmptyListError(t));
    auto* list = dynamic_cast<ListenerList<A...>*>(it->second.get());
    if (!list) throw EventCenterError(RemovingTypeError(t, it->second->SignatureText(), Signature<A...>()));
    return *list;
  }
  static void OnListenerRemoved(UtilsEventType t);

  static std::string TypeText(const std::type_info& t);
  static std::string AddingError(UtilsEventType t, const std::string& current, const std::string& added);
  static std::string NoEntryError(UtilsEventType t);
  static std::string EmptyListError(UtilsEventType t);
  static std::string RemovingTypeError(UtilsEventType t, const std::string& current, const std::string& removed);
  static std::string BroadcastError(UtilsEventType t);
};

template <class... A>
std::string EventCenter::Signature() {
  std::string s = "void(";
  bool first = true;
  ((s += (first ? "" : ", ") + TypeText(typeid(A)), first = false), ...);
  return s + ")";
}
