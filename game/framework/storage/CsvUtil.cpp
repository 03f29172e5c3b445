#include "game/framework/storage/CsvUtil.h"

#include <exception>

#include "game/framework/log/Log.h"

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
}  // namespace

std::vector<std::string> TableText::Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      if (i > start) out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Each field is: blanks, then either a quoted run ("..." with "" allowed inside) followed by blanks, or
// everything up to the next comma; then a comma or the end of the line. A field that does not end in a
// comma is the last one of the line.
std::vector<std::string> CsvUtil::SplitLine(const std::string& line) {
  std::vector<std::string> fields;
  size_t p = 0;
  for (;;) {
    size_t q = p;
    while (q < line.size() && IsSpace(line[q])) ++q;
    bool matched = false;
    if (q < line.size() && line[q] == '"') {
      size_t i = q + 1;
      while (i < line.size()) {
        if (line[i] != '"') ++i;
        else if (i + 1 < line.size() && line[i + 1] == '"') i += 2;
        else break;
      }
      if (i < line.size()) {  // closing quote at i
        size_t after = i + 1;
        while (after < line.size() && IsSpace(line[after])) ++after;
        if (after == line.size() || line[after] == ',') {
          fields.push_back(line.substr(q + 1, i - q - 1));
          if (after == line.size()) return fields;
          p = after + 1;
          matched = true;
        }
      }
    }
    if (!matched) {
      size_t comma = line.find(',', q);
      fields.push_back(line.substr(q, comma == std::string::npos ? std::string::npos : comma - q));
      if (comma == std::string::npos) return fields;
      p = comma + 1;
    }
  }
}

TableRows CsvUtil::LoadCsv(const std::string& text) {
  TableRows rows;
  try {
    for (auto& line : TableText::Lines(text)) rows.push_back(SplitLine(line));
  } catch (const std::exception& e) {
    Log::W("CsvUtil", std::string("config parse error! ") + e.what());
  }
  return rows;
}

TableRows TsvUtil::LoadTsv(const std::string& text) {
  TableRows rows;
  try {
    for (auto& line : TableText::Lines(text)) {
      std::vector<std::string> fields;
      size_t start = 0;
      for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
      rows.push_back(std::move(fields));
    }
  } catch (const std::exception& e) {
    Log::W("TsvUtil", std::string("config parse error! ") + e.what());
  }
  return rows;
}
