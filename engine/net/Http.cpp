/*
 * Carries HTTP requests from the main thread to libcurl on a worker thread, or to the page's fetch
 * under Emscripten, and brings the answers back. Send files an operation under a new id in the
 * main-thread state and hands a Transfer with the same id to the Worker. Results wait in the
 * Worker until Poll matches them by id, marks the operation done and runs its callback. A
 * generation number, raised by each cancel, marks which results are stale. The first Send hooks
 * Poll into the input phase and CancelAll into world reset.
 */
#include "engine/net/Http.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <curl/curl.h>
#endif

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/SharedLibrary.h"
#include "engine/core/World.h"

namespace zn {
namespace {

#ifndef __EMSCRIPTEN__
// The HTTP library, loaded with the first request. These pointers hide its functions of the same
// names inside zn.
decltype(&::curl_global_init) curl_global_init = nullptr;
// decltype uses the header's declaration just for its type, so these pointers create no link-time
// need for libcurl. They stay null until LoadCurl binds them.
decltype(&::curl_global_cleanup) curl_global_cleanup = nullptr;
decltype(&::curl_multi_init) curl_multi_init = nullptr;
decltype(&::curl_multi_cleanup) curl_multi_cleanup = nullptr;
decltype(&::curl_multi_wakeup) curl_multi_wakeup = nullptr;
decltype(&::curl_multi_add_handle) curl_multi_add_handle = nullptr;
decltype(&::curl_multi_remove_handle) curl_multi_remove_handle = nullptr;
decltype(&::curl_multi_perform) curl_multi_perform = nullptr;
decltype(&::curl_multi_info_read) curl_multi_info_read = nullptr;
decltype(&::curl_multi_poll) curl_multi_poll = nullptr;
decltype(&::curl_easy_init) curl_easy_init = nullptr;
decltype(&::curl_easy_cleanup) curl_easy_cleanup = nullptr;
decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
decltype(&::curl_easy_getinfo) curl_easy_getinfo = nullptr;
decltype(&::curl_easy_strerror) curl_easy_strerror = nullptr;
decltype(&::curl_slist_append) curl_slist_append = nullptr;
decltype(&::curl_slist_free_all) curl_slist_free_all = nullptr;

bool LoadCurl() {
  // The static makes the load run once and keeps its result, a failure included, so later calls
  // don't retry. One missing symbol makes the whole result false, even though earlier pointers are
  // already bound.
  static const bool loaded = [] {
    void* lib = OpenSharedLibrary({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    return lib && BindSymbol(lib, "curl_global_init", curl_global_init) &&
           BindSymbol(lib, "curl_global_cleanup", curl_global_cleanup) && BindSymbol(lib, "curl_multi_init", curl_multi_init) &&
           BindSymbol(lib, "curl_multi_cleanup", curl_multi_cleanup) && BindSymbol(lib, "curl_multi_wakeup", curl_multi_wakeup) &&
           BindSymbol(lib, "curl_multi_add_handle", curl_multi_add_handle) &&
           BindSymbol(lib, "curl_multi_remove_handle", curl_multi_remove_handle) &&
           BindSymbol(lib, "curl_multi_perform", curl_multi_perform) &&
           BindSymbol(lib, "curl_multi_info_read", curl_multi_info_read) && BindSymbol(lib, "curl_multi_poll", curl_multi_poll) &&
           BindSymbol(lib, "curl_easy_init", curl_easy_init) && BindSymbol(lib, "curl_easy_cleanup", curl_easy_cleanup) &&
           BindSymbol(lib, "curl_easy_setopt", curl_easy_setopt) && BindSymbol(lib, "curl_easy_getinfo", curl_easy_getinfo) &&
           BindSymbol(lib, "curl_easy_strerror", curl_easy_strerror) && BindSymbol(lib, "curl_slist_append", curl_slist_append) &&
           BindSymbol(lib, "curl_slist_free_all", curl_slist_free_all);
  }();
  return loaded;
}
#endif

// 32 << 20 is 33,554,432 bytes. A body of exactly that size still passes on the desktop path, as
// OnBody refuses only what goes beyond it.
constexpr size_t kMaxBodyBytes = 32u << 20;  // a bound on what one answer may take in memory

// Compares without regard to case, so "content-type" matches "Content-Type". The casts to unsigned
// char are needed because std::tolower is undefined for negative char values.
bool IEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

#ifndef __EMSCRIPTEN__
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return std::string(s.substr(b, e - b));
}

// One transfer owned by the worker thread.
struct Transfer {
  uint64_t id = 0;
  uint64_t generation = 0;
  HttpRequest request;
  HttpResponse response;
  std::string statusLine;
  // libcurl keeps a pointer to these bytes instead of copying them, so they must live here until
  // the easy handle is gone.
  std::string postBody;
  curl_slist* headerList = nullptr;
  CURL* easy = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Tells Complete that OnBody stopped the transfer, which libcurl itself would report as a plain
  // write error.
  bool tooLarge = false;
};

// libcurl calls this from curl_multi_perform for each piece of the body, so it runs on the worker
// thread. Returning a number other than n makes libcurl fail the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->response.body.size() + n > kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.body.append(data, n);
  return n;
}

// Gets one header line per call. "Content-Type: text/html\r\n" becomes the pair "Content-Type",
// "text/html". The split is at the first colon, so colons inside the value survive, and the blank
// line that ends the headers has no colon and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or an interim 1xx): only the last one's headers count.
    t->statusLine = Trim(line);
    t->response.headers.clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
    t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return n;
}

// What crosses from the worker back to the main thread: the response, with the id to find its
// operation and the generation to tell whether it was cancelled.
struct Finished {
  uint64_t id;
  uint64_t generation;
  HttpResponse response;
};

// Owns the thread and the curl multi handle. The mutex guards incoming_, finished_, generation_
// and stop_; transfers already started belong to Run alone. multi_ is set in the constructor and
// not changed afterwards, so it is read without the lock.
class Worker {
 public:
  static Worker& Get() {
    static Worker w;
    return w;
  }

  void Submit(std::unique_ptr<Transfer> t) {
    {
      std::lock_guard lock(mutex_);
      // Stamped under the lock, so a concurrent CancelAll falls either wholly before or wholly
      // after this request.
      t->generation = generation_;
      if (!multi_) {  // no HTTP library here: the request fails as a network error would
        t->response.error = "HTTP is not available (the library could not be loaded)";
        finished_.push_back({t->id, t->generation, std::move(t->response)});
        return;
      }
      incoming_.push_back(std::move(t));
      // The thread starts with the first accepted request. Run takes the mutex first, so it waits
      // until this block releases it.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    // Cuts short the wait in curl_multi_poll, so the request starts at once and not up to a second
    // later.
    if (multi_) curl_multi_wakeup(multi_);
  }

  void CancelAll() {
    {
      std::lock_guard lock(mutex_);
      // Transfers already running can't be freed from this thread. Raising the generation makes
      // Run drop them on its next turn.
      ++generation_;
      incoming_.clear();
      finished_.clear();
    }
    if (multi_) curl_multi_wakeup(multi_);
  }

  std::vector<Finished> TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<Finished> out;
    // The worker may finish an old transfer just after CancelAll emptied the list, so the
    // generation is checked again here.
    for (auto& f : finished_)
      if (f.generation == generation_) out.push_back(std::move(f));
    finished_.clear();
    return out;
  }

 private:
  Worker() {
    // multi_ stays null when the library can't be loaded, and the other methods take that as the
    // sign to make no curl calls.
    if (!LoadCurl()) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  // The order matters: set the flag, wake the thread, join it, then clean up. Run frees its easy
  // handles on the way out, and they must be gone before the multi handle is.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    if (multi_) curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    if (!multi_) return;
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  // Runs on the worker thread with the mutex held. libcurl is given pointers into the Transfer, so
  // the object must stay at one address until Free; it lives behind a unique_ptr, and moving that
  // does not move it.
  void Start(Transfer* t) {
    CURL* e = curl_easy_init();
    t->easy = e;
    const HttpRequest& r = t->request;
    // libcurl reads a timeout of 0 as no limit, so the value is kept at 1 ms or more: 15 s gives
    // 15000, while 0.0004 s would truncate to 0 and becomes 1.
    long timeoutMs = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.0));
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    // Keeps libcurl from using signals for timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, Http::RedirectProtocols(r.url));
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "ZephyrNook");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t);
    for (auto& [name, value] : r.headers) t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
    if (r.method == HttpRequest::Method::Post) {
      t->postBody = Http::EncodeForm(r.form);
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // The size is given explicitly, so libcurl does not measure the body with strlen.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
      t->headerList = curl_slist_append(t->headerList, "Content-Type: application/x-www-form-urlencoded");
    }
    if (t->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
    curl_multi_add_handle(multi_, e);
  }

  // Picks the error by precedence. The size limit comes first, since code holds just a write error
  // then. Next comes a transport failure, with the detailed buffer preferred over the general
  // text. A status such as 404 arrives with CURLE_OK, so it is checked last and reports its status
  // line; the body is kept.
  static void Complete(Transfer* t, CURLcode code) {
    HttpResponse& res = t->response;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &res.status);
    if (t->tooLarge) {
      res.error = "Response too large";
    } else if (code != CURLE_OK) {
      res.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    } else if (res.status >= 400) {
      res.error = t->statusLine.empty() ? "HTTP " + std::to_string(res.status) : t->statusLine;
    }
  }

  // Releases the curl side; the Transfer itself goes when its unique_ptr does. The handle leaves
  // the multi before its cleanup, and the header list is freed last because the handle uses it.
  static void Free(Transfer* t, CURLM* multi) {
    if (t->easy) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
    }
    curl_slist_free_all(t->headerList);
  }

  // Each turn takes in new requests, drops cancelled ones, lets curl move data, hands over what
  // finished and then waits. The lock is not held while curl transfers or waits, so the main
  // thread is not blocked by the network.
  void Run() {
    std::map<uint64_t, std::unique_ptr<Transfer>> active;
    for (;;) {
      uint64_t generation;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        generation = generation_;
        for (auto& t : incoming_) {
          // Taken before the move, which leaves t empty.
          Transfer* raw = t.get();
          active.emplace(raw->id, std::move(t));
          Start(raw);
        }
        incoming_.clear();
      }
      // Cancelled transfers are dropped here, on the thread that owns them.
      for (auto it = active.begin(); it != active.end();) {
        if (it->second->generation != generation) {
          Free(it->second.get(), multi_);
          it = active.erase(it);
        } else {
          ++it;
        }
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        // The result is read before Free, because removing the handle from the multi invalidates
        // msg.
        Complete(t, msg->data.result);
        {
          std::lock_guard lock(mutex_);
          finished_.push_back({t->id, t->generation, std::move(t->response)});
        }
        // Copied because erase destroys the Transfer that holds it.
        uint64_t id = t->id;
        Free(t, multi_);
        active.erase(id);
      }
      // Returns on socket activity, on a wakeup from another thread, or after 1000 ms at the
      // latest.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, t] : active) Free(t.get(), multi_);
  }

  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::thread thread_;
  std::deque<std::unique_ptr<Transfer>> incoming_;
  std::vector<Finished> finished_;
  uint64_t generation_ = 0;
  bool stop_ = false;
};

#else
// In the browser the page's fetch carries the requests: there is no thread, and answers arrive from
// the page's event loop between frames, to be delivered by Poll like the desktop's.
struct Transfer {
  uint64_t id = 0;
  uint64_t generation = 0;
  HttpRequest request;
};

struct Finished {
  uint64_t id;
  uint64_t generation;
  HttpResponse response;
};

// Headers go to the page as "name\nvalue\n" pairs; the page answers the same way.
std::string JoinHeaders(const HttpFields& fields) {
  std::string out;
  for (auto& [name, value] : fields) {
    // A line break is the separator in this format, so a field containing one would shift all the
    // pairs after it. Such a field is left out.
    if (name.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) continue;
    out += name + "\n" + value + "\n";
  }
  return out;
}

// Reads "A\n1\nB\n2\n" as A=1, B=2. A last value without its newline is accepted; a name with no
// newline after it ends the parse and is dropped.
HttpFields SplitHeaders(std::string_view text) {
  HttpFields out;
  while (!text.empty()) {
    size_t a = text.find('\n');
    if (a == std::string_view::npos) break;
    size_t b = text.find('\n', a + 1);
    if (b == std::string_view::npos) b = text.size();
    out.emplace_back(std::string(text.substr(0, a)), std::string(text.substr(a + 1, b - a - 1)));
    // b + 1 can lie one past the end when the last newline is missing, hence the min.
    text.remove_prefix(std::min(text.size(), b + 1));
  }
  return out;
}

EM_JS(void, zn_fetch_start, (double id, int post, const char* url, const char* headers, const char* body, double timeoutMs, double maxBytes), {
  Module.znFetch(id, post, UTF8ToString(url), UTF8ToString(headers), UTF8ToString(body), timeoutMs, maxBytes);
});
EM_JS(void, zn_fetch_abort_all, (), { Module.znFetchAbortAll(); });

// Offers the same Submit, CancelAll and TakeFinished as the threaded version, so the Http
// functions below work with either. No lock is needed, as everything runs on one thread.
class Worker {
 public:
  static Worker& Get() {
    static Worker w;
    return w;
  }

  void Submit(std::unique_ptr<Transfer> t) {
    t->generation = generation_;
    const HttpRequest& r = t->request;
    std::string body = r.method == HttpRequest::Method::Post ? Http::EncodeForm(r.form) : std::string();
    HttpFields headers = r.headers;
    if (r.method == HttpRequest::Method::Post) headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    double timeoutMs = std::max(1.0, r.timeoutSeconds * 1000.0);
    // The id travels as a double, the number type of JavaScript, which holds integers exactly up
    // to 2^53.
    zn_fetch_start(double(t->id), r.method == HttpRequest::Method::Post, r.url.c_str(), JoinHeaders(headers).c_str(),
                   body.c_str(), timeoutMs, double(kMaxBodyBytes));
    // Arrived ignores ids that are not listed here, so an answer must not come in before this line
    // has run.
    active_.emplace(t->id, t->generation);
  }

  void CancelAll() {
    ++generation_;
    active_.clear();
    finished_.clear();
    zn_fetch_abort_all();
  }

  std::vector<Finished> TakeFinished() {
    std::vector<Finished> out;
    for (auto& f : finished_)
      if (f.generation == generation_) out.push_back(std::move(f));
    finished_.clear();
    return out;
  }

  void Arrived(uint64_t id, HttpResponse response) {
    auto it = active_.find(id);
    if (it == active_.end()) return;  // cancelled
    finished_.push_back({id, it->second, std::move(response)});
    active_.erase(it);
  }

 private:
  std::map<uint64_t, uint64_t> active_;  // id -> generation
  std::vector<Finished> finished_;
  uint64_t generation_ = 0;
};
#endif

// Main-thread bookkeeping.
struct Pending {
  std::map<uint64_t, std::shared_ptr<HttpOperation>> ops;
  // Ids only count up, so a late result can't be mistaken for a newer request.
  uint64_t nextId = 1;
  bool hooked = false;
};
Pending& MainState() {
  static Pending p;
  return p;
}

void EnsureHooked() {
  auto& s = MainState();
  if (s.hooked) return;
  s.hooked = true;
  World::Get().AddHook(FramePhase::Input, [] { Http::Poll(); });
  World::Get().resetting.Add([] { Http::CancelAll(); });
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's answer to zn_fetch_start: status 0 with an error when no answer arrived.
extern "C" EMSCRIPTEN_KEEPALIVE void zn_fetch_done(double id, int status, const char* error, const char* headers,
                                                   const char* body, int bodyBytes) {
  HttpResponse r;
  r.status = status;
  r.error = error ? error : "";
  r.headers = SplitHeaders(headers ? headers : "");
  // The explicit length keeps zero bytes inside the body.
  if (body && bodyBytes > 0) r.body.assign(body, size_t(bodyBytes));
  Worker::Get().Arrived(uint64_t(id), std::move(r));
}
#endif

const std::string* HttpResponse::Header(std::string_view name) const {
  for (auto& [n, v] : headers)
    if (IEquals(n, name)) return &v;
  return nullptr;
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request, Done done) {
  EnsureHooked();
  auto& s = MainState();
  auto op = std::make_shared<HttpOperation>();
  op->id_ = s.nextId++;
  op->onDone = std::move(done);
  // Registered before Submit, so that the result finds its operation. The map shares ownership, so
  // the callback still runs if the caller drops the returned pointer. Even a request that fails
  // inside Submit is reported by a later Poll, not from within Send.
  s.ops.emplace(op->id_, op);
  auto t = std::make_unique<Transfer>();
  t->id = op->id_;
  t->request = std::move(request);
  Worker::Get().Submit(std::move(t));
  return op;
}

std::shared_ptr<HttpOperation> Http::Get(std::string url, Done done) {
  HttpRequest r;
  r.url = std::move(url);
  return Send(std::move(r), std::move(done));
}

std::shared_ptr<HttpOperation> Http::PostForm(std::string url, HttpFields form, Done done) {
  HttpRequest r;
  r.method = HttpRequest::Method::Post;
  r.url = std::move(url);
  r.form = std::move(form);
  return Send(std::move(r), std::move(done));
}

int Http::Poll() {
  auto& s = MainState();
  if (s.ops.empty()) return 0;
  int delivered = 0;
  for (auto& f : Worker::Get().TakeFinished()) {
    auto it = s.ops.find(f.id);
    if (it == s.ops.end()) continue;
    // The operation leaves the map before its callback runs, so the callback may call Send or
    // CancelAll freely. After a CancelAll, the remaining results of this batch no longer find an
    // operation and are skipped.
    std::shared_ptr<HttpOperation> op = std::move(it->second);
    s.ops.erase(it);
    op->response_ = std::move(f.response);
    op->done_ = true;
    ++delivered;
    if (op->onDone) {
      // Moving the callback out releases its captures after the call, which also breaks the cycle
      // when it captured its own operation.
      auto cb = std::move(op->onDone);
      cb(op->response_);
    }
  }
  return delivered;
}

void Http::CancelAll() {
  // Operations that callers still hold keep done() false.
  MainState().ops.clear();
  Worker::Get().CancelAll();
}

// Includes requests that have finished but wait for Poll to deliver them.
size_t Http::InFlight() { return MainState().ops.size(); }

std::string Http::UrlEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // Works byte by byte: a space becomes %20, and a two-byte UTF-8 character becomes two escapes.
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 127.
  for (unsigned char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

const char* Http::RedirectProtocols(std::string_view url) {
  auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  const std::string_view https = "https://";
  bool secure = url.size() >= https.size();
  for (size_t i = 0; secure && i < https.size(); ++i) secure = lower(url[i]) == https[i];
  return secure ? "https" : "http,https";
}

std::string Http::EncodeForm(const HttpFields& fields) {
  std::string out;
  for (auto& [name, value] : fields) {
    // Even a pair with an empty name and value adds "=", so the text is empty only before the
    // first field. The pairs ("a b", "1&2") and ("c", "") give "a%20b=1%262&c=".
    if (!out.empty()) out.push_back('&');
    out += UrlEncode(name);
    out.push_back('=');
    out += UrlEncode(value);
  }
  return out;
}

}  // namespace zn
