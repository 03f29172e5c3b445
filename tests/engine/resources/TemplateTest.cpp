/*
 * Checks the path from template JSON to live objects: parsing, merging with a base, instantiating,
 * cloning a live object, and reading or writing fields by name. A test either hands JSON text to
 * the fixture's Parse or loads a file through Resources, then usually instantiates the result and
 * compares fields, references and child lookups. Problems arrive as ResourceError entries in a
 * vector the fixture owns, or as log lines when a template is loaded without such a vector. The
 * resource root, the asset loaders and the World are process-wide, so the fixture replaces or
 * resets them around each test, and tests that need another root put theirs on top for a limited
 * scope.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FieldAccess.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/TestTypes.h"

using namespace zn;

namespace {

// The fixture installs this root, and ManyOverridesOfBaseChildren sets it again by hand after
// pointing Resources elsewhere.
const std::string kRoot = std::string(ZN_TEST_DATA) + "/resources";

// GoogleTest builds a new fixture for each test and runs TearDown before destroying it. The
// closing World reset therefore happens while the test root and loaders are still in place, and
// only then does res put the old ones back.
class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }

  // Errors are cleared first, so errors and Errors() describe the latest parse only. The path is
  // not a file to open: it is the name the text is parsed under, which error entries repeat with
  // ".json" added and against which a base cycle is recognised.
  std::shared_ptr<Template> Parse(const std::string& json, const std::string& path = "Test/T") {
    errors.clear();
    return Resources::ParseTemplate(json, path, errors);
  }
  // Joins the collected problems one per line, serving both as the failure message of assertions
  // and as text to search in.
  std::string Errors() const {
    std::string s;
    for (auto& e : errors) s += e.ToString() + "\n";
    return s;
  }

  // Constructing this redirects the global root and loaders, and its destructor restores them, so
  // it has to live as long as the test body.
  TestResources res{kRoot};
  std::vector<ResourceError> errors;
};

// Looks a field up by name and returns its text form. A marker string stands for an unknown name,
// so a comparison can show it instead of reading an unset reference.
std::string FieldText(Component* c, const char* name) {
  FieldRef f;
  if (!FindField(c, name, f)) return "<no field>";
  return FieldToString(f);
}

// One value of every field kind; "Pad/Yes" and "Pad" are inside the template.
const char* kKitchen = R"({ "name": "Root", "components": [
  { "type": "TestKitchen", "flag": true, "count": -7, "speed": 0.25, "label": "héllo \"q\"", "mood": "Sleepy",
    "v2": [1.5, -2], "v3": [1, 2, 3], "rot": 90, "tint": "#FF800040", "area": [1, 2, 30, 40],
    "numbers": [3, 1, 2], "items": ["Pad/Yes", "Pad", null], "other": "Pad/Yes", "receiver": "Pad",
    "sprite": "emoji:🐔", "clip": "sfx/pop", "text": "Config/Table", "prefab": "Main/Frame",
    "pair": { "a": 4, "b": "x", "who": "Pad" }, "pairs": [ { "a": 1 }, { "b": "y", "who": "" } ],
    "onFire": [ { "target": "Pad", "method": "Count", "arg": 5 },
                { "target": "Pad", "method": "Pick", "arg": "Pad/Yes" } ] } ],
  "children": [ { "name": "Pad", "components": [ { "type": "TestReceiver" } ],
                  "children": [ { "name": "Yes" } ] } ] })";

// Checks the parsed values one by one against kKitchen, then clones the instance and compares both
// copies as text through the same field list.
TEST_F(TemplateTest, EveryFieldKindLoadsAndSurvivesInstantiateAndLiveClone) {
  auto t = Parse(kKitchen);
  ASSERT_TRUE(t) << Errors();
  GameObject* a = Instantiate(t);
  ASSERT_TRUE(a);
  auto* k = a->GetComponent<TestKitchen>();
  ASSERT_TRUE(k);
  EXPECT_TRUE(k->flag);
  EXPECT_EQ(k->count, -7);
  // 0.25 has an exact binary form, so plain equality works here, while the rotation below needs a
  // tolerance.
  EXPECT_EQ(k->speed, 0.25f);
  EXPECT_EQ(k->label, "héllo \"q\"");
  EXPECT_EQ(k->mood, TestMood::Sleepy);
  EXPECT_EQ(k->v2, Vec2(1.5f, -2));
  EXPECT_EQ(k->v3, Vec3(1, 2, 3));
  // A lone number for a rotation means degrees about z. It is read back as Euler angles, which may
  // differ from 90 by rounding.
  EXPECT_NEAR(k->rot.EulerAngles().z, 90, 1e-3);
  // The hex digits are read in pairs as red, green, blue, alpha: FF is 255, 80 is 128, 00 is 0 and
  // 40 is 64.
  EXPECT_EQ(k->tint, Color::FromRGBA8(255, 128, 0, 64));
  EXPECT_EQ(k->area.width, 30);
  EXPECT_EQ(k->numbers, (std::vector<int>{3, 1, 2}));
  GameObject* pad = a->Find("Pad");
  GameObject* yes = a->Find("Pad/Yes");
  // The JSON null keeps its slot in the list, so the size is three and the last reference is
  // empty. The size is asserted before indexing.
  ASSERT_EQ(k->items.size(), 3u);
  EXPECT_EQ(k->items[0].get(), yes);
  EXPECT_EQ(k->items[1].get(), pad);
  EXPECT_EQ(k->items[2].get(), nullptr);
  EXPECT_EQ(k->other.get(), yes);
  // A path given to a component-typed field resolves to the component on the object at that path,
  // not to the object.
  EXPECT_EQ(k->receiver.get(), pad->GetComponent<TestReceiver>());
  ASSERT_TRUE(k->sprite);
  EXPECT_EQ(k->sprite->id(), "emoji:🐔");
  ASSERT_TRUE(k->clip);
  EXPECT_EQ(Resources::AssetName(k->clip), "sfx/pop");
  ASSERT_TRUE(k->text);
  EXPECT_NE(k->text->text().find("你好"), std::string::npos);
  ASSERT_TRUE(k->prefab);
  EXPECT_EQ(k->prefab->path(), "Main/Frame");
  EXPECT_EQ(k->pair.a, 4);
  EXPECT_EQ(k->pair.who.get(), pad);
  ASSERT_EQ(k->pairs.size(), 2u);
  EXPECT_EQ(k->pairs[1].b, "y");
  EXPECT_EQ(k->pairs[1].who.get(), a);  // "" is the root
  ASSERT_EQ(k->onFire.calls.size(), 2u);

  // The live clone reads the same through every field, with paths under its own root.
  GameObject* b = Instantiate(a, nullptr);
  auto* kb = b->GetComponent<TestKitchen>();
  ASSERT_TRUE(kb);
  std::vector<std::string> names;
  // Collects field names in visiting order. Taking them from Fields itself means the comparison
  // below needs no second list of names.
  struct Names : FieldVisitor {
    std::vector<std::string>* out;
    void Visit(const char* n, const FieldRef&) override { out->push_back(n); }
  } nv;
  nv.out = &names;
  k->Fields(nv);
  // This equals the number of entries TestKitchen::Fields visits, so adding a field there means
  // raising it here and, for full coverage, giving the field a value in kKitchen.
  ASSERT_EQ(names.size(), 21u);
  // Replaces the root's name wherever it occurs, so a reference below one root reads the same as
  // its twin below the other: with a root called X, "X/Pad/Yes" becomes "ROOT/Pad/Yes". The name
  // must be non-empty and must not occur inside "ROOT", or the loop would not end.
  auto relative = [](std::string s, const std::string& root) {
    for (size_t p; (p = s.find(root)) != std::string::npos;) s.replace(p, root.size(), "ROOT");
    return s;
  };
  for (auto& n : names) {
    SCOPED_TRACE(n);
    EXPECT_EQ(relative(FieldText(kb, n.c_str()), b->name()), relative(FieldText(k, n.c_str()), a->name()));
  }
  EXPECT_EQ(kb->other.get(), b->Find("Pad/Yes"));
  EXPECT_EQ(kb->sprite, k->sprite);  // assets are shared
}

// Each document in the table holds one mistake and has to yield one error, which pins down where
// the problem is reported as well as its wording.
TEST_F(TemplateTest, ValidationErrorsNameFileObjectAndField) {
  // The object path starts at the root's name and is empty when the problem belongs to no object,
  // as with broken JSON or a missing base. The field is a "Type.field" pair, with an index for
  // list elements, or a bare key or type name. The message needs only to occur within the reported
  // text.
  struct Case {
    const char* json;
    const char* objectPath;
    const char* field;
    const char* message;
  };
  // Input is refused rather than repaired: 2.5 for an int is not rounded, the string "3" is not
  // converted, and the misspelt key "titel" is not skipped. Indices count from zero, so a bad
  // "who" in the second pair is reported at pairs[1].who.
  const Case cases[] = {
      {R"({"name":"R","children":[{"name":"A","components":[{"type":"Nope"}]}]})", "R/A", "Nope",
       "unknown component type 'Nope'"},
      {R"({"name":"R","components":[{"type":"TestBoard","titel":"x"}]})", "R", "TestBoard.titel",
       "unknown field 'titel'"},
      {R"({"name":"R","components":[{"type":"TestBoard","count":"3"}]})", "R", "TestBoard.count",
       "expected a whole number, got a string"},
      {R"({"name":"R","components":[{"type":"TestBoard","count":2.5}]})", "R", "TestBoard.count",
       "expected a whole number, got a number"},
      {R"({"name":"R","components":[{"type":"TestKitchen","mood":"Happy"}]})", "R", "TestKitchen.mood",
       "expected one of TestMood {Calm, Angry, Sleepy}"},
      {R"({"name":"R","components":[{"type":"TestKitchen","tint":"#12345"}]})", "R", "TestKitchen.tint",
       "expected a colour"},
      {R"({"name":"R","components":[{"type":"TestKitchen","v3":[1]}]})", "R", "TestKitchen.v3", "expected [x, y]"},
      {R"({"name":"R","components":[{"type":"TestBoard","target":"A/B"}],"children":[{"name":"A"}]})", "R",
       "TestBoard.target", "no object at path 'A/B'"},
      {R"({"name":"R","components":[{"type":"TestKitchen","receiver":"A"}],"children":[{"name":"A"}]})", "R",
       "TestKitchen.receiver", "object 'A' has no TestReceiver component"},
      {R"({"name":"R","components":[{"type":"TestKitchen","pairs":[{"a":1},{"who":"X"}]}]})", "R",
       "TestKitchen.pairs[1].who", "no object at path 'X'"},
      {R"({"name":"R","components":[{"type":"TestButton","onClick":[{"target":"","method":"Fly"}]}]})", "R",
       "TestButton.onClick[0]", "no component on 'R' has a method 'Fly'"},
      {R"({"name":"R","components":[{"type":"TestReceiver"},
          {"type":"TestButton","onClick":[{"target":"","method":"Count","arg":"x"}]}]})",
       "R", "TestButton.onClick[0]", "'Count' takes a whole number, the arg is a string"},
      {R"({"name":"R","components":[{"type":"TestButton","onClick":[{"target":"","method":"SetActive"}]}]})", "R",
       "TestButton.onClick[0]", "'SetActive' takes true or false, the arg is missing"},
      {R"({"name":"R","components":[{"type":"TestPicture","sprite":"Pics/nothing"}]})", "R", "TestPicture.sprite",
       "cannot load sprite 'Pics/nothing'"},
      {R"({"name":"R","components":[{"type":"TestKitchen","text":"Config/None"}]})", "R", "TestKitchen.text",
       "no text resource 'Config/None'"},
      {R"({"name":"R","components":[{"type":"TestKitchen","prefab":"Main/None"}]})", "R", "TestKitchen.prefab",
       "template 'Main/None' is missing or broken"},
      {R"({"name":"R","components":[{"type":"TestKitchen","clip":"music/none"}]})", "R", "TestKitchen.clip",
       "cannot load audio clip 'music/none'"},
      {R"({"name":"R","components":[{"type":"RectTransform"}]})", "R", "RectTransform",
       "a transform is set with \"rect\""},
      {R"({"name":"R","colour":"red"})", "R", "colour", "unknown object key 'colour'"},
      {R"({"name":"R","rect":{"position":[1,2]}})", "R", "rect.position", "unknown rect key 'position'"},
      {R"({"name":"R","base":"Main/Missing"})", "", "base", "no base template 'Main/Missing'"},
      {R"({"name":"R","base":"Main/Frame","children":[{"name":"Pad/Maybe","active":false}]})", "R/Pad/Maybe", "",
       "override 'Pad/Maybe' matches no child of the base template"},
      {R"({"name":"R","children":[ )", "", "", "invalid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto t = Parse(c.json, "Levels/Case");
    EXPECT_FALSE(t);
    // Requiring exactly one entry also shows that a mistake does not set off follow-up errors. It
    // is an ASSERT because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << Errors();
    const ResourceError& e = errors[0];
    EXPECT_EQ(e.file, "Levels/Case.json");
    EXPECT_EQ(e.objectPath, c.objectPath);
    EXPECT_EQ(e.field, c.field);
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
  }
}

TEST_F(TemplateTest, BrokenTemplateLoadsAsEmptyWithErrorLogAndIsCached) {
  std::vector<std::string> logged;
  // The sink appends to a local vector by reference and keeps errors only, so messages of other
  // levels do not change the count checked at the end. SetSink hands back the previous sink for
  // reinstating later.
  auto old = Debug::SetSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) logged.push_back(m);
  });
  {
    // Nested over the fixture's own TestResources: it saves that root and those loaders and
    // reinstates them when the block closes.
    TestResources broken(std::string(ZN_TEST_DATA) + "/broken");
    EXPECT_EQ(Resources::LoadTemplate("Levels/Bad"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Levels/Torn"), nullptr);
    // A file that does not exist also gives null, yet adds no error line: the four from Bad and
    // one from Torn already make up the five counted below.
    EXPECT_EQ(Resources::LoadTemplate("Levels/Absent"), nullptr);
    // This is the second request for Bad, and it also shows that instantiating a null template
    // gives null instead of crashing.
    EXPECT_EQ(Instantiate(Resources::LoadTemplate("Levels/Bad")), nullptr);
    auto fine = Resources::LoadTemplate("Levels/Fine");
    ASSERT_TRUE(fine);
    // Comparing the pointers shows that the second request returns the same template object, not
    // an equal one parsed again.
    EXPECT_EQ(Resources::LoadTemplate("Levels/Fine"), fine);
  }
  Debug::SetSink(old);
  // Bad has four problems, Torn one; each is logged once although Bad was asked for twice.
  ASSERT_EQ(logged.size(), 5u);
  // A logged line gives file, object path and field in that order. Bad was loaded first, so its
  // first problem heads the list.
  EXPECT_NE(logged[0].find("Levels/Bad.json: Bad: TestBoard.count"), std::string::npos) << logged[0];
}

// Components of the same type are merged field by field and children are matched by their path
// below the root, so what the child file leaves out keeps the base's value.
TEST_F(TemplateTest, BaseTemplateWithOverridesByChildPath) {
  auto t = Resources::LoadTemplate("Levels/Child");
  ASSERT_TRUE(t);
  GameObject* g = Instantiate(t);
  // The name comes from the child file, and instantiating adds the "(Clone)" suffix.
  EXPECT_EQ(g->name(), "Child(Clone)");
  auto* board = g->GetComponent<TestBoard>();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->title, "base");  // kept from the base
  EXPECT_EQ(board->count, 3);       // overridden
  EXPECT_EQ(board->target.get(), g->Find("Pad/No"));
  EXPECT_EQ(g->rectTransform()->anchorMax, Vec2(1, 1));  // base rect kept
  // rect keys merge: pos overridden, size kept.
  RectTransform* title = g->Find("Title")->rectTransform();
  EXPECT_EQ(title->anchoredPosition(), Vec2(0, 500));
  EXPECT_EQ(title->sizeDelta, Vec2(700, 80));
  GameObject* yes = g->Find("Pad/Yes");
  ASSERT_TRUE(yes);
  EXPECT_FALSE(yes->activeSelf());
  EXPECT_EQ(yes->rectTransform()->anchoredPosition(), Vec2(-140, 0));
  EXPECT_EQ(yes->GetComponent<TestPicture>()->sprite->id(), "emoji:🍎");
  EXPECT_TRUE(yes->GetComponent<TestButton>());
  EXPECT_FALSE(g->Find("Pad/No")->GetComponent<TestButton>());
  // Junk is present in the base, as the end of this test confirms, so its absence here is the
  // result of a removal.
  EXPECT_FALSE(g->Find("Junk"));
  GameObject* extra = g->Find("Extra");
  ASSERT_TRUE(extra);
  // Extra carries a plain transform instead of a rect, which is why its position has three parts.
  EXPECT_FALSE(extra->rectTransform());
  EXPECT_EQ(extra->transform()->localPosition(), Vec3(1, 2, 3));
  // A child that the base does not have is placed after those that came from it.
  EXPECT_EQ(g->GetChild(g->childCount() - 1), extra);
  // The base itself is untouched.
  GameObject* base = Instantiate(Resources::LoadTemplate("Main/Frame"));
  EXPECT_TRUE(base->Find("Junk"));
  EXPECT_EQ(base->GetComponent<TestBoard>()->count, 1);
}

// The shared base is read once: what one level overrides never reaches the next, and a base edited
// on disk is read again.
TEST_F(TemplateTest, ASharedBaseServesEveryChildAndFollowsItsFile) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  // Clearing it first drops what an earlier run with the same id may have left.
  fs::path root = fs::temp_directory_path() / ("zn-base-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Main");
  fs::create_directories(root / "Levels");
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before the next load reads it.
  auto write = [&](const fs::path& file, const std::string& text) { std::ofstream(file) << text; };
  // A overrides only count and C overrides nothing, so C shows the base just as it was read.
  write(root / "Main/B.json", R"({ "name": "B", "components": [ { "type": "TestBoard", "title": "one", "count": 1 } ] })");
  write(root / "Levels/A.json", R"({ "base": "Main/B", "name": "A", "components": [ { "type": "TestBoard", "count": 3 } ] })");
  write(root / "Levels/C.json", R"({ "base": "Main/B", "name": "C" })");
  TestResources temp(root.string());
  // The default count of -1 marks a failed load, since the files written here use 1, 2 and 3.
  struct Board {
    std::string title;
    int count = -1;
  };
  // Reads the template's prototype without instantiating it. The values are copied out because the
  // template is held only by the local pointer t, which is gone once the lambda returns.
  auto board = [&](const char* path) {
    errors.clear();
    auto t = Resources::LoadTemplate(path, errors);
    const TestBoard* b = t ? t->prototype()->GetComponent<TestBoard>() : nullptr;
    return b ? Board{b->title, b->count} : Board{};
  };
  // The order matters: A is loaded first, so if its 3 were written into the shared base, C would
  // show 3 instead of 1.
  EXPECT_EQ(board("Levels/A").count, 3) << Errors();
  EXPECT_EQ(board("Levels/C").count, 1) << Errors();
  EXPECT_EQ(board("Levels/C").title, "one");
  // Only the base file changes. C gets the new title although C.json is untouched, and A still
  // shows its own 3 over the base's new 2.
  write(root / "Main/B.json", R"({ "name": "B", "components": [ { "type": "TestBoard", "title": "second", "count": 2 } ] })");
  EXPECT_EQ(board("Levels/C").title, "second");
  EXPECT_EQ(board("Levels/A").count, 3);
  // C.json still exists, so the failure shows that a base read earlier is not served once its file
  // is gone.
  fs::remove(root / "Main/B.json");
  errors.clear();
  EXPECT_FALSE(Resources::LoadTemplate("Levels/C", errors));
  EXPECT_NE(Errors().find("no base template"), std::string::npos) << Errors();
  fs::remove_all(root);
}

// The shortest possible cycle: the text names as its base the very path it is parsed under.
TEST_F(TemplateTest, BaseCycleIsAnErrorNotARecursion) {
  auto t = Parse(R"({"base":"Test/T","name":"R"})", "Test/T");
  EXPECT_FALSE(t);
  EXPECT_NE(Errors().find("base template cycle"), std::string::npos) << Errors();
}

// Values of the wrong type anywhere, nesting without end and long base chains are listed problems
// naming file, object and field: never an exception, never a stack overflow.
TEST_F(TemplateTest, HostileDocumentsAreListedProblems) {
  // The wrong types sit in name, remove and type, the keys that decide how an entry is matched
  // with the base. All six cases extend Main/Frame so that the merge is reached. Unlike the table
  // above, this one asks for at least one error, mentioning the file and the given word.
  const struct {
    const char* what;
    std::string json;
    const char* problem;
  } cases[] = {
      {"an object for a child's name", R"({"base":"Main/Frame","children":[{"name":"Pad","children":[{"name":{"x":1}}]}]})", "name"},
      {"a name of the wrong type beside a base child", R"({"base":"Main/Frame","children":[{"name":{"pos":[1]}}]})", "name"},
      {"a remove flag of the wrong type", R"({"base":"Main/Frame","children":[{"name":"Junk","remove":"yes"}]})", "Junk"},
      {"a component's remove flag", R"({"base":"Main/Frame","components":[{"type":"TestBoard","remove":1}]})", "remove"},
      {"a component type that is a number", R"({"base":"Main/Frame","components":[{"type":7}]})", "type"},
      {"a root name that is a list", R"({"base":"Main/Frame","name":[1,2]})", "name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Parse(c.json, "Test/Hostile"));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(Errors().find("Test/Hostile.json"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find(c.problem), std::string::npos) << Errors();
  }
  // Each level opens an object and an array, giving 200000 nested JSON values. The brackets are
  // closed properly, so it is the depth and not the syntax that is refused.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += R"({"name":"n","children":[)";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  EXPECT_FALSE(Parse(deep, "Test/Deep"));
  // Only the first 200 characters are printed on failure, because the object path of a deep error
  // could be very long.
  EXPECT_NE(Errors().find("nested deeper"), std::string::npos) << Errors().substr(0, 200);
  // The counterpart to the case above: 20 levels have to pass, so a limit on depth must leave room
  // for them.
  std::string deepButFine;
  for (int i = 0; i < 20; ++i) deepButFine += R"({"name":"n","children":[)";
  for (int i = 0; i < 20; ++i) deepButFine += "]}";
  EXPECT_TRUE(Parse(deepButFine, "Test/Fine")) << Errors();
}

// Overriding thousands of a base's children finds each by name (and stays quick).
TEST_F(TemplateTest, ManyOverridesOfBaseChildren) {
  const int n = 3000;
  std::string base = R"({"name":"Big","children":[)", over = R"({"base":"Test/Big","name":"Over","children":[)";
  // The overrides run in reverse order: at i = 0 the base gets c0 and the override list gets
  // c2999. Matching by position would therefore pair the wrong children. The comma is left out
  // before the first entry only.
  for (int i = 0; i < n; ++i) {
    base += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(i) + R"(","active":true})";
    over += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(n - 1 - i) + R"(","active":false})";
  }
  base += "]}";
  // c7 now appears twice in the override list, first switched off and then removed, and the
  // removal has to win.
  over += R"(,{"name":"c7","remove":true},{"name":"added"}]})";
  const std::string dir = ::testing::TempDir() + "/zn-big-base-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir + "/Test");
  std::ofstream(dir + "/Test/Big.json") << base;
  // Parse takes the override text directly, but its base is looked up under the root, so the root
  // must point at the temporary directory during the call.
  Resources::SetRoot(dir);
  auto t = Parse(over, "Test/Over");
  // The root and the directory are dealt with before the assertion, since a failing ASSERT leaves
  // the test at once and would skip them. The parsed template no longer needs the base file.
  Resources::SetRoot(kRoot);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(t) << Errors();
  GameObject* g = Instantiate(t);
  EXPECT_EQ(g->childCount(), n);  // one removed, one added
  // c0 comes last among the generated overrides and c2999 first, so both ends of the list are
  // covered.
  EXPECT_FALSE(g->Find("c0")->activeSelf());
  EXPECT_FALSE(g->Find("c2999")->activeSelf());
  EXPECT_FALSE(g->Find("c7"));
  EXPECT_TRUE(g->Find("added"));
}

// Two instances of one template must each refer to their own children, including references held
// in lists, nested structs and wired calls.
TEST_F(TemplateTest, InstancesAreIndependentAndPointIntoThemselves) {
  auto t = Parse(kKitchen);
  ASSERT_TRUE(t) << Errors();
  GameObject* parent = GameObject::Create("Parent");
  GameObject* a = Instantiate(t, parent);
  GameObject* b = Instantiate(t, parent);
  ASSERT_EQ(parent->childCount(), 2);
  auto* ka = a->GetComponent<TestKitchen>();
  auto* kb = b->GetComponent<TestKitchen>();
  EXPECT_EQ(ka->other.get(), a->Find("Pad/Yes"));
  EXPECT_EQ(kb->other.get(), b->Find("Pad/Yes"));
  EXPECT_EQ(kb->items[1].get(), b->Find("Pad"));
  EXPECT_EQ(kb->pair.who.get(), b->Find("Pad"));
  // The template names only the object "Pad"; the call is bound to the component there that offers
  // the method.
  EXPECT_EQ(kb->onFire.calls[0].target.get(), b->Find("Pad")->GetComponent<TestReceiver>());
  // Object arguments of a call are redirected in the same way as its target.
  EXPECT_EQ(ArgAsGameObject(kb->onFire.calls[1].arg), b->Find("Pad/Yes"));
  // Nothing points into the prototype.
  const GameObject* proto = t->prototype();
  EXPECT_NE(ka->other.get(), proto->Find("Pad/Yes"));
  // Changing a list in one instance must not show in the other, so the vector has to be copied for
  // each.
  ka->numbers.push_back(9);
  EXPECT_EQ(kb->numbers.size(), 3u);
}

TEST_F(TemplateTest, LiveCloneRemapsInternalReferencesAndSharesOutsideOnes) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* src = GameObject::Create("Src");
  GameObject* child = GameObject::Create("Child", src);
  child->AddComponent<TestReceiver>();
  auto* k = src->AddComponent<TestKitchen>();
  k->other = child;
  // One entry points outside the cloned tree and one at its root, covering both ways a reference
  // can be treated.
  k->items = {Ref<GameObject>(outside), Ref<GameObject>(src)};
  k->receiver = child->GetComponent<TestReceiver>();
  k->onFire.calls.push_back({Ref<Object>(child->GetComponent<TestReceiver>()), "Pick", Ref<Object>(outside)});
  k->label = "live";
  child->SetActive(false);

  // The copy is placed under the very object it refers to. That object is not part of the cloned
  // tree, so references to it stay as they are, while those to src and its child move to their
  // copies.
  GameObject* copy = Instantiate(src, outside);
  EXPECT_EQ(copy->name(), "Src(Clone)");
  EXPECT_EQ(copy->parent(), outside);
  auto* kc = copy->GetComponent<TestKitchen>();
  GameObject* cc = copy->Find("Child");
  ASSERT_TRUE(cc);
  EXPECT_FALSE(cc->activeSelf());
  EXPECT_EQ(kc->label, "live");
  EXPECT_EQ(kc->other.get(), cc);
  EXPECT_EQ(kc->items[0].get(), outside);
  EXPECT_EQ(kc->items[1].get(), copy);
  EXPECT_EQ(kc->receiver.get(), cc->GetComponent<TestReceiver>());
  EXPECT_EQ(kc->onFire.calls[0].target.get(), cc->GetComponent<TestReceiver>());
  EXPECT_EQ(ArgAsGameObject(kc->onFire.calls[0].arg), outside);
}

// The probe records in Awake what it can see, so these values show the state at that moment and
// not after Instantiate has returned.
TEST_F(TemplateTest, CreationEntriesSeeFinishedFieldsAndPose) {
  auto t = Parse(R"({"name":"R","components":[{"type":"TestAwakeProbe","count":4,"other":"A"}],
                     "children":[{"name":"A"}]})");
  ASSERT_TRUE(t) << Errors();
  auto* p = Instantiate(t)->GetComponent<TestAwakeProbe>();
  EXPECT_EQ(p->seenCount, 4);
  EXPECT_EQ(p->seenOther, "A");

  // A live clone keeping its world pose is already in place when its creation entry runs.
  GameObject* holder = GameObject::Create("Holder");
  // The holder at (100, 50) plus the local offset (10, 20) puts src at (110, 70) in the world.
  holder->transform()->SetLocalPosition({100, 50, 0});
  GameObject* src = GameObject::Create("Src", holder);
  src->transform()->SetLocalPosition({10, 20, 0});
  src->AddComponent<TestAwakeProbe>();
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetLocalPosition({-300, 0, 0});
  other->transform()->SetLocalScale({2, 2, 1});
  // Keeping the world pose under a parent at x = -300 with scale 2 needs the local position ((110
  // + 300) / 2, 70 / 2) = (205, 35) and a local scale of one half, which makes the world scale 1
  // again.
  GameObject* copy = Instantiate(src, other, true);
  EXPECT_EQ(copy->transform()->position(), Vec3(110, 70, 0));
  EXPECT_EQ(copy->GetComponent<TestAwakeProbe>()->seenPosition, Vec3(110, 70, 0));
  EXPECT_EQ(copy->transform()->lossyScale(), Vec3(1, 1, 1));
  // Without the flag the local pose is carried over unchanged, so the copy ends up elsewhere in
  // the world.
  GameObject* local = Instantiate(src, other, false);
  EXPECT_EQ(local->transform()->localPosition(), Vec3(10, 20, 0));
}

TEST_F(TemplateTest, WiredCallsReachTheirMethodsWithTheirArguments) {
  auto t = Parse(R"({"name":"R","components":[{"type":"TestButton","onClick":[
      {"target":"Box","method":"Hit"},
      {"target":"Box","method":"Count","arg":3},
      {"target":"Box","method":"Flag","arg":true},
      {"target":"Box","method":"Scale","arg":0.5},
      {"target":"Box","method":"Say","arg":"hi"},
      {"target":"Box","method":"Pick","arg":"Box/Lid"},
      {"target":"Box/Lid","method":"SetActive","arg":false}]}],
    "children":[{"name":"Box","components":[{"type":"TestReceiver"}],"children":[{"name":"Lid"}]}]})");
  ASSERT_TRUE(t) << Errors();
  GameObject* a = Instantiate(t);
  GameObject* b = Instantiate(t);
  // The calls run in list order. The last one, SetActive, goes to the Lid object itself and so
  // leaves no entry in the receiver's log.
  a->GetComponent<TestButton>()->onClick.Invoke();
  auto& calls = a->Find("Box")->GetComponent<TestReceiver>()->calls;
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Count 3", "Flag true", "Scale 0.5", "Say hi",
                                             "Pick " + a->name() + "/Box/Lid"}));
  EXPECT_FALSE(a->Find("Box/Lid")->activeSelf());
  EXPECT_TRUE(b->Find("Box/Lid")->activeSelf());
  EXPECT_TRUE(b->Find("Box")->GetComponent<TestReceiver>()->calls.empty());
}

// A lookup path is a field name, optionally followed by [index], a member after a dot, or a slash
// and a child path below the object the field refers to.
TEST_F(TemplateTest, FieldLookupForScripts) {
  auto t = Parse(kKitchen);
  ASSERT_TRUE(t) << Errors();
  GameObject* g = Instantiate(t);
  auto* k = g->GetComponent<TestKitchen>();
  FieldLookup r;
  std::string err;
  ASSERT_TRUE(LookupField(k, "other", r, &err)) << err;
  EXPECT_EQ(r.object, g->Find("Pad/Yes"));
  EXPECT_TRUE(FieldEquals(r.field, "Pad/Yes"));
  ASSERT_TRUE(LookupField(k, "items[1]", r, &err)) << err;
  EXPECT_EQ(r.object, g->Find("Pad"));
  ASSERT_TRUE(LookupField(k, "items[1]/Yes", r, &err)) << err;
  EXPECT_EQ(r.object, g->Find("Pad/Yes"));
  // The field holds a component, so the child path continues from the object that component sits
  // on.
  ASSERT_TRUE(LookupField(k, "receiver/Yes", r, &err)) << err;
  EXPECT_EQ(r.object, g->Find("Pad/Yes"));
  ASSERT_TRUE(LookupField(k, "pairs[0].a", r, &err)) << err;
  EXPECT_EQ(FieldToString(r.field), "1");
  ASSERT_TRUE(LookupField(k, "numbers", r, &err)) << err;
  EXPECT_EQ(FieldCount(r.field), 3u);
  EXPECT_TRUE(FieldEquals(r.field, "3"));
  // The list has three elements, so index 2 is the last valid one.
  EXPECT_FALSE(LookupField(k, "items[3]", r, &err));
  EXPECT_NE(err.find("has no element 3"), std::string::npos) << err;
  EXPECT_FALSE(LookupField(k, "nothing", r, &err));
  // An int refers to no object, so there is nowhere for a child path to start.
  EXPECT_FALSE(LookupField(k, "count/Child", r, &err));

  // Pairs the text written with the text read back. They differ where spacing is normalised: "1,
  // 2.5, -3" comes back as "1,2.5,-3".
  struct Case {
    const char* field;
    const char* set;
    const char* shown;
  };
  const Case cases[] = {
      {"flag", "false", "false"},       {"count", "42", "42"},          {"speed", "-0.125", "-0.125"},
      {"label", "a b", "a b"},          {"mood", "Angry", "Angry"},     {"v2", "3,4", "3,4"},
      {"v3", "1, 2.5, -3", "1,2.5,-3"}, {"tint", "#10203040", "#10203040"}, {"area", "0,0,5,6", "0,0,5,6"},
      {"rot", "0,0,45", "0,0,45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    FieldRef f;
    // The reference points at the live member, so setting through it changes the component itself.
    ASSERT_TRUE(FindField(k, c.field, f));
    ASSERT_TRUE(SetFieldFromString(f, c.set, &err)) << err;
    EXPECT_EQ(FieldToString(f), c.shown);
    // Comparison accepts the original spelling too, spaces included, not just the normalised text.
    EXPECT_TRUE(FieldEquals(f, c.set));
  }
  FieldRef f;
  ASSERT_TRUE(FindField(k, "count", f));
  // Trailing characters make the whole text invalid; it is not read as 4.
  EXPECT_FALSE(SetFieldFromString(f, "4x", &err));
  // The table above left count at 42, so the near miss 41 must not match.
  EXPECT_FALSE(FieldEquals(f, "41"));
}

TEST_F(TemplateTest, DumpShowsPathsActivityLayoutAndFields) {
  auto t = Resources::LoadTemplate("Levels/Child");
  ASSERT_TRUE(t);
  GameObject* g = Instantiate(t);
  // Renaming drops the "(Clone)" suffix, so the paths searched for below can start with plain
  // "Level".
  g->SetName("Level");
  std::ostringstream out;
  DumpTree(g, out);
  std::string s = out.str();
  // The search text stops before the root's size, leaving that value open.
  EXPECT_NE(s.find("Level active pos=0,0 size="), std::string::npos) << s;
  EXPECT_NE(s.find("  TestBoard title=\"base\" count=3 target=Level/Pad/No\n"), std::string::npos) << s;
  // An inactive object is still listed, with its components indented beneath it.
  EXPECT_NE(s.find("Level/Pad/Yes inactive pos=-140,0 size=220,220\n  TestPicture sprite=emoji:🍎\n"),
            std::string::npos)
      << s;
  // An object without a rect prints three coordinates and no size.
  EXPECT_NE(s.find("Level/Extra active pos=1,2,3\n"), std::string::npos) << s;
}

TEST_F(TemplateTest, RectShorthands) {
  auto t = Parse(R"({"name":"R","children":[
      {"name":"A","rect":{"anchor":"top","pos":[0,-50],"size":[200,100],"pivot":[0.5,1],"rot":30,"scale":2}},
      {"name":"B","rect":{"anchor":"stretch","size":[-20,-20]}},
      {"name":"C","rect":{"anchor":[0,0,1,0.5]}},
      {"name":"D","rect":{"anchor":[1,0],"rot":[0,180,0],"scale":[-1,1]}},
      {"name":"E","rect":{"pos":[0,10]}}]})");
  ASSERT_TRUE(t) << Errors();
  // The prototype already carries the finished layout, so no instance is needed for these checks.
  const GameObject* p = t->prototype();
  RectTransform* a = p->Find("A")->rectTransform();
  EXPECT_EQ(a->anchorMin, Vec2(0.5f, 1));
  EXPECT_EQ(a->anchorMax, Vec2(0.5f, 1));
  EXPECT_EQ(a->pivot, Vec2(0.5f, 1));
  EXPECT_EQ(a->sizeDelta, Vec2(200, 100));
  EXPECT_NEAR(a->localEulerAngles().z, 30, 1e-3);
  // A single scale number applies to all three axes, while the pair given for D leaves z at 1.
  EXPECT_EQ(a->localScale(), Vec3(2, 2, 2));
  RectTransform* b = p->Find("B")->rectTransform();
  EXPECT_EQ(b->anchorMax, Vec2(1, 1));
  EXPECT_EQ(b->sizeDelta, Vec2(-20, -20));
  RectTransform* c = p->Find("C")->rectTransform();
  // Four anchor numbers are the minimum corner followed by the maximum, so [0,0,1,0.5] ends at (1,
  // 0.5).
  EXPECT_EQ(c->anchorMax, Vec2(1, 0.5f));
  EXPECT_EQ(c->sizeDelta, Vec2(0, 0));
  RectTransform* d = p->Find("D")->rectTransform();
  EXPECT_EQ(d->anchorMin, Vec2(1, 0));
  EXPECT_NEAR(d->localEulerAngles().y, 180, 1e-3);
  EXPECT_EQ(d->localScale(), Vec3(-1, 1, 1));
  // Whether the template named anchors survives instantiation: the level play area relies on it.
  GameObject* live = Instantiate(t);
  EXPECT_TRUE(live->Find("A")->rectTransform()->anchorsGiven);
  EXPECT_TRUE(live->Find("C")->rectTransform()->anchorsGiven);
  // E has a rect but gives only a position, so having a rect is not enough to set the flag.
  EXPECT_FALSE(live->Find("E")->rectTransform()->anchorsGiven);
}

}  // namespace
