/*
 * Feeds the text checker a table, four levels and a question list per language, then matches its
 * errors against the faults planted there. The rules tie the files together: a level's answer or
 * hidden word, from its template or the table, decides what its question may or must say. Each
 * expected error is looked up by place and message, and the total shows that nothing else was
 * reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/checker/TextRules.h"

namespace {
namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// The name is the id padded to three digits, so 1 becomes "001" and matches the level template.
// The texts go into the JSON unescaped, so callers write a line break as a double backslash and n.
std::string Record(int id, const std::string& question, const std::string& tip = "T") {
  char name[8];
  std::snprintf(name, sizeof name, "%03d", id);
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "question": ")" + question +
         R"(", "tip": ")" + tip + R"(", "completeTip": "C"})";
}

// One fixture tree with every kind of fault once (and the same kind done right beside it): each
// rule reports exactly its own fault and nothing else.
TEST(TextRules, EachRuleFindsItsFaultAndOnlyThat) {
  fs::path root = fs::temp_directory_path() / ("zn-text-rules-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // In fmt_bad the Chinese brace is never closed and the German text takes two arguments where
  // English takes one. In split only Chinese has a space between the number and its counter; the
  // spaces in the European texts are normal.
  Write(root / "Config/TextConfig.csv",
        "Key,en,cn,pt,es,de,ja\n"
        "level_002_hidden,STOP,停,PARE,STOP,STOP,止まれ\n"
        "fmt_good,{} hint|{} hints,{}个提示,{} dica|{} dicas,{} pista|{} pistas,{} Tipp|{} Tipps,ヒント{}個\n"
        "fmt_bad,Day {},第{天,Dia {},Día {},Tag {0} {1},{}日目\n"
        "split,2 hints,花费 2 个提示,2 dicas,2 pistas,2 Tipps,ヒント2個\n"
        "answer_key,cat,猫,gato,gato,Katze,ねこ\n");
  // This level takes its answer from the table, so each language is checked against its own word:
  // 猫 in the Chinese question gives the answer away.
  Write(root / "Levels/Level050/001.json",
        R"({"name": "001", "components": [{"type": "InputNumMutiLanguageLevel", "text_key": "answer_key"}]})");
  Write(root / "Levels/Level050/002.json", R"({"name": "002"})");
  // Here the answer is fixed in the template. The Spanish question contains BLUEWHALE, so the
  // comparison has to ignore case and spaces.
  Write(root / "Levels/Level050/003.json",
        R"({"name": "003", "components": [{"type": "InputNumLevel", "answer": "Blue Whale"}]})");
  Write(root / "Levels/Level050/004.json", R"({"name": "004", "components": [{"type": "InputNumLevel", "answer": "12"}]})");
  auto list = [&](const char* lang, std::vector<std::string> records) {
    std::string text = "[";
    for (size_t i = 0; i < records.size(); ++i) text += (i ? ",\n" : "\n") + records[i];
    Write(root / "Config" / lang / "QuestionConfig.json", text + "\n]");
  };
  list("en", {Record(1, "Type the animal that says meow"), Record(2, "Make it\\nSTOP"),
              Record(3, "What is the largest animal?", "Think of the sea."),
              Record(4, "How many months have 28 days? Not 12?")});  // a number may well be asked about
  list("cn", {Record(1, "哪种动物会喵喵叫？输入猫的名字"), Record(2, "快让它\\n停"),
              Record(3, "What is the largest animal?", "想想大海。")});
  // Level 2 has a hidden word per language in level_002_hidden. The Portuguese word is PARE but
  // the question says STOP, whereas STOP is right for Spanish and German.
  list("pt", {Record(1, "Qual bicho mia?"), Record(2, "Diga a ele:\\nSTOP"), Record(3, "Qual é o maior animal?")});
  list("es", {Record(1, "¿Qué animal maúlla?"), Record(2, "Enséñale la señal de\\nSTOP"),
              Record(3, "¿Cuál es el animal más grande? Pista: BLUEWHALE")});
  list("de", {Record(1, "Welches Tier miaut?"), Record(2, "Zeig ihm:\\nSTOP"), Record(3, "Welches Tier ist am größten?")});
  list("ja", {Record(1, "ニャーと鳴く動物は？", "10 分で考えて"), Record(2, "知らせて：\\n止まれ"),
              Record(3, "いちばん大きい動物は？")});

  std::vector<zn::ResourceError> errors;
  zn::CheckTexts(root, errors);
  std::vector<std::string> lines;
  for (auto& e : errors) lines.push_back(e.ToString());
  std::string report;
  for (auto& l : lines) report += l + "\n";
  // Both parts must be in the same line, so the place of one error cannot pass together with the
  // message of another.
  auto has = [&](const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(a) != std::string::npos && l.find(b) != std::string::npos; });
  };
  EXPECT_TRUE(has("fmt_bad: cn", "malformed pattern")) << report;
  EXPECT_TRUE(has("fmt_bad: de", "uses 2 argument(s), English uses 1")) << report;
  EXPECT_TRUE(has("split: cn", "splits a number from its counter")) << report;
  EXPECT_TRUE(has("Config/cn/QuestionConfig.json: record 1 (001): question", "answer to type (\"猫\")")) << report;
  EXPECT_TRUE(has("Config/es/QuestionConfig.json: record 3 (003): question", "answer to type")) << report;
  EXPECT_TRUE(has("Config/cn/QuestionConfig.json: record 3 (003): question", "is the English text")) << report;
  EXPECT_TRUE(has("Config/pt/QuestionConfig.json: record 2 (002): question", "hidden word \"PARE\"")) << report;
  EXPECT_TRUE(has("Config/ja/QuestionConfig.json: record 1 (001): tip", "\"10 分で")) << report;
  // Eight errors for the eight checks above, so the correct neighbours, such as fmt_good and the
  // answer 12 in question 4, stayed silent.
  EXPECT_EQ(lines.size(), 8u) << report;
  fs::remove_all(root);
}

}  // namespace
