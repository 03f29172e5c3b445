/*
 * Writes whole files, appends to logs and makes private folders through POSIX calls, reporting
 * failure as a false or empty result with the reason in `why`. Both writers first create the
 * target's folder, then push the bytes through one loop that copes with partial writes. They
 * differ in how they reach the disk: replacement goes through a temporary file and a rename, while
 * appending opens the real path directly. In the browser build each tells the page about the
 * changed path once the write has succeeded.
 */
#include "engine/core/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser's files live in memory: the page journals a replaced file before the call returns and
// copies the data folder to IndexedDB right after (web/zephyr-nook-glue.js).
EM_JS(void, zn_file_changed, (const char* path, int replaced), {
  if (Module.znFileChanged) Module.znFileChanged(UTF8ToString(path), replaced);
});
#endif

namespace zn {
namespace fs = std::filesystem;

namespace {

// write() may take fewer bytes than asked, so the loop continues from `done`; an interrupted call
// is simply repeated. On failure errno holds the cause for the caller to report.
bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A zero return sets no errno, so EIO is supplied to keep the caller's message meaningful.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

std::string Error(const std::string& what, int err) { return what + ": " + std::strerror(err); }

}  // namespace

bool CreatePrivateDirectories(const std::string& dir, std::string& why) {
  if (dir.empty()) {
    why = "no folder";
    return false;
  }
  fs::path p(dir);
  fs::path at;
  for (const auto& part : p) {
    at /= part;
    if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) {
      // Some file systems (the browser's) answer EINVAL rather than EEXIST for the root.
      int err = errno;
      struct stat st {};
      if (::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
      why = Error("cannot create " + at.string(), err);
      return false;
    }
  }
  // EEXIST is also the answer when a plain file has the name, so the final path is checked to be a
  // folder.
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    why = dir + " is not a folder";
    return false;
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& why) {
  fs::path target(path);
  fs::path parent = target.parent_path();
  if (parent.empty()) parent = ".";
  if (!CreatePrivateDirectories(parent.string(), why)) return false;
  // The temporary file sits beside the target because rename() replaces atomically only within one
  // file system.
  std::string tmp = path + ".tmp-XXXXXX";
  // mkostemp creates the name exclusively with mode 0600: nothing planted there is opened.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    why = Error("cannot create a temporary file in " + parent.string(), errno);
    return false;
  }
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Saved now because close() and unlink() may overwrite errno before the message is built.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    why = Error("cannot write " + path, err);
    return false;
  }
  // Syncing the folder makes the rename itself durable. The new content is already in place, so
  // failing to open the folder is not reported as an error.
  int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
#ifdef __EMSCRIPTEN__
  zn_file_changed(path.c_str(), 1);
#endif
  return true;
}

bool AppendToFile(const std::string& path, std::string_view data, std::string& why, uint64_t rotateAtBytes) {
  fs::path target(path);
  if (!target.parent_path().empty() && !CreatePrivateDirectories(target.parent_path().string(), why)) return false;
  struct stat st {};
  // Rotation happens before the limit would be passed: with a limit of 1000, a 900-byte file
  // rotates for 200 more bytes but not for 100. An empty file never rotates, so one oversized
  // entry still gets written.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) + data.size() > rotateAtBytes &&
      st.st_size > 0) {
    std::string older = path + ".1";
    if (::rename(path.c_str(), older.c_str()) != 0) {
      why = Error("cannot rotate " + path, errno);
      return false;
    }
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = Error("cannot append to " + path, errno);
    return false;
  }
  bool ok = WriteAll(fd, data);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) why = Error("cannot append to " + path, err);
#ifdef __EMSCRIPTEN__
  if (ok) zn_file_changed(path.c_str(), 0);
#endif
  return ok;
}

std::string PrivateTempFolder(const std::string& name, std::string& why) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  fs::path dir = base / (name + "-" + std::to_string(::getuid()));
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    why = Error("cannot create " + dir.string(), errno);
    return {};
  }
  struct stat st {};
  // lstat() does not follow a link, so a link fails the folder test. The mask 077 covers group and
  // other permissions: mode 0700 passes, 0750 does not.
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
    why = dir.string() + " is not a private folder of this user";
    return {};
  }
  return dir.string();
}

}  // namespace zn
