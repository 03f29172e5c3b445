// Whole-process measurements for the benches: a program run to its end (wall time, peak memory), or
// started and left running while its CPU time is read.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace zn::bench {

struct Finished {
  int status = -1;
  double wallMs = 0;
  double peakMiB = 0;  // the child's peak resident memory
};

inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}, bool quiet = true) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) envStore.push_back(*e);
  for (auto& e : extraEnv) envStore.push_back(e);
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (quiet) {
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

inline Finished Wait(pid_t pid, std::chrono::steady_clock::time_point started) {
  Finished f;
  rusage ru{};
  if (wait4(pid, &f.status, 0, &ru) == pid) f.peakMiB = double(ru.ru_maxrss) / 1024.0;
  f.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return f;
}

inline Finished Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = Spawn(args, extraEnv);
  if (pid < 0) return {};
  return Wait(pid, t0);
}

// User and system CPU time a running process has used, in seconds.
inline double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = s.rfind(')');
  if (close == std::string::npos) return -1;
  // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
  std::vector<std::string> f;
  size_t at = close + 2;
  while (at < s.size()) {
    size_t sp = s.find(' ', at);
    f.push_back(s.substr(at, sp - at));
    if (sp == std::string::npos) break;
    at = sp + 1;
  }
  if (f.size() < 13) return -1;
  return double(std::stoll(f[11]) + std::stoll(f[12])) / double(sysconf(_SC_CLK_TCK));
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline std::string ScratchDir() {
  char pattern[] = "/tmp/zn-bench-XXXXXX";
  return mkdtemp(pattern) ? pattern : "";
}

}  // namespace zn::bench
