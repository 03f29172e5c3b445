/*
 * Walks a resource folder, checks its JSON, CSV and TXT files and prints a line for each distinct
 * problem. RunResourceCheck passes a file through a chain of gates (readable, UTF-8, well-formed
 * JSON) and then loads it as a data asset or template, or just counts it as text. The checks share
 * one error list, which they append to. Templates that load without new errors are collected and
 * handed to the layout check, so the question, layout and text checks run after the walk. Printing
 * comes last, because it removes duplicates across all the checks.
 */
#include "tools/checker/ResourceCheck.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesInternal.h"
#include "game/play/ContentController.h"
#include "tools/checker/LayoutCheck.h"
#include "tools/checker/TextRules.h"

#include <map>
#include <nlohmann/json.hpp>

namespace zn {
namespace fs = std::filesystem;

namespace {

// Steps from lead byte to lead byte. On failure badAt is the start of the bad sequence, not the
// byte inside it that broke the rule; on success it is left untouched.
bool ValidUtf8(const std::string& s, size_t& badAt) {
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte such as 0xA9 matches no pattern and gives 0, which is an error here.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The bound on i + len also keeps the loop below from reading past the end when the text stops
    // in mid-sequence.
    if (len == 0 || i + len > n) {
      badAt = i;
      return false;
    }
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) {
        badAt = i;
        return false;
      }
    i += len;
  }
  return true;
}

// Every level record needs its template and its texts in all six languages, and every language must
// list the same levels.
void CheckQuestionLists(const fs::path& root, std::vector<ResourceError>& errors) {
  static const char* kLanguages[] = {"en", "cn", "pt", "es", "de", "ja"};
  struct List {
    std::string file;  // below Config/<lang>/
    bool christmas;
  };
  const List lists[] = {{"QuestionConfig.json", false}, {"Activity/ChristQuestionConfig.json", true}};
  for (const List& list : lists) {
    bool any = false;
    // A missing list is a problem only if at least one other language has it.
    for (const char* lang : kLanguages) any = any || fs::exists(root / "Config" / lang / list.file);
    if (!any) continue;  // not a game tree (or no such list at all)
    std::map<std::string, std::vector<std::string>> idsByLanguage;
    for (const char* lang : kLanguages) {
      std::string rel = std::string("Config/") + lang + "/" + list.file;
      std::string text;
      if (!detail::ReadFile((root / rel).string(), text)) {
        errors.push_back({rel, "", "", "the question list is missing"});
        // Leaving before idsByLanguage gets an entry keeps a missing list from also being reported
        // as different from the English one.
        continue;
      }
      nlohmann::json records = nlohmann::json::parse(text, nullptr, false);
      if (!records.is_array()) continue;  // reported as malformed JSON above
      auto& ids = idsByLanguage[lang];
      for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        std::string where = "record " + std::to_string(i);
        if (!r.is_object()) {
          errors.push_back({rel, where, "", "not a record"});
          continue;
        }
        std::string name = r.value("name", std::string());
        // dump keeps the JSON type, so the number 12 and the string "12" count as different ids. A
        // record without an id is compared by its name.
        ids.push_back(r.contains("id") ? r["id"].dump() : name);
        for (const char* key : {"question", "tip", "completeTip"}) {
          // contains must come first: r is const, and operator[] on a const json object requires
          // the key to exist.
          if (!r.contains(key) || !r[key].is_string() || r[key].get<std::string>().empty())
            errors.push_back({rel, where + " (" + name + ")", key, "has no text"});
          else if (r[key].get<std::string>().rfind("TODO", 0) == 0)
            errors.push_back({rel, where + " (" + name + ")", key, "is still the skeleton's placeholder"});
        }
        std::string templ = name.empty() ? std::string() : ContentController::LevelPath(name, list.christmas);
        if (templ.empty() || !fs::exists(root / (templ + ".json")))
          errors.push_back({rel, where + " (" + name + ")", "name", "no level template at " + (templ.empty() ? name : templ)});
      }
    }
    // The comparison is of whole vectors, so order and repeats count too: 1, 2, 3 against 1, 3, 2
    // is reported. The reference stays valid because map entries do not move.
    const auto& en = idsByLanguage["en"];
    for (const char* lang : kLanguages)
      if (idsByLanguage.count(lang) && idsByLanguage[lang] != en)
        errors.push_back({std::string("Config/") + lang + "/" + list.file, "", "",
                          "does not list the same levels as the English list"});
  }
}

// Levels on the frame write plain design positions for the root's children; the frame's play area
// places them on every screen shape. Numbers in their anchors are the old hand-computed layout.
void CheckPlayAreaAnchors(const std::string& rel, const std::string& text, std::vector<ResourceError>& errors) {
  // Parsing without exceptions yields a discarded value on bad input, which is not an object and
  // so ends the check.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || doc.value("base", std::string()) != "Main/LevelFrame") return;
  auto kids = doc.find("children");
  if (kids == doc.end() || !kids->is_array()) return;
  for (const auto& c : *kids) {
    if (!c.is_object() || !c.contains("rect") || !c["rect"].is_object()) continue;
    const auto& rect = c["rect"];
    // Only the array form is reported: [0.5, 1] is, the string "top" is not. Just the root's
    // direct children are looked at.
    if (rect.contains("anchor") && rect["anchor"].is_array())
      errors.push_back({rel, c.value("name", std::string()), "rect.anchor",
                        "a play-area object takes its design position for 750x1334 and no anchor numbers "
                        "(the frame places it on every screen shape); tie it to an edge with a named anchor "
                        "(\"bottom\", \"top\", \"center\") only on purpose"});
  }
}

}  // namespace

int RunResourceCheck(const std::string& resourcesRoot, std::ostream& out) {
  std::error_code ec;
  if (!fs::is_directory(resourcesRoot, ec)) {
    out << resourcesRoot << ": no resources folder\n";
    return 1;
  }
  std::string previousRoot = Resources::root();
  // Templates and data assets are loaded below by path relative to this root, so it has to stay
  // set until the layout check has finished.
  Resources::SetRoot(resourcesRoot);

  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(resourcesRoot, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory iteration has no specified order; sorting makes the report come out the same on each
  // run.
  std::sort(files.begin(), files.end());

  std::vector<ResourceError> errors;
  int templates = 0, dataAssets = 0, texts = 0;
  std::vector<std::string> sound;  // templates that load cleanly, for the layout check
  for (const fs::path& p : files) {
    std::string ext = p.extension().string();
    if (ext != ".json" && ext != ".csv" && ext != ".txt") continue;
    std::string rel = fs::relative(p, resourcesRoot, ec).generic_string();
    // Resource paths carry no extension: "Main/LevelFrame.json" becomes "Main/LevelFrame".
    std::string path = rel.substr(0, rel.size() - ext.size());
    std::string text;
    if (!detail::ReadFile(p.string(), text)) {
      errors.push_back({rel, "", "", "cannot read the file"});
      continue;
    }
    size_t badAt = 0;
    if (!ValidUtf8(text, badAt)) {
      errors.push_back({rel, "", "", "not UTF-8 text (byte " + std::to_string(badAt) + ")"});
      continue;
    }
    if (ext != ".json") {
      ++texts;
      continue;
    }
    std::string jsonError;
    if (!detail::IsValidJson(text, jsonError)) {
      errors.push_back({rel, "", "", jsonError});
      // A file that stops at one of these gates is reported but enters none of the three totals in
      // the summary.
      continue;
    }
    if (detail::LooksLikeDataAsset(text)) {
      ++dataAssets;
      Resources::LoadData(path, errors);
    } else if (detail::LooksLikeTemplate(text)) {
      ++templates;
      // LoadTemplate appends to the shared list, so an unchanged size means this template added no
      // error, whatever earlier files left there.
      size_t before = errors.size();
      Resources::LoadTemplate(path, errors);
      if (errors.size() == before) sound.push_back(path);
      // Runs after the size comparison, so an anchor problem does not keep the template out of the
      // layout check.
      CheckPlayAreaAnchors(rel, text, errors);
    } else {
      ++texts;  // a JSON text resource, read by the game's own code
    }
  }

  CheckQuestionLists(resourcesRoot, errors);
  CheckTemplateLayouts(resourcesRoot, sound, errors);
  CheckTexts(resourcesRoot, errors);

  std::set<std::string> seen;
  int problems = 0;
  for (auto& e : errors) {
    std::string line = e.ToString();
    // The set only answers whether a line was printed before; the output keeps the order in which
    // errors were found. The returned count is therefore of distinct lines.
    if (!seen.insert(line).second) continue;
    out << line << "\n";
    ++problems;
  }
  if (!Resources::hasSpriteLoader())
    out << "note: no sprite loader registered; sprite ids were checked by form and PNG files only\n";
  out << "resource check: " << templates << " templates, " << dataAssets << " data assets, " << texts
      << " text files, " << problems << (problems == 1 ? " problem" : " problems") << "\n";
  Resources::SetRoot(previousRoot);
  return problems;
}

}  // namespace zn
