/*
 * Reads the text table and the level lists of six languages from disk, runs text rules over them
 * and appends each finding to the caller's error list. CheckTexts loads the table once, checks its
 * patterns, then passes it to CheckList for each question list whose English file exists.
 * CheckList resolves typed answers and hidden words through that table, so the table has to be
 * read first. The readers return empty containers for input they cannot read or parse, which
 * leaves the rules nothing to look at.
 */
#include "tools/checker/TextRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/resources/ResourcesInternal.h"
#include "game/data/Localization.h"
#include "game/data/TextFormat.h"
#include "game/play/ContentController.h"

namespace zn {
namespace fs = std::filesystem;

namespace {

// Each name is both a folder under Config and a key into the table, whose header names ReadTable
// turns to lower case. CheckTablePatterns goes by the table's own columns instead.
const char* const kLanguages[] = {"en", "cn", "pt", "es", "de", "ja"};

struct Record {
  std::string name;
  std::map<std::string, std::string> texts;  // question, tip, completeTip
};
using RecordsById = std::map<long long, Record>;

// language -> key -> text, read with the table's own cell grammar.
using Table = std::map<std::string, std::map<std::string, std::string>>;

// Trimming comes before the escapes are decoded, so a line break written as \n at the end of a
// cell survives. Both loops search again from the start after each change: #### becomes empty, ###
// leaves one #.
std::string CleanCell(std::string s) {
  auto trim = [](char c) { return c == ' ' || c == '"'; };
  while (!s.empty() && trim(s.back())) s.pop_back();
  size_t start = 0;
  while (start < s.size() && trim(s[start])) ++start;
  s.erase(0, start);
  for (size_t at; (at = s.find("\\n")) != std::string::npos;) s.replace(at, 2, "\n");
  for (size_t at; (at = s.find("##")) != std::string::npos;) s.erase(at, 2);
  return s;
}

// The first non-empty line is the header, and column 0 of every later row is the key. If a key
// occurs twice, the later row's cells replace the earlier ones.
Table ReadTable(const fs::path& root) {
  Table table;
  std::string text;
  if (!detail::ReadFile((root / "Config/TextConfig.csv").string(), text)) return table;
  std::vector<std::string> header;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // One past the size ends the loop. A line break as the file's last character leaves pos equal
    // to the size, which gives one more, empty, line.
    pos = end == std::string::npos ? text.size() + 1 : end + 1;
    // Splitting at either character makes \r\n produce an empty line between the two, dropped
    // here.
    if (line.empty()) continue;
    std::vector<std::string> cells = Localization::SplitCells(line);
    if (cells.empty()) continue;
    if (header.empty()) {
      header = cells;
      continue;
    }
    // A row shorter than the header leaves no entry for the missing languages. That differs from
    // an empty cell, which is stored and which CheckList can report as a missing hidden word.
    for (size_t i = 1; i < cells.size() && i < header.size(); ++i) {
      std::string lang = header[i];
      std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      table[lang][cells[0]] = CleanCell(cells[i]);
    }
  }
  return table;
}

RecordsById ReadRecords(const fs::path& file) {
  RecordsById out;
  std::string text;
  if (!detail::ReadFile(file.string(), text)) return out;
  // With exceptions off, broken JSON gives a discarded value, which is not an array and so ends in
  // the empty result below.
  nlohmann::json records = nlohmann::json::parse(text, nullptr, false);
  if (!records.is_array()) return out;  // reported by the list check
  for (const auto& r : records) {
    if (!r.is_object() || !r.contains("id") || !r["id"].is_number_integer()) continue;
    Record rec;
    rec.name = r.value("name", std::string());
    // Only string fields are stored, so a missing field is absent from texts rather than empty.
    for (const char* key : {"question", "tip", "completeTip"})
      if (r.contains(key) && r[key].is_string()) rec.texts[key] = r[key].get<std::string>();
    // A later record with the same id replaces the earlier one.
    out[r["id"].get<long long>()] = std::move(rec);
  }
  return out;
}

// Two or more words of Latin letters: a text no other language would share by chance.
bool LooksLikeEnglishSentence(const std::string& s) {
  int words = 0, run = 0;
  // Runs one step past the end so that a word at the very end is closed and counted too.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) {
      ++run;
      continue;
    }
    // Single letters do not count: "Plan B" has one word and fails, "Tap here" has two and passes.
    // The short circuit keeps words unchanged for such short runs.
    if (run >= 2 && ++words == 2) return true;
    run = 0;
  }
  return false;
}

// The level number of a "level_NNN_hidden" key, or -1.
long long HiddenKeyLevel(const std::string& key) {
  static const std::string head = "level_", tail = "_hidden";
  // The exact length leaves room for three characters between head and tail, so "level_12_hidden"
  // is refused while "level_012_hidden" gives 12.
  if (key.size() != head.size() + 3 + tail.size() || key.compare(0, head.size(), head) != 0 ||
      key.compare(head.size() + 3, tail.size(), tail) != 0)
    return -1;
  long long n = 0;
  for (size_t i = head.size(); i < head.size() + 3; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(key[i]))) return -1;
    n = n * 10 + (key[i] - '0');
  }
  return n;
}

// Makes comparisons ignore case and spaces: "New York" and "newyork" both become "newyork".
std::string Folded(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Covers kana and the ideograph blocks up to U+FFFF. CJK punctuation such as U+3002 lies outside,
// so a space before it is not taken for a split counter.
bool IsCjk(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// "2 个", "10 分", "{} 个": a number (or a pattern's number) cut from the counter after it.
bool SplitsNumberFromCounter(const std::string& text, std::string& where) {
  std::u32string s = DecodeUtf8(text);
  // Works on code points, not bytes, and needs three of them: number, space, counter. Writing the
  // bound as i + 2 avoids an unsigned underflow on short texts.
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    bool number = (s[i] >= U'0' && s[i] <= U'9') || s[i] == U'}';
    if (!number || (s[i + 1] != U' ' && s[i + 1] != 0x3000)) continue;
    size_t j = i + 1;
    while (j < s.size() && (s[j] == U' ' || s[j] == 0x3000)) ++j;
    if (j < s.size() && IsCjk(s[j])) {
      // The excerpt runs from up to three code points before the digit through the counter. In "共有
      // 10 分" the match is the 0 at index 4 with j at 6, so it starts at 1 and reads "有 10 分". The
      // caller's string is set only on a match.
      size_t from = i > 3 ? i - 3 : 0;
      where = EncodeUtf8(s.substr(from, std::min<size_t>(j + 2, s.size()) - from));
      return true;
    }
  }
  return false;
}

// The answer a level's template asks the player to type in `lang`, or empty when it asks for none
// (or only for a number, which a question may well mention).
std::string TypedAnswer(const nlohmann::json& templ, const Table& table, const std::string& lang) {
  if (!templ.is_object() || !templ.contains("components") || !templ["components"].is_array()) return {};
  for (const auto& c : templ["components"]) {
    if (!c.is_object()) continue;
    std::string answer;
    if (c.contains("text_key") && c["text_key"].is_string()) {
      std::string key = c["text_key"].get<std::string>();
      // A text_key takes precedence over a literal answer. When the table lacks the key for this
      // language, answer stays empty and the search moves on to the next component.
      auto l = table.find(lang);
      if (l != table.end() && l->second.count(key)) answer = l->second.at(key);
    } else if (c.contains("answer") && c["answer"].is_string()) {
      answer = c["answer"].get<std::string>();
    }
    // One letter or one non-ASCII byte is enough, so "42" is passed over while "3 cats" is
    // returned.
    bool wordy = std::any_of(answer.begin(), answer.end(), [](unsigned char ch) { return ch >= 0x80 || std::isalpha(ch); });
    if (wordy) return answer;
  }
  return {};
}

// Runs the per-record rules for every language, then the hidden-word rule, which applies only to
// the ordinary list.
void CheckList(const fs::path& root, const std::string& file, bool christmas, const Table& table,
               std::vector<ResourceError>& errors) {
  std::map<std::string, RecordsById> byLang;
  // All languages are loaded before any check because each record is compared with its English
  // counterpart.
  for (const char* lang : kLanguages) byLang[lang] = ReadRecords(root / "Config" / lang / file);
  const RecordsById& en = byLang["en"];
  std::map<std::string, nlohmann::json> templates;
  for (const char* lang : kLanguages) {
    std::string rel = std::string("Config/") + lang + "/" + file;
    for (const auto& [id, rec] : byLang[lang]) {
      std::string where = "record " + std::to_string(id) + " (" + rec.name + ")";
      // A record left in English.
      auto e = en.find(id);
      if (std::string(lang) != "en" && e != en.end())
        for (const auto& [field, text] : rec.texts) {
          // Identical text alone is no error: a short label such as "OK" may well be the same in
          // two languages.
          auto et = e->second.texts.find(field);
          if (et != e->second.texts.end() && et->second == text && LooksLikeEnglishSentence(text))
            errors.push_back({rel, where, field, "is the English text, not written for this language"});
        }
      // A number cut from its counter.
      if (std::string(lang) == "cn" || std::string(lang) == "ja")
        for (const auto& [field, text] : rec.texts) {
          std::string at;
          if (SplitsNumberFromCounter(text, at))
            errors.push_back({rel, where, field, "a space splits a number from its counter: \"" + at + "\""});
        }
      // A question that gives away the answer to type.
      auto q = rec.texts.find("question");
      // This skip is harmless to the other record rules only because the answer rule comes last in
      // the loop body.
      if (q == rec.texts.end() || rec.name.empty()) continue;
      std::string path = ContentController::LevelPath(rec.name, christmas);
      auto t = templates.find(path);
      // Templates are cached by path, since the languages share them. A file that cannot be read
      // is cached as null, so it is tried once and TypedAnswer returns empty for it.
      if (t == templates.end()) {
        std::string text;
        nlohmann::json j;
        if (detail::ReadFile((root / (path + ".json")).string(), text)) j = nlohmann::json::parse(text, nullptr, false);
        t = templates.emplace(path, std::move(j)).first;
      }
      std::string answer = TypedAnswer(t->second, table, lang);
      // A wordy answer holds at least one character that is not a space, so its folded form is
      // never empty; an empty one would be found in every question.
      if (!answer.empty() && Folded(q->second).find(Folded(answer)) != std::string::npos)
        errors.push_back({rel, where, "question", "contains the answer to type (\"" + answer + "\")"});
    }
  }
  // Words a level hides in its question: every language's question must hold its own.
  if (christmas) return;
  for (const char* lang : kLanguages) {
    auto l = table.find(lang);
    if (l == table.end()) continue;
    for (const auto& [key, word] : l->second) {
      long long id = HiddenKeyLevel(key);
      if (id < 0) continue;
      // Levels with no record in this language are skipped, so the table may hold keys for levels
      // this list lacks.
      auto rec = byLang[lang].find(id);
      if (rec == byLang[lang].end()) continue;
      std::string rel = std::string("Config/") + lang + "/" + file;
      // An empty word is reported against the table, a word not found against the question file.
      // The search is exact, case and spaces included, and a record without a question counts as
      // having an empty one.
      std::string where = "record " + std::to_string(id) + " (" + rec->second.name + ")";
      if (word.empty())
        errors.push_back({"Config/TextConfig.csv", key, lang, "no hidden word for this language"});
      else if (rec->second.texts["question"].find(word) == std::string::npos)
        errors.push_back({rel, where, "question", "does not contain the hidden word \"" + word + "\" (" + key + ")"});
    }
  }
}

// Arguments a counted word's forms ("{} hint|{} hints") or a plain pattern use; nullopt if malformed.
std::optional<int> FormsArgumentCount(const std::string& text) {
  // The result is the largest count among the forms: forms using 0 and 1 arguments give 1. Text
  // without a bar is a single form, and one malformed form makes the whole text malformed.
  int most = 0;
  size_t start = 0;
  while (true) {
    size_t bar = text.find('|', start);
    std::optional<int> n = TextFormat::ArgumentCount(
        std::string_view(text).substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (!n) return std::nullopt;
    most = std::max(most, *n);
    if (bar == std::string::npos) return most;
    start = bar + 1;
  }
}

void CheckTablePatterns(const Table& table, std::vector<ResourceError>& errors) {
  const std::string rel = "Config/TextConfig.csv";
  auto en = table.find("en");
  for (const auto& [lang, texts] : table)
    for (const auto& [key, text] : texts) {
      // Comes before the brace test below, because plain texts can split a number from its counter
      // too.
      if ((lang == "cn" || lang == "ja")) {
        std::string at;
        if (SplitsNumberFromCounter(text, at))
          errors.push_back({rel, key, lang, "a space splits a number from its counter: \"" + at + "\""});
      }
      if (text.find('{') == std::string::npos && text.find('}') == std::string::npos) continue;
      std::optional<int> count = FormsArgumentCount(text);
      if (!count) {
        errors.push_back({rel, key, lang, "malformed pattern \"" + text + "\" (use {} or {0}, {{ for a brace)"});
        continue;
      }
      if (lang == "en" || en == table.end() || !en->second.count(key)) continue;
      // A malformed English pattern gives no count to compare with; it is reported once, under its
      // own entry.
      std::optional<int> enCount = FormsArgumentCount(en->second.at(key));
      if (enCount && count != enCount)
        errors.push_back({rel, key, lang,
                          "pattern uses " + std::to_string(*count) + " argument(s), English uses " +
                              std::to_string(*enCount)});
    }
}

}  // namespace

// Only appends to errors, so findings from earlier checks are kept.
void CheckTexts(const fs::path& root, std::vector<ResourceError>& errors) {
  Table table = ReadTable(root);
  CheckTablePatterns(table, errors);
  if (fs::exists(root / "Config/en/QuestionConfig.json")) CheckList(root, "QuestionConfig.json", false, table, errors);
  if (fs::exists(root / "Config/en/Activity/ChristQuestionConfig.json"))
    CheckList(root, "Activity/ChristQuestionConfig.json", true, table, errors);
}

}  // namespace zn
