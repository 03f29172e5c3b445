#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"

using namespace zn;

namespace {

// Every character is one font size wide, a space half of it, an emoji 1.25 of it.
class FakeMetrics : public TextMetrics {
 public:
  bool IsEmoji(const std::u32string& c) const override { return c[0] >= 0x1F000 || c[0] == 0x2764; }
  float Advance(const std::u32string& c, float size) const override {
    if (c[0] == ' ') return size * 0.5f;
    return IsEmoji(c) ? size * 1.25f : size;
  }
  float LineHeight(float size) const override { return size * 1.5f; }
  float Ascent(float size) const override { return size * 1.2f; }
};

std::vector<std::string> Lines(const TextLayoutResult& r) {
  std::vector<std::string> out(r.visibleLines);
  for (auto& g : r.glyphs) {
    std::u32string c = g.cluster;
    std::string s;
    for (char32_t cp : c) {
      if (cp < 0x80) s += char(cp);
      else if (cp < 0x800) { s += char(0xC0 | (cp >> 6)); s += char(0x80 | (cp & 0x3F)); }
      else if (cp < 0x10000) { s += char(0xE0 | (cp >> 12)); s += char(0x80 | ((cp >> 6) & 0x3F)); s += char(0x80 | (cp & 0x3F)); }
      else { s += char(0xF0 | (cp >> 18)); s += char(0x80 | ((cp >> 12) & 0x3F)); s += char(0x80 | ((cp >> 6) & 0x3F)); s += char(0x80 | (cp & 0x3F)); }
    }
    out[g.line] += s;
  }
  return out;
}

TextLayoutResult Lay(const std::string& text, float width, float height = 1000, TextSettings s = {}) {
  static FakeMetrics m;
  s.fontSize = 10;
  return LayoutText(text, s, {width, height}, m);
}

using L = std::vector<std::string>;

TEST(RichText, ParsesColourTagsAndKeepsBrokenOnesLiteral) {
  auto chars = ParseRichText("a<color=#FF000080>b<color=#00FF00>c</color>d</color>e");
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_FALSE(chars[0].tagged);
  EXPECT_TRUE(chars[1].tagged);
  EXPECT_NEAR(chars[1].color.a, 128 / 255.f, 1e-4);
  EXPECT_EQ(chars[2].color, Color::Green());
  EXPECT_EQ(chars[3].color, Color(1, 0, 0, 128 / 255.f));
  EXPECT_FALSE(chars[4].tagged);

  struct Case { const char* in; size_t count; bool tagged0; };
  for (Case c : {Case{"<color=#12>x", 12, false}, Case{"</color>x", 9, false}, Case{"<color=#FFFFFF>x", 1, true},
                 Case{"<b>x</b>", 8, false}, Case{"<color=red>x</color>", 1, true}, Case{"a < b > c", 9, false}}) {
    auto r = ParseRichText(c.in);
    EXPECT_EQ(r.size(), c.count) << c.in;
    if (!r.empty()) {
      EXPECT_EQ(r.back().tagged, c.tagged0) << c.in;
    }
  }
  EXPECT_EQ(ParseRichText("<color=#FF0000>x</color>", false).size(), 24u);
}

TEST(TextLayout, TransparentRunKeepsItsSpace) {
  auto plain = Lay("Lv. 12 go", 1000);
  auto hidden = Lay("Lv. <color=#FFFFFF00>12</color> go", 1000);
  ASSERT_EQ(plain.glyphs.size(), hidden.glyphs.size());
  for (size_t i = 0; i < plain.glyphs.size(); ++i) EXPECT_FLOAT_EQ(plain.glyphs[i].x, hidden.glyphs[i].x);
  EXPECT_TRUE(hidden.glyphs[4].tagged);
  EXPECT_EQ(hidden.glyphs[4].color.a, 0);
  EXPECT_FLOAT_EQ(plain.width, hidden.width);
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
  struct Case { const char* text; float width; L lines; };
  for (const Case& c : {
           Case{"aa bb cc", 45, {"aa bb ", "cc"}},
           Case{"aa bb cc", 44, {"aa ", "bb ", "cc"}},
           Case{"abcdefgh", 30, {"abc", "def", "gh"}},
           Case{"a\nb\n\nc", 1000, {"a", "b", "", "c"}},
           Case{"well-known", 60, {"well-", "known"}},
       }) {
    auto r = Lay(c.text, c.width);
    EXPECT_EQ(Lines(r), c.lines) << c.text;
  }
  // Trailing spaces hang: they do not count in the line width.
  EXPECT_FLOAT_EQ(Lay("aa bb cc", 45).lineWidths[0], 45);
  // Overflow mode never wraps.
  TextSettings s;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(Lines(Lay("aa bb cc", 20, 1000, s)), (L{"aa bb cc"}));
}

TEST(TextLayout, CjkBreaksByTheLanguagesRules) {
  struct Case { const char* lang; const char* text; float width; L lines; };
  for (const Case& c : {
           Case{"cn", "一二三。四", 30, {"一二", "三。四"}},        // 。 never starts a line
           Case{"cn", "一二「三四", 30, {"一二", "「三四"}},        // 「 never ends a line
           Case{"ja", "一二ーっ三", 30, {"一", "二ーっ", "三"}},  // long vowel mark and small kana stay with the one before
           Case{"ja", "ちょっと待って", 30, {"ちょっ", "と", "待って"}},  // between words where it can
           Case{"cn", "Hi世界abc", 40, {"Hi世界", "abc"}},
           Case{"cn", "花费 2 个提示", 45, {"花费 ", "2 个提示"}},  // a number stays with its counter
           Case{"ja", "ヒント2個です", 40, {"ヒント", "2個です"}},
       }) {
    TextSettings s;
    s.language = c.lang;
    EXPECT_EQ(Lines(Lay(c.text, c.width, 1000, s)), c.lines) << c.lang << " " << c.text;
  }
}

TEST(TextLayout, ShortCjkLabelsWrapBetweenWords) {
  // "隐私政策" is two words, 隐私 and 政策: at three characters a line the break falls between them,
  // not after 隐私政.
  TextSettings s;
  s.language = "cn";
  auto r = Lay("隐私政策", 30, 1000, s);
  EXPECT_EQ(Lines(r), (L{"隐私", "政策"}));
  EXPECT_FALSE(r.splitWord);
  // The same width with no word boundary in reach has to split a word, and says so.
  auto one = Lay("プライバシーポリシー", 30, 1000, TextSettings{.language = "ja"});
  EXPECT_TRUE(one.splitWord);
  EXPECT_FALSE(one.brokeWord);
  // Best fit chooses the size that keeps words whole.
  FakeMetrics m;
  TextSettings b;
  b.language = "cn";
  b.bestFit = true;
  b.minSize = 4;
  b.maxSize = 40;
  auto fit = LayoutText("隐私政策", b, {60, 60}, m);
  EXPECT_FALSE(fit.splitWord);
  EXPECT_EQ(fit.fontSize, 20);  // two lines of two characters: 2 × 1.5 s <= 60
}

TEST(TextLayout, EmojiAreClustersThatBreakLikeIdeographs) {
  auto r = Lay("ab🐔cd", 30);
  EXPECT_EQ(Lines(r), (L{"ab", "🐔", "cd"}));
  ASSERT_EQ(r.glyphs.size(), 5u);
  EXPECT_TRUE(r.glyphs[2].emoji);
  EXPECT_FLOAT_EQ(r.glyphs[2].advance, 12.5f);
  // A variation selector and a skin tone join their base; a ZWJ joins the next one.
  auto joined = Lay("❤️👍🏽👩‍🚀", 1000);
  ASSERT_EQ(joined.glyphs.size(), 3u);
  EXPECT_EQ(joined.glyphs[0].cluster, U"❤\uFE0F");
  EXPECT_EQ(joined.glyphs[2].cluster.size(), 3u);
}

TEST(TextLayout, AlignsTruncatesAndFitsBestSize) {
  TextSettings s;
  s.alignment = TextAnchor::MiddleCenter;
  auto r = Lay("ab", 100, 60, s);
  EXPECT_FLOAT_EQ(r.glyphs[0].x, 40);
  EXPECT_FLOAT_EQ(r.glyphs[0].baseline, (60 - 15) / 2.f + 12);
  s.alignment = TextAnchor::LowerRight;
  r = Lay("ab", 100, 60, s);
  EXPECT_FLOAT_EQ(r.glyphs[0].x, 80);
  EXPECT_FLOAT_EQ(r.glyphs[0].baseline, 60 - 15 + 12);

  // Line spacing 2: lines 30 apart, three lines need 15 + 2 × 30 = 75.
  s = {};
  s.lineSpacing = 2;
  r = Lay("a\nb\nc", 100, 74, s);
  EXPECT_EQ(r.visibleLines, 2);
  EXPECT_FALSE(r.fits);
  EXPECT_FLOAT_EQ(r.height, 75);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(Lay("a\nb\nc", 100, 74, s).visibleLines, 3);

  // Best fit: the largest size whose wrapped lines fit.
  FakeMetrics m;
  TextSettings b;
  b.bestFit = true;
  b.minSize = 4;
  b.maxSize = 40;
  // Two lines of "abcd" need 1.5 s + 1.5 s <= 45 and 4 s <= 80: size 15.
  auto fit = LayoutText("abcd efgh", b, {80, 45}, m);
  EXPECT_EQ(fit.fontSize, 15);
  EXPECT_TRUE(fit.fits);
  auto tiny = LayoutText("abcdefghijklmnop", b, {10, 10}, m);
  EXPECT_EQ(tiny.fontSize, 4);
  // A long word is not split while a smaller size keeps it whole: 12 letters in 120 units need
  // size 10, although size 20 "fits" in two broken lines of 6.
  auto whole = LayoutText("abcdefghijkl", b, {120, 60}, m);
  EXPECT_EQ(whole.fontSize, 10);
  EXPECT_FALSE(whole.brokeWord);
  EXPECT_EQ(whole.visibleLines, 1);
}

class TextLabelTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); Text::SetLanguage("en"); }
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(TextLabelTest, PreferredSizeAndLayoutCacheWithRealFonts) {
  GameObject* g = GameObject::Create("label");
  g->rectTransform()->sizeDelta = {400, 100};
  auto* t = g->AddComponent<Text>();
  t->fontSize = 40;
  t->SetText("Hello");
  float w1 = t->preferredWidth(), h1 = t->preferredHeight();
  EXPECT_GT(w1, 60);
  EXPECT_LT(w1, 150);
  EXPECT_GT(h1, 40);
  t->SetText("Hello\nHello");
  EXPECT_FLOAT_EQ(t->preferredWidth(), w1);
  EXPECT_NEAR(t->preferredHeight(), 2 * h1, 1e-3);

  t->layout();
  int n = t->layoutCount();
  for (int i = 0; i < 5; ++i) t->layout();
  EXPECT_EQ(t->layoutCount(), n);
  t->fontSize = 30;
  t->layout();
  EXPECT_EQ(t->layoutCount(), n + 1);
  g->rectTransform()->sizeDelta = {300, 100};
  t->layout();
  EXPECT_EQ(t->layoutCount(), n + 2);

  // Emoji inside text come from the emoji face; Latin and CJK from the text face.
  const TextMetrics& m = Text::CurrentMetrics();
  EXPECT_TRUE(m.IsEmoji(U"🐔"));
  EXPECT_FALSE(m.IsEmoji(U"a"));
  EXPECT_FALSE(m.IsEmoji(U"字"));
  EXPECT_GT(m.Advance(U"🐔", 40), 30);
}

}  // namespace
