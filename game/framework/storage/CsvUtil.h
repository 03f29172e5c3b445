// Readers of comma- and tab-separated tables: one row per non-empty line.
#pragma once

#include <string>
#include <vector>

using TableRows = std::vector<std::vector<std::string>>;

class CsvUtil {
 public:
  // A field may be quoted ("a,b"); the quotes go, doubled quotes inside stay doubled. No lines -> empty.
  static TableRows LoadCsv(const std::string& text);
  // The fields of one line.
  static std::vector<std::string> SplitLine(const std::string& line);
};

class TsvUtil {
 public:
  static TableRows LoadTsv(const std::string& text);
};

namespace TableText {
// Lines split at line feeds and carriage returns, empty lines dropped.
std::vector<std::string> Lines(const std::string& text);
}  // namespace TableText
