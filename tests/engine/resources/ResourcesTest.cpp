/*
 * Checks loading of text, data assets and templates by path under a resource root, and the checker
 * that reports on a whole directory of them. A failed load is expected to give null, and the calls
 * that take an error list also say which file failed and why. The root and the sprite loader are
 * set through static calls on Resources, so a change made in a test reaches every later load until
 * it is set again. The last test runs parsing, instantiation and dumping under process-wide
 * locales with a decimal comma and expects the same numbers as ever.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/FieldAccess.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/TestTypes.h"
#include "tools/checker/ResourceCheck.h"

using namespace zn;

namespace {

const std::string kData = ZN_TEST_DATA;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  // gtest builds a new fixture object for each test, so this member is constructed before SetUp
  // and destroyed after TearDown.
  TestResources res{kData + "/resources"};
};

TEST_F(ResourcesTest, TextAndDataAssetsByPathWithoutExtension) {
  auto csv = Resources::LoadText("Config/Table");
  ASSERT_TRUE(csv);
  EXPECT_EQ(csv->text(), "key,en,cn\nHello,Hello,你好\n");
  auto json = Resources::LoadText("Config/en/Questions");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->text().front(), '[');
  // Compares the pointers, not the contents: a second load has to return the same object.
  EXPECT_EQ(Resources::LoadText("Config/Table"), csv);  // cached

  auto cfg = Resources::LoadData<TestQuestionConfig>("Config/en/Activity");
  ASSERT_TRUE(cfg);
  EXPECT_EQ(cfg->typeName(), "TestQuestionConfig");
  ASSERT_TRUE(cfg->christ);
  EXPECT_EQ(cfg->christ, json);  // the referenced text is the cached one
  EXPECT_EQ(cfg->scale, 0.5f);
  EXPECT_EQ(cfg->names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ResourcesTest, MissingResourcesReadAsEmpty) {
  EXPECT_EQ(Resources::LoadTemplate("Nope/Nothing"), nullptr);
  EXPECT_EQ(Resources::LoadText("Nope/Nothing"), nullptr);
  EXPECT_EQ(Resources::LoadData("Nope/Nothing"), nullptr);
  // Config/Table exists, but as a text file, so asking for it as a data asset finds nothing.
  EXPECT_EQ(Resources::LoadData<TestQuestionConfig>("Config/Table"), nullptr);
  EXPECT_EQ(Instantiate(Resources::LoadTemplate("Nope/Nothing")), nullptr);
  // Paths never leave the resource root.
  EXPECT_EQ(Resources::LoadText("../resources/Config/Table"), nullptr);
  EXPECT_EQ(Resources::LoadText("/etc/hostname"), nullptr);
}

TEST_F(ResourcesTest, DataAssetsAreCheckedLikeTemplates) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Written as files, since data assets load by path.
  const Case cases[] = {
      {R"({"type":"TestQuestionConfig","scale":"big"})", "expected a number"},
      {R"({"type":"TestQuestionConfig","christ":"Config/None"})", "no text resource 'Config/None'"},
      {R"({"type":"TestQuestionConfig","extra":1})", "unknown field 'extra'"},
      {R"({"type":"Unheard"})", "unknown data asset type 'Unheard'"},
      {R"({"scale":1})", "a data asset is a JSON object with \"type\""},
  };
  // The process id keeps test processes running at the same time from overwriting each other's
  // A.json.
  std::string dir = ::testing::TempDir() + "/zn-data-assets-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  Resources::SetRoot(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    { std::ofstream(dir + "/A.json") << c.json; }
    // The stream above is a temporary that dies at the end of its statement, so the file is
    // flushed and closed before the load reads it. Every case reuses the name A, so a failed load
    // must not be remembered: the next one has to read the new contents.
    std::vector<ResourceError> errors;
    EXPECT_EQ(Resources::LoadData("A", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "A.json");
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
  }
}

TEST_F(ResourcesTest, CheckerListsEveryProblemAndPassesCleanTrees) {
  std::ostringstream clean;
  EXPECT_EQ(RunResourceCheck(kData + "/resources", clean), 0) << clean.str();
  EXPECT_NE(clean.str().find("2 templates, 1 data assets, 2 text files, 0 problems"), std::string::npos) << clean.str();

  std::ostringstream out;
  int problems = RunResourceCheck(kData + "/broken", out);
  std::string s = out.str();
  // One problem for each of the six messages below. The loop only searches for substrings, so this
  // count is what catches an extra or repeated report.
  EXPECT_EQ(problems, 6) << s;
  for (const char* line : {
           "Asset.json: type: unknown data asset type 'NoSuchAsset'",
           "Levels/Bad.json: Bad: TestBoard.count: expected a whole number, got a string",
           "Levels/Bad.json: Bad: TestBoard.target: no object at path 'Nowhere'",
           "Levels/Bad.json: Bad/Pic: TestPicture.sprite: cannot load sprite 'Pics/missing'",
           "Levels/Bad.json: Bad/Pic: NoSuchType: unknown component type 'NoSuchType'",
           "Levels/Torn.json: invalid JSON",
       })
    EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
  EXPECT_EQ(s.find("Fine.json"), std::string::npos) << s;
  // The checker leaves the resource root as it found it.
  EXPECT_EQ(Resources::root(), kData + "/resources");
}

TEST_F(ResourcesTest, CheckerWithoutSpriteLoaderStillFindsMissingPictures) {
  auto old = Resources::SetSpriteLoader(nullptr);
  std::ostringstream out;
  RunResourceCheck(kData + "/broken", out);
  // Put back before the expectations, because the template parsed below names a sprite and is
  // meant to run with the usual loader.
  Resources::SetSpriteLoader(std::move(old));
  EXPECT_NE(out.str().find("Bad/Pic: TestPicture.sprite: no sprite 'Pics/missing'"), std::string::npos) << out.str();
  std::vector<ResourceError> errors;
  EXPECT_TRUE(Resources::ParseTemplate(R"({"components":[{"type":"TestPicture","sprite":"Pics/dot"}]})", "X", errors))
      << (errors.empty() ? "" : errors[0].ToString());
}

// A decimal-comma locale must not change how numbers are read or written.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: a stream using this facet writes 1234.5 as 1.234,5, so both separators
  // would show up in a wrong result.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(ResourcesTest, NumbersIgnoreTheLocale) {
  // The locale object owns the facet and deletes it. A locale combined from a facet has no name,
  // so the C locale is switched separately below.
  std::locale oldGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string because a later setlocale call may overwrite the returned buffer.
  std::string oldC = std::setlocale(LC_ALL, nullptr);
  bool cComma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "pt_BR.UTF-8"})
    if (std::setlocale(LC_ALL, name)) {
      cComma = true;
      break;
    }
  std::vector<ResourceError> errors;
  auto t = Resources::ParseTemplate(
      R"({"name":"R","rect":{"pos":[1.5,-0.25]},"components":[{"type":"TestKitchen","speed":1234.5,"v2":[0.1,2]}]})",
      "X", errors);
  // Results are only collected while the locales are changed and are checked after both are
  // restored, since a failing ASSERT returns at once and would leave the comma locale to later
  // tests.
  std::string formatted = FormatFloat(1234.5f);
  float parsed = 0;
  bool parsedOk = ParseFloat("0.75", parsed);
  // Holds if the parse fails or yields 0.75. Success with another value, such as 0 from stopping
  // at the comma, does not pass.
  bool commaRejected = !ParseFloat("0,75", parsed) || parsed == 0.75f;
  std::ostringstream dump;
  GameObject* g = t ? Instantiate(t) : nullptr;
  if (g) DumpTree(g, dump);
  std::setlocale(LC_ALL, oldC.c_str());
  std::locale::global(oldGlobal);

  ASSERT_TRUE(t);
  auto* k = g->GetComponent<TestKitchen>();
  EXPECT_EQ(k->speed, 1234.5f);
  EXPECT_EQ(k->v2, Vec2(0.1f, 2));
  EXPECT_EQ(g->rectTransform()->anchoredPosition(), Vec2(1.5f, -0.25f));
  EXPECT_EQ(formatted, "1234.5");
  EXPECT_TRUE(parsedOk);
  EXPECT_TRUE(commaRejected);
  EXPECT_NE(dump.str().find("pos=1.5,-0.25"), std::string::npos) << dump.str();
  // The trailing space pins the end of the number, so 1234.50 would not match.
  EXPECT_NE(dump.str().find("speed=1234.5 "), std::string::npos) << dump.str();
  if (!cComma) std::cerr << "note: no decimal-comma C locale installed; checked the C++ locale only\n";
}

}  // namespace
