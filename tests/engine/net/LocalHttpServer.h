// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread accepts, one thread per connection answers.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zn::test {

struct ReceivedRequest {
  std::string method, target, body;
  std::map<std::string, std::string> headers;  // names lower-cased
};

struct CannedResponse {
  int status = 200;
  std::string reason = "OK";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};  // wait before answering (timeouts)
};

class LocalHttpServer {
 public:
  using Handler = std::function<CannedResponse(const ReceivedRequest&)>;
  explicit LocalHttpServer(Handler handler);
  ~LocalHttpServer();
  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const;
  std::vector<ReceivedRequest> requests();
  // A port on 127.0.0.1 that nothing listens on.
  static int UnusedPort();
  // Decodes application/x-www-form-urlencoded text.
  static std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body);

 private:
  void AcceptLoop();
  void Serve(int fd);
  Handler handler_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::vector<ReceivedRequest> requests_;
};

}  // namespace zn::test
