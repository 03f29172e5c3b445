// The store page and the feedback post of the rating popup.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zn {
class HttpOperation;
}

class RateUtil {
 public:
  struct ClientInfo {
    std::string bundleID;
    std::string version;
    // {"bundleID":…,"version":…}, escaped as JSON.
    std::string ToJson() const;
  };

  static inline const std::string reviewPath = "/api/review";
  // Scheme and host of the review endpoint; empty means the game server's (BaseRequest::Domain, from the service settings).
  static inline std::string reviewHost;
  static inline std::string version = "1.0.0";
  // Opens a link through the desktop's URL handler; replaceable for tests. True when handed over.
  static inline std::function<bool(const std::string& url)> openUrl;

  static std::string StoreUrl();
  static std::string ReviewUrl();
  // Opens the game's store page.
  static void RateGame();
  // Posts the rating and comment; the request runs on the web worker and its answer is ignored.
  static std::shared_ptr<zn::HttpOperation> Feedback(int star, const std::string& content);
};
