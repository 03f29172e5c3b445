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
  const std::string good = R"([{"id": 1, "name": "001", "question": "Q", "tip": "T", "completeTip": "C"}])";
  for (const char* lang : {"en", "cn", "pt", "es"}) Write(root / "Config" / lang / "QuestionConfig.json", good);
  // German lacks a hint and names a level without a template; Japanese has no list at all.
  Write(root / "Config/de/QuestionConfig.json",
        R"([{"id": 1, "name": "001", "question": "Q", "tip": "", "completeTip": "C"},
            {"id": 2, "name": "002", "question": "Q", "tip": "T", "completeTip": "C"}])");
  std::ostringstream out;
  int problems = zn::RunResourceCheck(root.string(), out);
  std::string report = out.str();
  EXPECT_EQ(problems, 4) << report;
  EXPECT_NE(report.find("Config/de/QuestionConfig.json: record 0 (001): tip"), std::string::npos) << report;
  EXPECT_NE(report.find("no level template at Levels/Level050/002"), std::string::npos) << report;
  EXPECT_NE(report.find("Config/ja/QuestionConfig.json"), std::string::npos) << report;
  EXPECT_NE(report.find("Config/de/QuestionConfig.json: does not list the same levels"), std::string::npos) << report;
  fs::remove_all(root);
}

}  // namespace
