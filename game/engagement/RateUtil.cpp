/*
 * Builds the game's store link and review address from shared settings, then opens the link or
 * posts a rating with its comment to that address.
 */
#include "game/engagement/RateUtil.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/services/BaseRequest.h"
#include "game/services/ServiceSettings.h"

std::string RateUtil::ClientInfo::ToJson() const {
  return nlohmann::json{{"bundleID", bundleID}, {"version", version}}.dump();
}

std::string RateUtil::StoreUrl() { return "market://details?id=" + ServiceSettings::bundleId; }

std::string RateUtil::ReviewUrl() {
  // Trailing slashes are cut because reviewPath starts with one: "host//" becomes
  // "host/api/review".
  std::string host = reviewHost.empty() ? BaseRequest::Domain : reviewHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + reviewPath;
}

void RateUtil::RateGame() {
  std::string url = StoreUrl();
  // SDL_OpenURL returns 0 on success, hence the comparison; a set openUrl replaces it entirely.
  bool opened = openUrl ? openUrl(url) : SDL_OpenURL(url.c_str()) == 0;
  if (!opened) zn::Debug::LogWarning("RateGame: no handler for ", url);
}

std::shared_ptr<zn::HttpOperation> RateUtil::Feedback(int star, const std::string& content) {
  ClientInfo info{ServiceSettings::bundleId, version};
  // The client info travels as JSON text inside one form field.
  zn::HttpFields form{{"rate", std::to_string(star)}, {"content", content}, {"clientInfo", info.ToJson()}};
  // The form is URL-encoded by the client; the answer (or failure) is deliberately ignored.
  return zn::Http::PostForm(ReviewUrl(), std::move(form));
}
