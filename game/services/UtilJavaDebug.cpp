/*
 * Extracts the worth number from a JSON answer and logs the result for a built-in sample at start,
 * while _ti counts time and restarts past 5.
 */
#include "game/services/UtilJavaDebug.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/storage/JsonExtension.h"

ZN_REGISTER(UtilJavaDebug)

void UtilJavaDebug::Fields(zn::FieldVisitor& v) { v("_ti", _ti); }

float UtilJavaDebug::getWorth(const std::string& text) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test turns into 0.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return 0;
  const nlohmann::json* data = JsonExtension::GetJObject(&j, "data");
  return JsonExtension::GetFloat(data, "worth", 0);
}

void UtilJavaDebug::Start() {
  _ti = 0;
  nlohmann::json sample = {{"info", "ok"}, {"status", 1}, {"data", {{"worth", 0.006}}}};
  zn::Debug::LogError("aa:", getWorth(sample.dump()));
}

void UtilJavaDebug::Update() {
  _ti += zn::Time::deltaTime;
  if (_ti > 5) _ti = 0;
}
