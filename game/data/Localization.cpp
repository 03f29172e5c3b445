/*
 * Turns the comma-separated text table into a map from key to a row of texts, and looks texts up
 * by key and language. Init parses first and selects the language second, since the choice depends
 * on the columns found. Parsing cuts the text into lines, the lines into cells, and cleans each
 * text once, so GetText only does lookups. The table and the current language are static state
 * shared by all callers.
 */
#include "game/data/Localization.h"

#include <stdexcept>

#include "game/framework/ext/StringExtension.h"
#include "game/framework/log/Log.h"

namespace {

// Empty lines are dropped, so "\r\n" endings leave no blank rows. A cell can't span lines; a line
// break inside a text is written as a backslash and n.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// Spaces and double quotes trimmed from both ends, "\n" made a line break, "##" removed.
std::string CleanText(const std::string& cell) {
  // A cell of nothing but spaces and quotes finds no first character and becomes empty.
  size_t b = cell.find_first_not_of(" \"");
  std::string s = b == std::string::npos ? std::string() : cell.substr(b, cell.find_last_not_of(" \"") - b + 1);
  StringExtension::ReplaceAll(s, "\\n", "\n");
  StringExtension::ReplaceAll(s, "##", "");
  return s;
}

}  // namespace

// Quoted cells keep their quotes here; CleanText strips them later. An empty unquoted cell is
// dropped, so "a,,b" yields two cells, while a cell written as "" is kept and holds its column.
std::vector<std::string> Localization::SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && line[i] == ' ') ++i;
    std::string cell;
    if (i < n && line[i] == '"') {
      // A quoted cell: runs up to the closing quote; doubled quotes are kept as they are.
      size_t j = i + 1;
      bool closed = false;
      while (j < n) {
        if (line[j] == '"') {
          // A doubled quote is skipped as a pair, so it doesn't end the cell and commas after it
          // still belong to the text.
          if (j + 1 < n && line[j + 1] == '"') { j += 2; continue; }
          closed = true;
          break;
        }
        ++j;
      }
      if (closed) {
        cell = line.substr(i, j - i + 1);
        i = j + 1;
        while (i < n && line[i] == ' ') ++i;
        // For example, "a"b,c gives the cells "a"b and c.
        if (i < n && line[i] != ',') {
          // Not a well-formed quoted cell: read the rest as a plain run.
          size_t e = line.find(',', i);
          cell += line.substr(i, e == std::string::npos ? std::string::npos : e - i);
          i = e == std::string::npos ? n : e;
        }
      } else {
        // Without a closing quote, the cell simply ends at the next comma.
        size_t e = line.find(',', i);
        cell = line.substr(i, e == std::string::npos ? std::string::npos : e - i);
        i = e == std::string::npos ? n : e;
      }
    } else {
      size_t e = line.find(',', i);
      cell = line.substr(i, e == std::string::npos ? std::string::npos : e - i);
      i = e == std::string::npos ? n : e;
    }
    if (!cell.empty()) cells.push_back(std::move(cell));
    if (i < n && line[i] == ',') ++i;
  }
  return cells;
}

// Works on local maps and moves them in at the end, so a table that throws leaves the previous one
// untouched.
void Localization::Parse(const std::string& text) {
  std::map<std::string, int> languages;
  std::map<std::string, std::vector<std::string>> table;
  auto lines = Lines(text);
  if (lines.empty()) throw std::runtime_error("localization language not define!");
  auto header = SplitCells(lines[0]);
  // Header cell 0 heads the key column, so "key,en,cn" maps en to 0 and cn to 1.
  for (size_t c = 1; c < header.size(); ++c)
    languages[StringExtension::ToLower(CleanText(header[c]))] = int(c - 1);
  if (languages.empty()) throw std::runtime_error("localization language not define!");
  const size_t columns = header.size() - 1;
  for (size_t l = 1; l < lines.size(); ++l) {
    auto cells = SplitCells(lines[l]);
    if (cells.empty()) continue;
    const std::string& key = cells[0];
    if (table.count(key)) throw std::runtime_error("duplicate key:" + key);
    if (cells.size() - 1 > columns)
      throw std::runtime_error("too many texts for key " + key + ": " + std::to_string(cells.size() - 1) + " > " +
                               std::to_string(columns));
    // A row with fewer texts than languages is padded with empty strings; GetText returns those as
    // they are, not defaultValue.
    std::vector<std::string> texts(columns);
    for (size_t c = 1; c < cells.size(); ++c) texts[c - 1] = CleanText(cells[c]);
    table.emplace(key, std::move(texts));
  }
  _languages = std::move(languages);
  _localizationText = std::move(table);
}

void Localization::Init(const std::string& textConfig, const std::string& language) {
  try {
    Parse(textConfig);
  } catch (const std::exception& e) {
    Log::E("Localization", std::string("config parse error! ") + e.what());
    throw;
  }
  SetLanguage(language);
}

void Localization::SetLanguage(const std::string& language) {
  // Codes are compared exactly with the lower-case header names.
  _localLanguage = _languages.count(language) ? language : DEFAULT_LANGUAGE;
}

std::string Localization::GetText(const std::string& key, const std::string& language,
                                  const std::string& defaultValue) {
  std::string lang = language.empty() ? _localLanguage : language;
  if (lang.empty() || _languages.empty() || key.empty()) return defaultValue;
  auto row = _localizationText.find(key);
  if (row == _localizationText.end()) return defaultValue;
  auto col = _languages.find(lang);
  // A language without a column reads the English one; defaultValue is left for a missing key, or
  // a table with no English either.
  if (col == _languages.end()) col = _languages.find(DEFAULT_LANGUAGE);
  if (col == _languages.end()) return defaultValue;
  size_t index = size_t(col->second);
  return index < row->second.size() ? row->second[index] : defaultValue;
}

void Localization::Clear() {
  _languages.clear();
  _localizationText.clear();
  _localLanguage.clear();
}
