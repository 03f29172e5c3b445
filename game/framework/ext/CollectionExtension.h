// Collection helpers: random picks and reorderings that levels rely on, list, array and dictionary
// conveniences (visits, copies, emptiness). A collection passed by pointer may be absent (null):
// the visits then warn and do nothing. Warnings go through Log::W with the extension class as tag.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "game/framework/log/Log.h"

namespace ext_detail {
// Calls f(index, item) when it takes both, else f(item).
template <class F, class Item>
void CallIndexed(F& f, int index, Item&& item) {
  if constexpr (std::is_invocable_v<F&, int, Item&&>) f(index, std::forward<Item>(item));
  else f(std::forward<Item>(item));
}
}  // namespace ext_detail

// Emptiness of any sized collection (vector, array, string, map, set). Through a pointer a null
// collection counts as absent: Any is false and IsNullOrEmpty true. The other names are aliases.
class CollectionChecks {
 public:
  template <class C>
  static bool Any(const C& c) {
    if constexpr (std::is_pointer_v<C>) return c && Any(*c);
    else return !std::ranges::empty(c);
  }
  template <class C> static bool IsNotNullAndEmpty(const C& c) { return Any(c); }
  template <class C> static bool IsNullOrEmpty(const C& c) { return !Any(c); }
  template <class C> static bool IsNotEmptyAndNull(const C& c) { return Any(c); }
  template <class C> static bool IsEmptyOrNull(const C& c) { return !Any(c); }
};

class ListExtend {
 public:
  // Lists under two items come back as they are; otherwise source item i is inserted at a uniformly
  // random index in [0, i - 1] (0 for i = 0, 1): the first item always ends last.
  template <class T>
  static std::vector<T> RandomList(const std::vector<T>& sourceList) {
    if (sourceList.size() < 2) return sourceList;
    std::vector<T> out;
    out.reserve(sourceList.size());
    for (size_t i = 0; i < sourceList.size(); ++i) {
      int index = i < 2 ? 0 : zn::Random::Range(0, int(i));
      out.insert(out.begin() + index, sourceList[i]);
    }
    return out;
  }
};

class ListExtension : public CollectionChecks {
 public:
  // Visits each item as f(index, item) or f(item); a null list warns "List is null".
  template <std::ranges::random_access_range L, class F>
  static void ForEach(L&& self, F&& f) {
    for (size_t i = 0; i < std::ranges::size(self); ++i) ext_detail::CallIndexed(f, int(i), self[i]);
  }
  template <class L, class F>
    requires std::ranges::random_access_range<L&>
  static void ForEach(L* self, F&& f) {
    if (!self) {
      Log::W("ListExtension", "List is null");
      return;
    }
    ForEach(*self, f);
  }
  // A new list with the same items.
  template <class T>
  static std::vector<T> Copy(const std::vector<T>& self) { return self; }
  // `count` swaps of two uniformly drawn positions (-1: the list's length).
  template <class T>
  static void Shuffle(std::vector<T>& self, int count = -1) {
    if (self.empty()) return;
    if (count == -1) count = int(self.size());
    for (int i = 0; i < count; ++i) {
      int a = zn::Random::Range(0, int(self.size()));
      int b = zn::Random::Range(0, int(self.size()));
      std::swap(self[size_t(a)], self[size_t(b)]);
    }
  }
  template <class T>
  static std::optional<T> GetRandomItem(const std::vector<T>& self) {
    if (self.empty()) {
      Log::W("ListExtension", "List is null or empty");
      return std::nullopt;
    }
    return self[size_t(zn::Random::Range(0, int(self.size())))];
  }
  template <class T>
  static std::optional<T> GetRandomItem(const std::vector<T>& self, const std::function<bool(const T&)>& valid) {
    if (!valid) return GetRandomItem(self);
    std::vector<T> passing;
    for (auto& x : self)
      if (valid(x)) passing.push_back(x);
    if (passing.empty()) {
      Log::W("ListExtension", "List valid item or empty");
      return std::nullopt;
    }
    return passing[size_t(zn::Random::Range(0, int(passing.size())))];
  }
  // Distinct random indices: min(count, accepted items) of them.
  template <class T>
  static std::set<int> GetRandomItemIndex(const std::vector<T>& self, int count,
                                          const std::function<bool(const T&)>& isUsed = {}) {
    int accepted = 0;
    for (auto& x : self)
      if (!isUsed || isUsed(x)) ++accepted;
    int n = std::min(count, accepted);
    std::set<int> chosen;
    while (int(chosen.size()) < n) {
      int i = zn::Random::Range(0, int(self.size()));
      if (chosen.count(i) || (isUsed && !isUsed(self[size_t(i)]))) continue;
      chosen.insert(i);
    }
    return chosen;
  }
  template <class T>
  static std::vector<T>& Swap(std::vector<T>& self, int x, int y) {
    if (!self.empty() && x >= 0 && y >= 0 && x < int(self.size()) && y < int(self.size()))
      std::swap(self[size_t(x)], self[size_t(y)]);
    return self;
  }
  template <class T>
  static void KeepItemInIndex(std::vector<T>& self, const T& keepItem, int keepIndex) {
    if (keepIndex < 0 || keepIndex >= int(self.size())) return;
    auto it = std::find(self.begin(), self.end(), keepItem);
    if (it == self.end()) {
      Log::W("ListExtension", "KeepItemInIndex, this item:[{0}] not in IList", keepIndex);
      return;
    }
    int at = int(it - self.begin());
    if (at != keepIndex) Swap(self, at, keepIndex);
  }
  template <class T>
  static std::optional<T> RemoveFirst(std::vector<T>& self) {
    if (self.empty()) {
      Log::W("ListExtension", "List is empty");
      return std::nullopt;
    }
    T v = self.front();
    self.erase(self.begin());
    return v;
  }
  // Through a pointer an absent list warns "List is null".
  template <class T>
  static std::optional<T> RemoveFirst(std::vector<T>* self) {
    if (!self) {
      Log::W("ListExtension", "List is null");
      return std::nullopt;
    }
    return RemoveFirst(*self);
  }
  template <class T>
  static std::optional<T> RemoveLast(std::vector<T>* self) {
    if (!self) {
      Log::W("ListExtension", "List is null");
      return std::nullopt;
    }
    return RemoveLast(*self);
  }
  template <class T>
  static std::optional<T> RemoveLast(std::vector<T>& self) {
    if (self.empty()) {
      Log::W("ListExtension", "List is empty");
      return std::nullopt;
    }
    T v = self.back();
    self.pop_back();
    return v;
  }
  template <class T, class F>
  static void ForEachReverse(const std::vector<T>& self, F&& f) {
    for (size_t i = self.size(); i-- > 0;) {
      if constexpr (std::is_invocable_v<F, int, const T&>) f(int(i), self[i]);
      else f(self[i]);
    }
  }
  template <class T, class F>
  static void ForEachReverse(const std::vector<T>* self, F&& f) {
    if (!self) {
      Log::W("ListExtension", "List is null");
      return;
    }
    ForEachReverse(*self, f);
  }
};

// Any sequence: visit, copy into a list.
class IEnumerableExtension {
 public:
  // Visits each item; a null sequence warns "IEnumerable is null!".
  template <std::ranges::input_range R, class F>
  static void ForEach(R&& self, F&& f) {
    for (auto&& item : self) f(item);
  }
  template <class R, class F>
    requires std::ranges::input_range<R&>
  static void ForEach(R* self, F&& f) {
    if (!self) {
      Log::W("IEnumerableExtension", "IEnumerable is null!");
      return;
    }
    ForEach(*self, f);
  }
  // The items in a new list.
  template <std::ranges::input_range R>
  static std::vector<std::ranges::range_value_t<R>> Copy(const R& self) {
    return std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(self), std::ranges::end(self));
  }
};

// Arrays are vectors or std::arrays; a 2-D array is a vector of rows.
class ArrayExtension {
 public:
  // A 2-D array has items when any row has one.
  template <class C>
  static bool Any(const C& c) {
    if constexpr (std::is_pointer_v<C>) return c && Any(*c);
    else if constexpr (IsGrid<C>::value)
      return std::any_of(c.begin(), c.end(), [](const auto& row) { return !row.empty(); });
    else return !std::ranges::empty(c);
  }
  template <class C> static bool IsNotNullAndEmpty(const C& c) { return Any(c); }
  template <class C> static bool IsNullOrEmpty(const C& c) { return !Any(c); }
  template <class C> static bool IsNotEmptyAndNull(const C& c) { return Any(c); }
  template <class C> static bool IsEmptyOrNull(const C& c) { return !Any(c); }

  // 1-D: f(index, item) or f(item). 2-D: f(row, column, item) or f(item), row by row.
  // A null array warns "Array is null!".
  template <std::ranges::random_access_range A, class F>
  static void ForEach(A&& self, F&& f) {
    using Item = std::ranges::range_reference_t<A>;
    using Row = std::remove_cvref_t<Item>;
    if constexpr (std::ranges::random_access_range<Row> && !std::is_same_v<Row, std::string> &&
                  !std::is_invocable_v<F&, int, Item> && !std::is_invocable_v<F&, Item>) {
      for (size_t r = 0; r < std::ranges::size(self); ++r) {
        auto&& row = self[r];
        for (size_t c = 0; c < std::ranges::size(row); ++c) {
          if constexpr (std::is_invocable_v<F&, int, int, decltype(row[c])>) f(int(r), int(c), row[c]);
          else f(row[c]);
        }
      }
    } else {
      for (size_t i = 0; i < std::ranges::size(self); ++i) ext_detail::CallIndexed(f, int(i), self[i]);
    }
  }
  template <class A, class F>
    requires std::ranges::random_access_range<A&>
  static void ForEach(A* self, F&& f) {
    if (!self) {
      Log::W("ArrayExtension", "Array is null!");
      return;
    }
    ForEach(*self, f);
  }
  // A new array with the same items.
  template <class A>
    requires std::ranges::random_access_range<const A&>
  static A Copy(const A& self) { return self; }
  // A copy of [sourceIndex, sourceIndex + length) when it ends before the array's end; otherwise a
  // warning and the array itself.
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& self, int sourceIndex, int length) {
    if (sourceIndex >= 0 && length >= 0 && sourceIndex + length < int(self.size()))
      return std::vector<T>(self.begin() + sourceIndex, self.begin() + sourceIndex + length);
    Log::W("ArrayExtension", "SubArray Error");
    return self;
  }
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& self, int length) {
    return SubArray(self, 0, length);
  }

 private:
  template <class C> struct IsGrid : std::false_type {};
  template <class T> struct IsGrid<std::vector<std::vector<T>>> : std::true_type {};
};

class DictionaryExtension : public CollectionChecks {
 public:
  // Visits each pair as f(key, value); a null dictionary warns "Dictionary is null".
  template <class D, class F>
    requires requires(D& d) { d.begin()->first; d.begin()->second; }
  static void ForEach(D& self, F&& f) {
    for (auto& [k, v] : self) f(k, v);
  }
  template <class D, class F>
    requires requires(D& d) { d.begin()->first; d.begin()->second; }
  static void ForEach(D* self, F&& f) {
    if (!self) {
      Log::W("DictionaryExtension", "Dictionary is null");
      return;
    }
    ForEach(*self, f);
  }
  template <class K, class V>
  static void AddRange(std::map<K, V>* self, const std::map<K, V>* sourceDic, bool isOverride = false) {
    if (!self || !sourceDic || sourceDic->empty()) {
      Log::W("DictionaryExtension", "Dictionary is null");
      return;
    }
    for (auto& [k, v] : *sourceDic) {
      if (auto it = self->find(k); it != self->end()) {
        if (isOverride) it->second = v;
      } else {
        self->emplace(k, v);
      }
    }
  }
  // "{}" when empty; otherwise "{[k1, v1],[k2, v2]}".
  template <class K, class V>
  static std::string ToCustomString(const std::map<K, V>& self) {
    if (self.empty()) return "{}";
    std::ostringstream s;
    s << "{";
    bool first = true;
    for (auto& [k, v] : self) {
      if (!first) s << ",";
      first = false;
      s << "[" << k << ", " << v << "]";
    }
    s << "}";
    return s.str();
  }
};

// Absent texts first (two absent ones give -1), then shorter first, then ordinal.
struct StringLengthComparer {
  int Compare(const std::string* x, const std::string* y) const {
    if (!x) return -1;
    if (!y) return 1;
    if (x->size() != y->size()) return x->size() < y->size() ? -1 : 1;
    int c = x->compare(*y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
};
