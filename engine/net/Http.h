// Web requests: GET and form POST on a worker thread (in the browser, the page's fetch), results
// delivered on the main thread.
//   auto op = Http::Get("https://host/path", [](const HttpResponse& r) { ... });
//   In a routine: while (!op->done()) co_await NextFrame();
// Completions are delivered by Http::Poll, which the frame's input phase runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zn {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  HttpFields form;     // POST: sent URL-encoded, in order
  HttpFields headers;  // extra request headers
  double timeoutSeconds = 15;
};

struct HttpResponse {
  long status = 0;        // 0 when no answer arrived
  std::string error;      // empty on success; transport failures and statuses >= 400 set it
  std::string body;
  HttpFields headers;     // of the final answer, in arrival order
  bool ok() const { return error.empty(); }
  // Case-insensitive lookup; null when absent.
  const std::string* Header(std::string_view name) const;
};

// One request as the main thread sees it. done() turns true when its completion was delivered.
class HttpOperation {
 public:
  bool done() const { return done_; }
  const HttpResponse& response() const { return response_; }
  uint64_t id() const { return id_; }

 private:
  friend class Http;
  uint64_t id_ = 0;
  bool done_ = false;
  HttpResponse response_;
  std::function<void(const HttpResponse&)> onDone;
};

class Http {
 public:
  static constexpr double kDefaultTimeoutSeconds = 15;
  using Done = std::function<void(const HttpResponse&)>;

  static std::shared_ptr<HttpOperation> Send(HttpRequest request, Done done = {});
  static std::shared_ptr<HttpOperation> Get(std::string url, Done done = {});
  static std::shared_ptr<HttpOperation> PostForm(std::string url, HttpFields form, Done done = {});

  // Delivers every finished request on the calling (main) thread; returns how many.
  static int Poll();
  // Aborts everything in flight; their completions are never delivered (used on world reset).
  static void CancelAll();
  static size_t InFlight();

  // application/x-www-form-urlencoded text of the fields.
  static std::string EncodeForm(const HttpFields& fields);
  static std::string UrlEncode(std::string_view text);
  // The schemes a request to `url` may be redirected to: an https request never drops to http.
  static const char* RedirectProtocols(std::string_view url);
};

}  // namespace zn
