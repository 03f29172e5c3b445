// Settings of the service clients (server hosts, identifiers). Start-up may replace any of them from the
// application's build settings before the first request.
#pragma once

#include <functional>
#include <string>

struct ServiceSettings {
  // Scheme and host of the game's own server.
  static inline std::string serverDomain = "https://api.zephyrnook.app";
  // Host of the cloud storage that carries the remote ad-unit configuration.
  static inline std::string unitConfigHost = "https://storage.zephyrnook.app";
  // The application identifier sent with every server request.
  static inline std::string bundleId = "app.zephyrnook.game";
  // The advertising identifier when known (empty otherwise).
  static inline std::function<std::string()> advertisingId;
  // Debug builds write the requests' debug lines in full; release builds mask identifiers in them.
#ifdef ZN_DEBUG
  static inline bool debug = true;
#else
  static inline bool debug = false;
#endif
};
