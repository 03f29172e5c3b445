/*
 * Turns analytics calls into SDK application events and writes a readable log line for them. The
 * Log overloads build a parameter list and a text and pass both to Send, the single place here
 * that calls the SDK and stops its exceptions. AnalyticsLevelModel collects flags for one level
 * and flattens them into the same parameter type through one name table. RetainedAnalytics keeps
 * the first-launch time in the preferences and logs a day number counted from it.
 */
#include "game/services/analytics/AnalyticsUtil.h"

#include <chrono>
#include <exception>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "game/data/UserModel.h"
#include "game/framework/log/UtilsLog.h"

namespace {
std::string ValueText(const zn::EventValue& v) { return zn::EventValueText(v); }
}  // namespace

std::string AnalyticsUtil::ToCustomString(const Params& map) {
  if (map.empty()) return "{}";
  std::string s = "{";
  bool first = true;
  for (auto& [k, v] : map) {
    if (!first) s += ",";
    first = false;
    s += "[" + k + ", " + ValueText(v) + "]";
  }
  return s + "}";
}

// A null map means an event without parameters. The debug line is written after the SDK call, so
// an event that throws leaves an error line in its place.
void AnalyticsUtil::Send(const std::string& name, const Params* map, const std::string& debugLine) {
  try {
    static const Params none;
    zn::SocialSdk::Get().LogAppEvent(name, map ? *map : none);
    UtilsLog::Log(debugLine);
  } catch (const std::exception& e) {
    UtilsLog::LogError("[AnalyticsUtil]:error:" + std::string(e.what()));
  } catch (...) {
    UtilsLog::LogError("[AnalyticsUtil]:error:unknown");
  }
}

void AnalyticsUtil::Log(const std::string& name) { Send(name, nullptr, "[AnalyticsUtil]:name:" + name); }

void AnalyticsUtil::Log(const std::string& name, const std::string& key) {
  Params p{{key, -1}};
  Send(name, &p, "[AnalyticsUtil]:name:" + name + ",key:" + key);
}

void AnalyticsUtil::Log(const std::string& name, const std::string& key, int value) {
  Params p{{key, value}};
  Send(name, &p, "[AnalyticsUtil]:name:" + name + ",key:" + key + ",value:" + ValueText(value));
}
void AnalyticsUtil::Log(const std::string& name, const std::string& key, int64_t value) {
  Params p{{key, value}};
  Send(name, &p, "[AnalyticsUtil]:name:" + name + ",key:" + key + ",value:" + ValueText(value));
}
void AnalyticsUtil::Log(const std::string& name, const std::string& key, double value) {
  Params p{{key, value}};
  Send(name, &p, "[AnalyticsUtil]:name:" + name + ",key:" + key + ",value:" + ValueText(value));
}
void AnalyticsUtil::Log(const std::string& name, const std::string& key, const std::string& value) {
  Params p{{key, value}};
  Send(name, &p, "[AnalyticsUtil]:name:" + name + ",key:" + key + ",value:" + value);
}

void AnalyticsUtil::Log(const std::string& name, std::initializer_list<std::pair<std::string, Value>> pairs) {
  Params p;
  std::set<std::string> seen;
  for (auto& kv : pairs) {
    // The check runs before anything is sent, so a repeat at the third pair drops the first two as
    // well.
    if (!seen.insert(kv.first).second) {
      UtilsLog::LogError("[AnalyticsUtil]:error:An item with the same key has already been added. Key: " + kv.first);
      return;
    }
    p.push_back(kv);
  }
  Send(name, &p, "[AnalyticsUtil]:name:" + name + ",dic:" + ToCustomString(p));
}

void AnalyticsUtil::Log(const std::string& name, const Params& map) {
  Send(name, &map, "[AnalyticsUtil]:name:" + name + ",dic:" + ToCustomString(map));
}

// ---- AnalyticsLevelModel ----

namespace {
// Pairs a flag's analytics name with a pointer to the member, so one table serves both writing the
// flags out and finding one by name.
struct FlagName {
  const char* name;
  bool AnalyticsLevelModel::*flag;
};
// The order here is the order in which ToDict emits the flags. A flag added to the model must also
// get a row, or it is neither sent nor found by Flag.
constexpr FlagName kFlags[] = {
    {"click_menu", &AnalyticsLevelModel::click_menu},
    {"click_levels", &AnalyticsLevelModel::click_levels},
    {"click_refresh", &AnalyticsLevelModel::click_refresh},
    {"click_skip", &AnalyticsLevelModel::click_skip},
    {"click_tips", &AnalyticsLevelModel::click_tips},
    {"ad_tips_skip_show", &AnalyticsLevelModel::ad_tips_skip_show},
    {"ad_tips_skip_finish", &AnalyticsLevelModel::ad_tips_skip_finish},
    {"ad_tips_skip_skip", &AnalyticsLevelModel::ad_tips_skip_skip},
    {"ad_tips_skip_close", &AnalyticsLevelModel::ad_tips_skip_close},
    {"ad_tips_show", &AnalyticsLevelModel::ad_tips_show},
    {"ad_tips_finish", &AnalyticsLevelModel::ad_tips_finish},
    {"ad_tips_skip", &AnalyticsLevelModel::ad_tips_skip},
    {"ad_tips_close", &AnalyticsLevelModel::ad_tips_close},
    {"ad_tips_finish_show", &AnalyticsLevelModel::ad_tips_finish_show},
    {"ad_tips_finish_finish", &AnalyticsLevelModel::ad_tips_finish_finish},
    {"ad_tips_finish_skip", &AnalyticsLevelModel::ad_tips_finish_skip},
    {"ad_tips_finish_close", &AnalyticsLevelModel::ad_tips_finish_close},
    {"ad_use_tips", &AnalyticsLevelModel::ad_use_tips},
    {"ad_use_skip", &AnalyticsLevelModel::ad_use_skip},
};
}  // namespace

AnalyticsLevelModel::Params AnalyticsLevelModel::ToDict() const {
  Params p;
  p.reserve(std::size(kFlags) + 2);
  p.emplace_back("duration", float(end_time - start_time));
  for (auto& f : kFlags) p.emplace_back(f.name, this->*f.flag ? 1 : 0);
  p.emplace_back("tipsCount", UserModel::Get()->keyCount);
  return p;
}

// The pointer leads into this model, so the caller can set the flag through it, but only as long
// as the model lives.
bool* AnalyticsLevelModel::Flag(const std::string& name) {
  for (auto& f : kFlags)
    if (name == f.name) return &(this->*f.flag);
  return nullptr;
}

// ---- RetainedAnalytics ----

int64_t RetainedAnalytics::CurrentTimeStamp() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t RetainedAnalytics::SaveFirstTimeStamp() { return SaveFirstTimeStamp(CurrentTimeStamp()); }

int64_t RetainedAnalytics::SaveFirstTimeStamp(int64_t now) {
  int64_t stored = zn::Prefs::GetInt64(kFirstOpenKey, 0);
  // Zero doubles as the mark for nothing stored, so the time is written on the first call and
  // later calls return that same value.
  if (stored == 0) {
    stored = now;
    zn::Prefs::SetInt64(kFirstOpenKey, stored);
  }
  return stored;
}

void RetainedAnalytics::Analytics() { Analytics(CurrentTimeStamp()); }

void RetainedAnalytics::Analytics(int64_t now) {
  int64_t first = SaveFirstTimeStamp(now);
  // Whole 24-hour spans since the first launch, not calendar days: 90000 seconds later gives 90000
  // / 86400 = 1, plus 1, so day 2. On the first launch the time has just been stored, the
  // difference is 0 and the day is 1.
  int64_t day = (now - first) / 86400 + 1;
  AnalyticsUtil::Log("Day_Retained_" + std::to_string(day));
}
