/*
 * Turns the argument list into a CommandLine in one left-to-right pass, then checks the
 * combinations of options that no single argument can decide. Options that take a value consume
 * the following argument, and the first problem stops the parse with a message in `error`. Fields
 * are written as the options are met, so after a failure `out` may be partly filled. When an
 * option is repeated, the later value replaces the earlier one.
 */
#include "game/cli/CommandLine.h"

#include <charconv>

namespace {

// Accepts a string only when all of it is a decimal number. "12x" stops before the end and fails,
// as do an empty string, a leading blank or plus sign, and a number too large for long long.
bool ParseInt(const std::string& s, long long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  // The --lang error message and the help text repeat this list, so a new language has to be added
  // in all three places.
  static const std::vector<std::string> kLangs = {"en", "cn", "pt", "es", "de", "ja"};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even one starting with a dash, which is how "-"
    // reaches --script.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      // Moving `i` also makes the loop skip the value. `a` stays bound to the option itself, so
      // later messages still name it.
      v = args[++i];
      return true;
    };
    // Both limits are inclusive. Callers choose them so that the narrowing cast that follows
    // cannot lose anything.
    auto number = [&](long long& n, long long min, long long max) {
      std::string v;
      if (!value(v)) return false;
      if (!ParseInt(v, n) || n < min || n > max) {
        error = "option " + a + " expects a whole number from " + std::to_string(min) + " to " +
                std::to_string(max) + ", not '" + v + "'";
        return false;
      }
      return true;
    };
    long long n = 0;
    std::string v;
    if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--headless") out.headless = true;
    else if (a == "--check-resources") out.checkResources = true;
    else if (a == "--christmas") out.christmas = true;
    else if (a == "--script") { if (!value(out.script)) return false; }
    else if (a == "--level") { if (!number(n, 1, 100000)) return false; out.level = int(n); }
    else if (a == "--frames") { if (!number(n, 1, 1000000)) return false; out.frames = int(n); }
    else if (a == "--seed") {
      if (!number(n, 0, (1LL << 62))) return false;
      out.seed = uint64_t(n);
      // Lets an explicit "--seed 1" be told from the default, which is also 1.
      out.seedGiven = true;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
      if (out.dataDir.empty()) { error = "option --data-dir needs a folder"; return false; }
    } else if (a == "--lang") {
      if (!value(v)) return false;
      bool ok = false;
      for (auto& l : kLangs) ok = ok || l == v;
      if (!ok) { error = "option --lang expects one of en, cn, pt, es, de, ja, not '" + v + "'"; return false; }
      out.lang = v;
    } else if (a == "--ads") {
      if (!value(v)) return false;
      if (v == "instant") out.ads = AdsMode::Instant;
      else if (v == "none") out.ads = AdsMode::None;
      else if (v == "house") out.ads = AdsMode::House;
      else { error = "option --ads expects instant, none or house, not '" + v + "'"; return false; }
      // OptionsFrom uses its own default for each kind of run unless this is set; the value of
      // `ads` alone cannot show whether "house" was asked for.
      out.adsGiven = true;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
      if (out.screenshot.empty()) { error = "option --screenshot needs a file name"; return false; }
    } else if (a == "--size") {
      if (!value(v)) return false;
      // "750x1334" splits at index 3 into "750" and "1334". "750x" leaves an empty height and
      // "1x2x3" a height of "2x3", and ParseInt refuses both.
      size_t x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 16 ||
          h < 16 || w > 8192 || h > 8192) {
        error = "option --size expects WIDTHxHEIGHT in pixels (16 to 8192), not '" + v + "'";
        return false;
      }
      out.width = int(w);
      out.height = int(h);
      out.sizeGiven = true;
    } else {
      error = "unknown option '" + a + "' (try --help)";
      return false;
    }
  }
  if (!out.script.empty() && !out.screenshot.empty()) {
    error = "--script and --screenshot cannot be combined";
    return false;
  }
  // --christmas is enough without a level number.
  if (!out.screenshot.empty() && !out.level && !out.christmas) {
    error = "--screenshot needs --level N";
    return false;
  }
  // Set after the loop, so --script implies headless wherever it stands among the arguments.
  if (!out.script.empty()) out.headless = true;
  return true;
}

// The defaults quoted here repeat the initialisers in CommandLine and the advert modes passed to
// OptionsFrom; change them together.
const char* CommandLineHelp() {
  return "usage:\n"
         "  zephyr-nook [--level N] [--christmas] [--lang L] [--data-dir DIR] [--seed N] [--ads MODE]\n"
         "                                            play in a window\n"
         "  zephyr-nook --headless --script FILE [--level N] [--christmas] [--lang L] [--data-dir DIR]\n"
         "              [--seed N] [--ads MODE] [--size WxH]\n"
         "                                            run an automation script (FILE, or - for standard input)\n"
         "  zephyr-nook --screenshot OUT.png --level N [--christmas] [--lang L] [--data-dir DIR] [--seed N]\n"
         "              [--ads MODE] [--frames K] [--size WxH]\n"
         "                                            render a level after K frames (default 90) to a PNG\n"
         "  zephyr-nook --check-resources             load every template and data file; list every problem\n"
         "  zephyr-nook --help                        this text\n"
         "\n"
         "options:\n"
         "  --level N        start at level N (a Christmas level with --christmas)\n"
         "  --christmas      the Christmas mode\n"
         "  --lang L         en, cn, pt, es, de or ja (default: the player's choice, else the system's)\n"
         "  --data-dir DIR   where progress is kept; a script or screenshot run without it uses a fresh\n"
         "                   temporary folder and never touches the player's own\n"
         "  --seed N         random seed (default 1)\n"
         "  --ads MODE       instant (every advert completes at once), none (never filled) or house\n"
         "                   (stand-in adverts you close); default house in a window, instant in a script,\n"
         "                   none for a screenshot\n"
         "  --size WxH       screen size in pixels (default 750x1334; 750x1000 is 3:4, 750x1624 19.5:9)\n"
         "  --frames K       frames to run before a screenshot\n";
}
