/*
 * Forwards each message to the engine console at the matching level, and drops it when
 * AppSetting::debug is false at the call.
 */
#include "game/framework/log/UtilsLog.h"

#include "engine/core/Log.h"
#include "game/app/AppSetting.h"

void UtilsLog::Log(const std::string& text) {
  if (AppSetting::debug) zn::Debug::Log(text);
}
void UtilsLog::LogWarning(const std::string& text) {
  if (AppSetting::debug) zn::Debug::LogWarning(text);
}
void UtilsLog::LogError(const std::string& text) {
  if (AppSetting::debug) zn::Debug::LogError(text);
}
