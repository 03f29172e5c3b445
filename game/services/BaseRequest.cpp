/*
 * Turns a path or full address into one HTTP exchange, run as a coroutine on this component. Get
 * and Post reject an empty address at once through the callback and otherwise start Send; Post
 * first completes the fields and prepares their log text. Send waits frame by frame, then reports
 * the outcome. Paths need Domain, which the settings applied in Awake fill.
 */
#include "game/services/BaseRequest.h"

#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "game/framework/log/UtilsLog.h"
#include "game/services/ServiceSettings.h"
#include "platform/attribution/Attribution.h"

ZN_REGISTER(BaseRequest)

namespace {

bool Has(const BaseRequest::Forms& f, const std::string& key) {
  for (auto& [k, v] : f)
    if (k == key) return true;
  return false;
}

bool IsIdentifier(const std::string& key) { return key == "af_id" || key == "idfa"; }

// Values of four characters or fewer are hidden whole, since the prefix would show them in full;
// "abcdef12" becomes "abcd***".
std::string Mask(const std::string& v) {
  if (v.size() <= 4) return "***";
  return v.substr(0, 4) + "***";
}

void DebugLine(const std::string& line) { UtilsLog::Log(line); }

}  // namespace

void BaseRequest::Awake() {
  Instance = this;
  ServiceSettings::Apply();
  gameObject()->DontDestroyOnLoad();
}

// Only a leading slash marks a path on the game's server; other text, empty included, passes
// through unchanged.
std::string BaseRequest::GetAbsolutelyUrl(const std::string& url) {
  if (!url.empty() && url[0] == '/') return Domain + url;
  return url;
}

// Works on a copy, and a key the caller already supplied is kept, even when its value is empty.
BaseRequest::Forms BaseRequest::WithIdentity(const Forms& forms) {
  Forms all = forms;
  if (!Has(all, "af_id")) {
    std::string id = zn::Attribution::Get().DeviceId();
    // Post drops empty values, so the text "null" keeps this field in the request when there is no
    // device id.
    all.emplace_back("af_id", id.empty() ? "null" : id);
  }
  if (!Has(all, "bundle_id")) all.emplace_back("bundle_id", ServiceSettings::bundleId);
  if (!Has(all, "idfa")) {
    std::string idfa = ServiceSettings::advertisingId();
    if (!idfa.empty()) all.emplace_back("idfa", idfa);
  }
  if (!Has(all, "timestamp")) all.emplace_back("timestamp", std::to_string(static_cast<long long>(std::time(nullptr))));
  return all;
}

// The map's text as the framework writes maps ("{[k1, v1],[k2, v2]}"), in the map's own order.
std::string BaseRequest::FormsText(const Forms& forms, bool debug) {
  if (forms.empty()) return "{}";
  std::string out = "{";
  for (size_t i = 0; i < forms.size(); ++i) {
    if (i) out += ",";
    const std::string& v = debug || !IsIdentifier(forms[i].first) ? forms[i].second : Mask(forms[i].second);
    out += "[" + forms[i].first + ", " + v + "]";
  }
  return out + "}";
}

void BaseRequest::Get(const std::string& url, Callback callback) {
  if (url.empty()) {
    if (callback) callback(false, "url.IsNullOrEmpty");
    return;
  }
  StartRoutine(Send(url, false, {}, {}, std::move(callback)));
}

void BaseRequest::Post(const std::string& url, const Forms* forms, Callback callback) {
  if (url.empty()) {
    if (callback) callback(false, "url.IsNullOrEmpty");
    return;
  }
  Forms fields;
  std::string text;
  if (forms) {
    Forms all = WithIdentity(*forms);
    // Empty values are left out of the request but still appear in the log text.
    for (auto& [k, v] : all)
      if (!v.empty()) fields.emplace_back(k, v);
    text = FormsText(all, ServiceSettings::debug());
  }
  StartRoutine(Send(url, true, std::move(fields), std::move(text), std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
zn::Routine BaseRequest::Send(std::string url, bool post, Forms fields, std::string formsText, Callback callback) {
  std::string address = GetAbsolutelyUrl(url);
  // Ties the start and finish log lines of one request together; being random, it can repeat.
  int number = zn::Random::Range(1, 100000);
  if (post) DebugLine("[BaseRequest]:" + std::to_string(number) + ":" + address + " " + formsText);
  else DebugLine("[BaseRequest]:" + std::to_string(number) + ":" + address);
  zn::HttpRequest request;
  request.method = post ? zn::HttpRequest::Method::Post : zn::HttpRequest::Method::Get;
  request.url = address;
  request.form = std::move(fields);
  request.timeoutSeconds = timeoutSeconds;
  auto op = zn::Http::Send(std::move(request));
  while (!op->done()) co_await zn::NextFrame();
  const zn::HttpResponse& r = op->response();
  DebugLine("[BaseRequest]:" + std::to_string(number) + ":finished:" + address + " responseCode:" +
            std::to_string(r.status) + " error:" + r.error + " text:" + r.body);
  if (!callback) co_return;
  if (r.ok()) callback(true, r.body);
  else callback(false, r.error);
}
