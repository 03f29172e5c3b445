// Client for the game's own web server: GET and form POST to paths under one address, answered on the
// main thread through a callback (success, response text or error text).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BaseRequest : public zn::Component {
  ZN_COMPONENT(BaseRequest, zn::Component)
 public:
  using Forms = std::vector<std::pair<std::string, std::string>>;  // in insertion order
  using Callback = std::function<void(bool success, const std::string& text)>;

  static inline zn::Ref<BaseRequest> Instance;
  static inline const std::string urlLogin = "/api/login";
  static inline const std::string urlAdWorth = "/api/ad_worth";
  static inline std::string Domain;      // settings (ServiceSettings)
  static inline std::string urlUnitid;   // full address of the remote ad-unit configuration
  static inline const std::string urlAb_test_tag = "/api/ab_test_tag";
  // Seconds before a request gives up.
  static inline double timeoutSeconds = 15;

  void Awake() override;
  uint8_t UpdateMask() const override { return 0; }

  static std::string GetAbsolutelyUrl(const std::string& url);
  void Get(const std::string& url, Callback callback);
  // forms may be null: then no fields at all are sent.
  void Post(const std::string& url, const Forms* forms, Callback callback);
  void Post(const std::string& url, const Forms& forms, Callback callback) { Post(url, &forms, std::move(callback)); }

  // The fields a POST sends: forms plus the identifying fields it lacks, empty values dropped.
  static Forms WithIdentity(const Forms& forms);
  // The map's text for the debug line, identifiers masked unless debug is on.
  static std::string FormsText(const Forms& forms, bool debug);

 private:
  zn::Routine Send(std::string url, bool post, Forms fields, std::string formsText, Callback callback);
};
