/*
 * Cuts names and suffixes out of path text without touching the disk, and lists directories into a
 * map. The directory walk calls itself for subdirectories with the same map, so one map gathers
 * the whole tree.
 */
#include "game/framework/storage/FileUtil.h"

#include <filesystem>
#include <system_error>

#include "game/framework/log/Log.h"

std::string FileUtil::GetShortName(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return path;
  return path.substr(slash + 1);
}

std::string FileUtil::GetShortNameNoSuffix(const std::string& path) {
  std::string name = GetShortName(path);
  size_t dot = name.rfind('.');
  // The cut is at the last dot, so "a/b.tar.gz" gives "b.tar"; a name whose only dot leads it,
  // such as ".cfg", stays whole.
  if (dot == std::string::npos || dot == 0) return name;
  return name.substr(0, dot);
}

std::string FileUtil::GetSuffix(const std::string& path) {
  if (path.empty()) return {};
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot == 0) return path;
  return path.substr(dot + 1);
}

std::shared_ptr<FileUtil::FileMap> FileUtil::GetFiles(const std::string& path, std::shared_ptr<FileMap> result,
                                                      bool recursion) {
  if (!result) result = std::make_shared<FileMap>();
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(path, ec), end;
  if (ec) {
    Log::W("FileUtil", "cannot list " + path + ": " + ec.message());
    return result;
  }
  // Subdirectories wait here until this listing is done. Symbolic links to directories are left
  // out, so a link back to a parent cannot make the recursion endless.
  std::vector<fs::path> dirs;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::directory_entry& e = *it;
    if (e.is_regular_file(ec)) (*result)[e.path().string()] = e.path().filename().string();
    else if (recursion && e.is_directory(ec) && !e.is_symlink(ec)) dirs.push_back(e.path());
  }
  for (auto& d : dirs) GetFiles(d.string(), result, true);
  return result;
}
