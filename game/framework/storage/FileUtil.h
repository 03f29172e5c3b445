// Path and directory helpers.
#pragma once

#include <map>
#include <memory>
#include <string>

class FileUtil {
 public:
  static std::string GetShortName(const std::string& path);
  static std::string GetShortNameNoSuffix(const std::string& path);
  static std::string GetSuffix(const std::string& path);
  // Adds full path -> file name for every file of the directory (and its subdirectories when recursion);
  // result may be null, then a new map is made. A missing directory adds nothing.
  using FileMap = std::map<std::string, std::string>;
  static std::shared_ptr<FileMap> GetFiles(const std::string& path, std::shared_ptr<FileMap> result, bool recursion);
};
