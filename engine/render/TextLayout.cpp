/*
 * Turns a string into positioned glyphs for a rectangle, without drawing anything. LayoutText
 * parses the colour tags away, groups code points into clusters and finds the break chances once,
 * then measures the clusters and breaks them into lines at a given size. Measured carries the data
 * between these steps, and its advances must belong to the size that LayoutAt is given. Best fit
 * repeats only the measuring and line breaking while it searches for the largest size that fits.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/render/LineBreak.h"

namespace zn {

namespace {

// Writes out only on success; on false the caller keeps the tag as visible text.
bool ParseColorValue(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    std::string h(v.substr(1));
    if (h.size() != 6 && h.size() != 8) return false;
    // strtoul accepts a sign or a 0x prefix and stops quietly at a bad character, so each digit is
    // checked first: "0x12ab" has six characters but is refused.
    for (char c : h)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    unsigned long x = std::strtoul(h.c_str(), nullptr, 16);
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (h.size() == 6) x = (x << 8) | 0xff;
    out = Color::FromRGBA8(uint8_t(x >> 24), uint8_t(x >> 16), uint8_t(x >> 8), uint8_t(x));
    return true;
  }
  static const std::pair<const char*, Color> kNames[] = {
      {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()}, {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", Color::Grey()},
      {"clear", Color::Clear()}};
  for (auto& [n, c] : kNames)
    if (v == n) { out = c; return true; }
  return false;
}

// Code points that extend the cluster before them: combining marks, variation selectors, skin
// tones, tag characters and the zero-width joiner.
bool IsModifier(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || c == 0x200D;
}
bool IsRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Code points measured and drawn as one unit; colour and tagged come from the first of them, even
// if a tag changes in between.
struct Cluster {
  std::u32string cps;
  Color color;
  bool tagged = false;
  bool newline = false;
};

std::vector<Cluster> MakeClusters(const std::vector<RichChar>& chars) {
  std::vector<Cluster> out;
  bool joinNext = false;
  for (size_t i = 0; i < chars.size(); ++i) {
    const RichChar& rc = chars[i];
    if (rc.cp == '\n') {
      out.push_back({U"\n", rc.color, rc.tagged, true});
      joinNext = false;
      continue;
    }
    if (rc.cp == '\r') continue;
    // Nothing attaches across a newline. Regional indicators pair up only while the cluster holds
    // a single one, so four in a row make two flags.
    bool attach = !out.empty() && !out.back().newline &&
                  (joinNext || IsModifier(rc.cp) ||
                   (IsRegional(rc.cp) && out.back().cps.size() == 1 && IsRegional(out.back().cps[0])));
    if (attach) out.back().cps += rc.cp;
    else out.push_back({std::u32string(1, rc.cp), rc.color, rc.tagged, false});
    // A joiner also pulls in the code point after it, whatever that is.
    joinNext = rc.cp == 0x200D;
  }
  return out;
}

}  // namespace

std::vector<RichChar> ParseRichText(std::string_view s, bool richText) {
  std::vector<RichChar> out;
  std::vector<Color> stack;
  size_t i = 0;
  while (i < s.size()) {
    if (richText && s[i] == '<') {
      size_t close = s.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = s.substr(i + 1, close - i - 1);
        Color c;
        if (tag.substr(0, 6) == "color=" && ParseColorValue(tag.substr(6), c)) {
          stack.push_back(c);
          i = close + 1;
          continue;
        }
        // An end tag with nothing open falls through and shows as text, like an unknown tag. Tags
        // left open at the end need no closing.
        if (tag == "/color" && !stack.empty()) {
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    char32_t cp;
    DecodeUtf8At(s, i, cp);
    out.push_back({cp, stack.empty() ? Color::White() : stack.back(), !stack.empty()});
  }
  return out;
}

namespace {

// Parallel arrays indexed by cluster. The break flags hold for every size; the advances are
// refilled by Measure.
struct Measured {
  std::vector<Cluster> clusters;
  std::vector<float> adv;
  std::vector<bool> emoji, space;
  std::vector<bool> breakAfter;  // a line may end after this cluster
  std::vector<bool> wordAfter;   // ... and a word ends there too
};

// Break chances depend on the text and language only, not on the size: found once per layout.
void FindClusterBreaks(Measured& d, const std::string& lang) {
  size_t n = d.clusters.size();
  std::u32string plain;
  std::vector<size_t> start(n + 1);
  for (size_t i = 0; i < n; ++i) {
    start[i] = plain.size();
    plain += d.clusters[i].cps;
  }
  start[n] = plain.size();
  BreakChances b = FindBreaks(plain, lang);
  d.breakAfter.assign(n, false);
  d.wordAfter.assign(n, false);
  for (size_t i = 0; i + 1 < n; ++i) {
    if (d.clusters[i].newline || d.clusters[i + 1].newline) continue;
    // FindBreaks works on code points, so a cluster's chance is read where the next cluster
    // starts; chances inside a cluster are ignored.
    d.breakAfter[i] = b.line[start[i + 1]];
    d.wordAfter[i] = d.breakAfter[i] && b.word[start[i + 1]];
  }
}

void Measure(Measured& d, float size, const TextMetrics& m) {
  size_t n = d.clusters.size();
  d.adv.assign(n, 0);
  d.emoji.assign(n, false);
  d.space.assign(n, false);
  for (size_t i = 0; i < n; ++i) {
    auto& c = d.clusters[i];
    if (c.newline) continue;
    d.emoji[i] = m.IsEmoji(c.cps);
    d.space[i] = IsSpace(c.cps[0]);
    d.adv[i] = m.Advance(c.cps, size);
  }
}

TextLayoutResult LayoutAt(const Measured& d, float size, const TextSettings& s, Vec2 rect, const TextMetrics& m) {
  TextLayoutResult r;
  r.fontSize = size;
  r.lineHeight = m.LineHeight(size);
  r.ascent = m.Ascent(size);
  const float W = rect.x, eps = 1e-3f;
  const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  const size_t n = d.clusters.size();
  std::vector<std::pair<size_t, size_t>> lines;
  if (n > 0) {
    size_t para = 0;
    // Running up to and including n gives a trailing newline its own empty line: "a\n" yields two
    // lines, while empty text yields none.
    while (para <= n) {
      size_t paraEnd = para;
      while (paraEnd < n && !d.clusters[paraEnd].newline) ++paraEnd;
      size_t lineStart = para, i = para;
      float x = 0;
      // The last chance between words, and the last chance at all (inside a word of a script whose
      // words are not spaced).
      long lastWord = -1, lastAny = -1;
      while (i < paraEnd) {
        float adv = d.adv[i];
        // Spaces never cause a wrap; they hang past the edge. Requiring i > lineStart puts at
        // least one cluster on each line, so a rectangle narrower than a glyph still ends the
        // loop.
        if (wrap && !d.space[i] && i > lineStart && x + adv > W + eps) {
          size_t end;
          if (lastWord >= long(lineStart)) {
            end = size_t(lastWord) + 1;
          } else if (lastAny >= long(lineStart)) {
            end = size_t(lastAny) + 1;
            r.splitWord = true;
          } else {
            end = i;  // no break chance: mid-word
            r.brokeWord = r.splitWord = true;
          }
          lines.push_back({lineStart, end});
          lineStart = end;
          x = 0;
          lastWord = lastAny = -1;
          // Clusters after the break were already passed, so their width and break chances are
          // counted again for the new line. Cluster i is then tested afresh, since i has not
          // moved.
          for (size_t k = lineStart; k < i; ++k) {
            x += d.adv[k];
            if (d.wordAfter[k]) lastWord = long(k);
            if (d.breakAfter[k]) lastAny = long(k);
          }
          continue;
        }
        x += adv;
        if (d.wordAfter[i]) lastWord = long(i);
        if (d.breakAfter[i]) lastAny = long(i);
        ++i;
      }
      lines.push_back({lineStart, paraEnd});
      if (paraEnd >= n) break;
      para = paraEnd + 1;
    }
  }
  const float step = r.lineHeight * s.lineSpacing;
  // The last line adds its full height, not a step: three lines of height 40 at spacing 1.5 take 2
  // * 60 + 40 = 160.
  auto blockHeight = [&](size_t count) { return count ? (count - 1) * step + r.lineHeight : 0.f; };
  for (auto [a, b] : lines) {
    // Trailing spaces don't count towards the width, so they don't shift centred or right-aligned
    // text, though their glyphs are still emitted below.
    size_t e = b;
    while (e > a && d.space[e - 1]) --e;
    float w = 0;
    for (size_t k = a; k < e; ++k) w += d.adv[k];
    r.lineWidths.push_back(w);
    r.width = std::max(r.width, w);
  }
  r.height = blockHeight(lines.size());
  size_t visible = lines.size();
  const float tol = r.lineHeight * 0.01f;
  if (s.verticalOverflow == VerticalWrapMode::Truncate)
    while (visible > 0 && blockHeight(visible) > rect.y + tol) --visible;
  r.visibleLines = int(visible);
  // Uses the height of all lines, not just the visible ones, so best fit shrinks the text rather
  // than accept truncation.
  r.fits = r.height <= rect.y + tol && r.width <= W + eps;

  // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving column 2 and row
  // 1.
  const int col = int(s.alignment) % 3, row = int(s.alignment) / 3;
  float blockH = blockHeight(visible);
  float top = row == 0 ? 0 : row == 1 ? (rect.y - blockH) / 2 : rect.y - blockH;
  for (size_t li = 0; li < visible; ++li) {
    auto [a, b] = lines[li];
    float lw = r.lineWidths[li];
    float x = col == 0 ? 0 : col == 1 ? (W - lw) / 2 : W - lw;
    float base = top + r.ascent + li * step;
    for (size_t k = a; k < b; ++k) {
      const Cluster& c = d.clusters[k];
      if (c.newline) continue;
      LaidGlyph g;
      g.cluster = c.cps;
      g.color = c.color;
      g.tagged = c.tagged;
      g.emoji = d.emoji[k];
      g.space = d.space[k];
      g.x = x;
      g.baseline = base;
      g.advance = d.adv[k];
      g.line = int(li);
      x += d.adv[k];
      r.glyphs.push_back(std::move(g));
    }
  }
  return r;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& s, Vec2 rect, const TextMetrics& m) {
  Measured d;
  d.clusters = MakeClusters(ParseRichText(text, s.richText));
  FindClusterBreaks(d, s.language);
  if (!s.bestFit || s.maxSize < s.minSize) {
    Measure(d, s.fontSize, m);
    return LayoutAt(d, s.fontSize, s, rect, m);
  }
  // The largest size that fits, preferring one that wraps between words, then one that at least
  // follows the line-breaking rules.
  enum class Keep { Words, Rules, Nothing };
  // Binary search that takes a failed size to mean larger ones fail too. With sizes 10 to 40 it
  // tries 25, then 33 if that fits or 17 if not. Sizes start at 1, so 0 means none passed.
  auto largest = [&](Keep keep) {
    int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize), best = 0;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      Measure(d, float(mid), m);
      TextLayoutResult t = LayoutAt(d, float(mid), s, rect, m);
      bool kept = keep == Keep::Words ? !t.splitWord : keep == Keep::Rules ? !t.brokeWord : true;
      if (t.fits && kept) { best = mid; lo = mid + 1; }
      else hi = mid - 1;
    }
    return best;
  };
  int best = largest(Keep::Words);
  if (best == 0) best = largest(Keep::Rules);
  if (best == 0) best = largest(Keep::Nothing);
  // Nothing fits even at the smallest size, so that size is used and the text overflows or loses
  // lines.
  if (best == 0) best = std::max(1, s.minSize);
  // The advances still belong to the last size tried, which need not be the best one.
  Measure(d, float(best), m);
  return LayoutAt(d, float(best), s, rect, m);
}

}  // namespace zn
