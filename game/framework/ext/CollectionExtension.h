// Collection helpers: random picks and reorderings that levels rely on, list, array and dictionary
// conveniences. Warnings go through Log::W with the extension class as tag.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/framework/log/Log.h"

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

class ListExtension {
 public:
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
};

class ArrayExtension {
 public:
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
};

class DictionaryExtension {
 public:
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
