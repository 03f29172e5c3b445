// Settings of the service clients (server hosts, identifiers, the default crypt key), read from the
// data asset "Config/ServiceSetting". Apply() puts them where the clients read them.
#pragma once

#include <string>

#include "engine/resources/DataAsset.h"

class ServiceSetting : public zn::DataAsset {
 public:
  void Fields(zn::FieldVisitor& v) override;
  std::string serverDomain;     // scheme and host of the game's own server
  std::string unitConfigHost;   // host of the remote ad-unit configuration
  std::string bundleId;         // the application identifier sent with server requests
  std::string webTimeUrl;       // a public server whose answers carry a "Date" header
  std::string cryptKey;         // the framework's default encryption key (32 characters)
};

class ServiceSettings {
 public:
  static inline const std::string kPath = "Config/ServiceSetting";
  static inline std::string bundleId;
  // Loads the asset once and applies it; a missing asset keeps the current values (with a warning).
  static void Apply();
  static void Apply(const ServiceSetting& s);
  // Debug builds (AppSetting::debug) write request lines in full; otherwise identifiers are masked.
  static bool debug();
  // The advertising identifier when known (Global::IDFA), else empty.
  static std::string advertisingId();
};
