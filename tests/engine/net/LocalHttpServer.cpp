/*
 * A small HTTP server for tests. The constructor opens a loopback socket and starts an accept
 * thread, which gives each connection a worker thread of its own. A worker reads one request,
 * records it, asks the handler for a response, waits out its delay, replies and closes. The mutex
 * guards the recorded requests and the worker list, and the loops that wait keep checking stop_ so
 * that the destructor can join the threads. Handlers may run on several workers at once, so state
 * they share needs its own locking.
 */
#include "tests/engine/net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <sstream>

namespace zn::test {
namespace {

// Returns the listening socket, or -1 with port left untouched if binding or listening fails.
int Listen(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return -1;
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // hold.
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int FromHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns + into a space and %XX into a byte: %26 gives 2 * 16 + 6 = 38, which is &. A percent sign
// without two hex digits after it is kept as it stands.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') out.push_back(' ');
    else if (s[i] == '%' && i + 2 < s.size() && FromHex(s[i + 1]) >= 0 && FromHex(s[i + 2]) >= 0) {
      out.push_back(char(FromHex(s[i + 1]) * 16 + FromHex(s[i + 2])));
      i += 2;
    } else out.push_back(s[i]);
  }
  return out;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
  // Must come before the thread starts, since AcceptLoop reads the socket; if it is -1 the loop
  // ends at once.
  listenFd_ = Listen(port_);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // Joined first, so that no worker can be added and the listening socket is no longer polled when
  // it is closed.
  if (acceptThread_.joinable()) acceptThread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
  // The workers are moved out under the lock but joined without it: Serve takes the same mutex to
  // record its request, so joining while holding it could deadlock.
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (auto& t : workers) t.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> LocalHttpServer::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

int LocalHttpServer::UnusedPort() {
  int port = 0;
  int fd = Listen(port);
  ::close(fd);  // the port is free again and nothing listens on it
  return port;
}

std::vector<std::pair<std::string, std::string>> LocalHttpServer::ParseForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> out;
  std::stringstream ss(body);
  std::string part;
  // Splits before decoding, so an escaped & or = stays inside its value. Only the first =
  // separates: x=1=2 gives x and 1=2.
  while (std::getline(ss, part, '&')) {
    size_t eq = part.find('=');
    if (eq == std::string::npos) out.emplace_back(Decode(part), "");
    else out.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
  }
  return out;
}

void LocalHttpServer::AcceptLoop() {
  while (!stop_ && listenFd_ >= 0) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms limit bounds how long a stop can go unnoticed.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

void LocalHttpServer::Serve(int fd) {
  std::string data;
  char buf[4096];
  size_t headerEnd = std::string::npos;
  size_t contentLength = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    data.append(buf, size_t(n));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      std::string lower = Lower(data.substr(0, headerEnd));
      // The search runs on a lower-case copy because header names ignore case, and 15 is the
      // length of the text searched for. Without this header the body counts as empty.
      if (size_t cl = lower.find("content-length:"); cl != std::string::npos)
        contentLength = std::stoul(lower.substr(cl + 15));
    }
    // The 4 is the blank line's two CR LF pairs. With headers ending at 60 and a length of 5,
    // reading stops once 69 bytes are in.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
  }
  ReceivedRequest req;
  // If the headers never completed, the request stays empty but is still recorded and passed to
  // the handler.
  if (headerEnd != std::string::npos) {
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> req.method >> req.target;
    while (std::getline(head, line)) {
      // getline splits at the line feed and leaves the carriage return behind.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      size_t v = line.find_first_not_of(' ', colon + 1);
      // A repeated header overwrites the earlier one.
      req.headers[Lower(line.substr(0, colon))] = v == std::string::npos ? "" : line.substr(v);
    }
    req.body = data.substr(headerEnd + 4, contentLength);
  }
  {
    // Recorded before the reply goes out, so a client that has its response will find the request
    // in requests().
    std::lock_guard lock(mutex_);
    requests_.push_back(req);
  }
  CannedResponse res = handler_(req);
  // Sleeps in 10 ms slices so that a stop cuts a long delay short; in that case no reply is sent.
  for (auto waited = std::chrono::milliseconds(0); waited < res.delay && !stop_; waited += std::chrono::milliseconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!stop_) {
    std::ostringstream out;
    out << "HTTP/1.1 " << res.status << ' ' << res.reason << "\r\n";
    for (auto& [n, v] : res.headers) out << n << ": " << v << "\r\n";
    out << "Content-Length: " << res.body.size() << "\r\nConnection: close\r\n\r\n" << res.body;
    // MSG_NOSIGNAL keeps a client that has already hung up, such as one that timed out, from
    // ending the process with SIGPIPE.
    std::string text = out.str();
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
  }
  ::close(fd);
}

}  // namespace zn::test
