/*
 * Builds a small resource tree with one faulty popup, runs the resource checker over it and
 * compares the report with the expected lines. The text table supplies words of different lengths
 * per language, and the popup places them in boxes that only some of them fit. Correct objects
 * stand beside the faulty ones, so the test catches false alarms as well as missed faults.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/EngineSetup.h"
#include "engine/resources/Resources.h"
#include "tools/checker/ResourceCheck.h"

namespace {
namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
  // An ofstream does not create folders, so the parents come first. The temporary stream closes at
  // the end of its statement, so the checker reads a complete file.
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// One popup with one fault of each kind, and labels that are fine; each problem names the template,
// the object, the languages and the screen shapes it shows in.
TEST(LayoutCheck, NamesEachFaultWithItsObjectLanguageAndShape) {
  zn::InstallEngine();
  fs::path root = fs::temp_directory_path() / ("zn-layout-check-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // Each row is short in most languages and awkward in one: German for terms and xmas, Japanese
  // for policy, Portuguese for claim. That is why those reports name a single language.
  Write(root / "Config/TextConfig.csv",
        "Key,en,cn,pt,es,de,ja\n"
        "terms,Terms,条款,Termos,Términos,Nutzungsbedingungen,規約\n"
        "policy,Policy,政策,Aviso,Aviso,Daten,プライバシーポリシー\n"
        "claim,Claim,领取,Resgatar a recompensa agora mesmo,Reclamar,Abholen,受け取る\n"
        "xmas,Xmas,圣诞,Natal,Navidad,Weihnachten,聖夜\n");
  // Builds the JSON of one text object. The extra argument is pasted right after the font size, so
  // it must be empty or begin with a comma. A null key leaves out the localisation component,
  // which is what makes Note a fault.
  auto label = [](const char* name, const char* pos, const char* size, const char* text, const char* extra,
                   const char* key) {
    std::string s = std::string(R"({"name": ")") + name + R"(", "rect": {"pos": )" + pos + R"(, "size": )" + size +
                    R"(}, "components": [{"type": "Text", "text": ")" + text + R"(", "fontSize": 40)" + extra + "}";
    if (key) s += std::string(R"(, {"type": "LocalizotionText", "key": ")") + key + R"("})";
    return s + "]}";
  };
  // Policy is 130 wide at font size 40, room for three full-width characters (120), so the
  // Japanese word breaks after プライ. Count passes without a key because it holds only a number and
  // symbols. Pill and Round differ only in the Sliced image type, which keeps corners from
  // stretching. In Banner, Arrow covers x from 90 to 130, so a centred label collides once it is
  // wider than 180, as only the German word is.
  std::string popup = std::string(R"({"name": "Fixture", "components": [{"type": "Canvas"}], "children": [)") +
      label("Terms", "[0, 300]", "[200, 60]", "Terms", R"(, "bestFit": true, "bestFitMinSize": 10, "bestFitMaxSize": 40)", "terms") + "," +
      label("Policy", "[0, 150]", "[130, 240]", "Policy", "", "policy") + "," +
      label("Claim", "[0, -20]", "[300, 60]", "Claim", "", "claim") + "," +
      label("Note", "[0, -80]", "[300, 60]", "Hello", "", nullptr) + "," +
      label("Count", "[0, -140]", "[300, 60]", "×2 💡", "", nullptr) + "," +
      R"({"name": "Pill", "rect": {"pos": [0, -200], "size": [300, 80]},
          "components": [{"type": "Image", "sprite": "shape:roundrect:24"}]},
         {"name": "Round", "rect": {"pos": [0, -300], "size": [300, 80]},
          "components": [{"type": "Image", "sprite": "shape:roundrect:24", "imageType": "Sliced"}]},
         {"name": "Skip", "rect": {"pos": [300, -400], "size": [120, 120]},
          "components": [{"type": "Image"}, {"type": "Button"}],
          "children": [{"name": "Badge", "rect": {"pos": [60, -40], "size": [80, 50]}, "components": [{"type": "Image"}]}]},
         {"name": "Low", "rect": {"pos": [0, -560], "size": [200, 100]},
          "components": [{"type": "Image"}, {"type": "Button"}]},
         {"name": "Banner", "rect": {"pos": [0, 420], "size": [400, 80]}, "children": [
           {"name": "Label", "rect": {"size": [300, 80]}, "components": [{"type": "Text", "text": "Xmas",
            "fontSize": 40, "alignment": "MiddleCenter"}, {"type": "LocalizotionText", "key": "xmas"}]},
           {"name": "Arrow", "rect": {"pos": [110, 0], "size": [40, 40]}, "components": [{"type": "Image"}]}]},
         {"name": "Card", "rect": {"pos": [-200, -470], "size": [200, 80]}, "components": [{"type": "Image"}],
          "children": [{"name": "Count", "rect": {"size": [100, 60]},
                        "components": [{"type": "Text", "text": "12", "fontSize": 30}]}]},
         {"name": "Cloud", "rect": {"pos": [200, -470], "size": [200, 80]}, "components": [{"type": "Image"}]}]})";
  Write(root / "PopUp/Fixture.json", popup);
  std::ostringstream out;
  int problems = zn::RunResourceCheck(root.string(), out);
  std::string report = out.str();
  // On a 3:4 screen 750 wide the height is 1000, so the lower edge is at -500. Low reaches down to
  // -610 and Card to -510, and both are reported there. Cloud sits as low as Card but has no
  // content on it, and is accepted. Skip ends at x 360, inside the right edge at 375, while its
  // Badge reaches 400.
  for (const char* line : {
           R"(PopUp/Fixture.json: Terms: Text: de at every shape: "Nutzungsbedingungen" shrinks to size )",
           R"(PopUp/Fixture.json: Policy: Text: ja at every shape: breaks inside a word: "プライ)",
           R"(PopUp/Fixture.json: Claim: Text: pt at every shape: "Resgatar a recompensa agora mesmo" cuts off )",
           R"(PopUp/Fixture.json: Note: Text: every language at every shape: literal text "Hello" has no localisation key)",
           R"(PopUp/Fixture.json: Pill: Image: every language at every shape: rounded rectangle shape:roundrect:24 stretched to 300×80)",
           R"(PopUp/Fixture.json: Skip/Badge: RectTransform: every language at every shape: part of Skip lies outside the screen)",
           R"(PopUp/Fixture.json: Low: RectTransform: every language at 3:4: interactive element lies outside the screen)",
           R"(PopUp/Fixture.json: Banner/Label: Text: de at every shape: "Weihnachten" runs into Arrow)",
           R"(PopUp/Fixture.json: Card: RectTransform: every language at 3:4: picture lies outside the screen)",
       })
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  // The exact count also catches a second report for the same fault, which the searches above
  // would not notice.
  EXPECT_EQ(problems, 9) << report;
  // The search is case sensitive and the colons matter: "Round" does not match "rounded
  // rectangle", and ": Skip: " does not match the line about Skip/Badge.
  for (const char* fine : {"Count:", "Round", ": Skip: ", "Cloud"}) EXPECT_EQ(report.find(fine), std::string::npos) << fine << "\n" << report;
  // The resource root is shared by the whole process, so it goes back to the real resources before
  // the fixture is deleted.
  zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  fs::remove_all(root);
}

}  // namespace
