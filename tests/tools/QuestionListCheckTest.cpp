/*
 * Runs the resource checker over small trees to test two rules. The first wants every language to
 * list the same levels, each with a template and filled-in texts. The second forbids numeric
 * anchors on the direct children of templates based on the level frame. Each test writes its own
 * folder, checks the total number of problems, then looks for the lines that name them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/checker/ResourceCheck.h"

namespace {
namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

TEST(QuestionListCheck, EveryRecordNeedsItsTemplateAndItsTextsInEveryLanguage) {
  fs::path root = fs::temp_directory_path() / ("zn-question-check-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const std::string level = R"({"name": "001", "rect": {"size": [750, 1334]}})";
  Write(root / "Levels/Level050/001.json", level);
  // The complete record that the faulty lists are measured against; English, Chinese and
  // Portuguese use it unchanged and must add no problem.
  const std::string good = R"([{"id": 1, "name": "001", "question": "Q", "tip": "T", "completeTip": "C"}])";
  for (const char* lang : {"en", "cn", "pt"}) Write(root / "Config" / lang / "QuestionConfig.json", good);
  // Spanish still has the new-level skeleton's placeholder.
  Write(root / "Config/es/QuestionConfig.json",
        R"J([{"id": 1, "name": "001", "question": "Q", "tip": "TODO hint of level 001 (es)", "completeTip": "C"}])J");
  // German lacks a hint and names a level without a template; Japanese has no list at all.
  Write(root / "Config/de/QuestionConfig.json",
        R"([{"id": 1, "name": "001", "question": "Q", "tip": "", "completeTip": "C"},
            {"id": 2, "name": "002", "question": "Q", "tip": "T", "completeTip": "C"}])");
  std::ostringstream out;
  int problems = zn::RunResourceCheck(root.string(), out);
  std::string report = out.str();
  // One problem for Spanish, the placeholder tip; three for German, the empty tip, the missing
  // template 002 and a list that differs from the others; one for Japanese, the missing file.
  EXPECT_EQ(problems, 5) << report;
  EXPECT_NE(report.find("Config/es/QuestionConfig.json: record 0 (001): tip: is still the skeleton's placeholder"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Config/de/QuestionConfig.json: record 0 (001): tip"), std::string::npos) << report;
  EXPECT_NE(report.find("no level template at Levels/Level050/002"), std::string::npos) << report;
  EXPECT_NE(report.find("Config/ja/QuestionConfig.json"), std::string::npos) << report;
  EXPECT_NE(report.find("Config/de/QuestionConfig.json: does not list the same levels"), std::string::npos) << report;
  fs::remove_all(root);
}

TEST(PlayAreaCheck, FrameLevelsRejectAnchorNumbersOnTheRootsChildrenAndKeepNamedOnes) {
  fs::path root = fs::temp_directory_path() / ("zn-play-area-check-" + std::to_string(::getpid()));
  fs::remove_all(root);
  Write(root / "Main/LevelFrame.json", R"({"name": "LevelFrame", "rect": {"anchor": "stretch"}})");
  // Only Old and OldTall break the rule, one with a two-number anchor and one with four. Plain
  // sets no anchor and Ground uses a name. Inner has numbers but is a grandchild of the root, so
  // it may keep them.
  Write(root / "Levels/Level050/001.json", R"({"base": "Main/LevelFrame", "name": "Level001", "children": [
      {"name": "Plain", "rect": {"pos": [0, 100], "size": [100, 100]}},
      {"name": "Ground", "rect": {"anchor": "bottom", "pos": [0, 40], "size": [750, 80]},
       "children": [{"name": "Inner", "rect": {"anchor": [0, 1]}}]},
      {"name": "Old", "rect": {"pos": [0, -405.76], "size": [100, 100], "anchor": [0.5, 0.7442]}},
      {"name": "OldTall", "rect": {"pos": [0, 0], "size": [100, 100], "anchor": [0.5, 0.6, 0.5, 0.9]}}]})");
  // A template off the frame lays itself out as it likes.
  Write(root / "Main/Popup.json", R"({"name": "Popup", "children": [{"name": "A", "rect": {"anchor": [0.5, 0.7]}}]})");
  std::ostringstream out;
  int problems = zn::RunResourceCheck(root.string(), out);
  std::string report = out.str();
  // The tree has no question lists at all, and that adds nothing to the count. Popup has a numeric
  // anchor on a direct child too, but names no base, so it is not held to the rule.
  EXPECT_EQ(problems, 2) << report;
  EXPECT_NE(report.find("Levels/Level050/001.json: Old: rect.anchor"), std::string::npos) << report;
  EXPECT_NE(report.find("Levels/Level050/001.json: OldTall: rect.anchor"), std::string::npos) << report;
  fs::remove_all(root);
}

}  // namespace
