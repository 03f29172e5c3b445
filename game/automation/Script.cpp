/*
 * Parses a line-based script into commands and plays them against a running game through
 * AutomationHost. ParseScript splits lines into words and refuses unknown verbs, wrong word counts
 * and overlong lines before anything runs. Run then hands the words to Execute one command at a
 * time and stops at the first failure. Targets and $field expressions are resolved when their
 * command runs, so they see the game as it is at that moment. A failure travels up as a false
 * return, with its message kept in Impl.
 */
#include "game/automation/Script.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <ostream>
#include <sstream>

#include "engine/core/CharConv.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/core/World.h"
#include "engine/resources/FieldAccess.h"
#include "game/data/Localization.h"
#include "game/automation/AutomationHost.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/DeviceClock.h"

using namespace zn;

namespace {

// Converts seconds to frames and must equal the step of AutomationHost::StepFrame, or waits and
// drags would last a different time than the script says.
constexpr float kFrame = 1.0f / 60.0f;
// Pointer ids: 0 is the one-finger commands' finger, `finger K` is K + 1, pinch uses 11 and 12.
constexpr int kSecondDragFinger = 13;

// The whole word must be a number: "1.5s" and an empty word fail. The value may already be written
// when this returns false, so callers must test the result before using it.
bool ToFloat(const std::string& s, float& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}
bool ToInt(const std::string& s, int& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}
// Splits at the first comma, so "3,4,5" fails because "4,5" is not a number.
bool ToPoint(const std::string& s, Vec2& v) {
  size_t c = s.find(',');
  return c != std::string::npos && ToFloat(s.substr(0, c), v.x) && ToFloat(s.substr(c + 1), v.y);
}
bool ToVec3(const std::string& s, Vec3& v) {
  // With no first comma b is npos as well, so the one test on b below covers both.
  size_t a = s.find(','), b = a == std::string::npos ? a : s.find(',', a + 1);
  return b != std::string::npos && ToFloat(s.substr(0, a), v.x) && ToFloat(s.substr(a + 1, b - a - 1), v.y) &&
         ToFloat(s.substr(b + 1), v.z);
}

// The text an object shows: the first component with a "text" string field (labels, input fields).
bool ObjectText(GameObject* g, std::string& out) {
  for (auto& c : g->components()) {
    FieldRef f;
    // A "text" field of another kind does not end the search.
    if (FindField(c.get(), "text", f) && f.kind == FieldKind::String) {
      out = *static_cast<std::string*>(f.ptr);
      return true;
    }
  }
  return false;
}

// Arity of each verb: minimum and maximum number of words after it (-1: any).
struct Verb {
  int min, max;
};
// Every verb here needs a branch in Execute: one without it would pass parsing and fail when it
// runs.
const std::map<std::string, Verb>& Verbs() {
  static const std::map<std::string, Verb> v = {
      {"level", {1, 1}},       {"christmas", {1, 1}}, {"tap", {1, 1}},         {"press", {1, 1}},
      {"release", {1, 1}},     {"hold", {2, 2}},      {"drag", {3, 9}},        {"finger", {3, 3}},
      {"pinch", {1, 1}},       {"swipe", {2, 2}},     {"shake", {1, 1}},       {"tilt", {1, 1}},
      {"orientation", {1, 1}}, {"battery", {2, 2}},   {"brightness", {1, 1}},  {"type", {1, -1}},
      {"key", {1, 2}},         {"wait", {1, 1}},      {"frames", {1, 1}},      {"repeat", {2, -1}},
      {"expect", {1, 3}},      {"dump", {0, 1}},      {"screenshot", {1, 1}},  {"gyro", {1, 1}},
      {"clock", {2, 2}},       {"seed", {1, 1}},        {"type-shown", {1, 1}},
      {"type-localised", {1, 1}},
  };
  return v;
}

// Splits on spaces, tabs and carriage returns. A quote opens a quoted word just at the start of a
// word, so a"b c" becomes the two words a"b and c". Inside quotes spaces are kept, and "" yields
// an empty word.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') { ++i; continue; }
    if (line[i] == '"') {
      std::string w;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          char n = line[i + 1];
          w += n == 'n' ? '\n' : n;
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          w += line[i++];
        }
      }
      if (!closed) { error = "unclosed quote"; return false; }
      words.push_back(w);
      // The closing quote ends the word even when no space follows, so "a"b gives a and b.
      continue;
    }
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    words.push_back(line.substr(i, j - i));
    i = j;
  }
  return true;
}

// A script line is a command, not data: these bounds keep parsing and checking linear in the input.
constexpr size_t kMaxLineBytes = 4096;
// Each nested repeat copies the rest of its words and recurses, so the depth has to be bounded.
constexpr int kMaxRepeatNesting = 8;

// Checks form alone, not whether targets exist or numbers are valid, since those are judged when
// the command runs. The word list must not be empty, because w[0] is read at once.
bool CheckCommand(const std::vector<std::string>& w, std::string& error, int nesting = 0) {
  auto it = Verbs().find(w[0]);
  if (it == Verbs().end()) { error = "unknown command '" + w[0] + "'"; return false; }
  int n = int(w.size()) - 1;
  if (n < it->second.min || (it->second.max >= 0 && n > it->second.max)) {
    error = "wrong number of words for '" + w[0] + "'";
    return false;
  }
  if (w[0] == "repeat") {
    // Nesting starts at 0, so eight repeats in a row pass and the ninth is refused.
    if (nesting >= kMaxRepeatNesting) {
      error = "repeat nested more than " + std::to_string(kMaxRepeatNesting) + " deep";
      return false;
    }
    // Drops "repeat" and its count and checks the rest as a command of its own. The minimum of two
    // words after repeat guarantees that a verb is there. The count is left to run time because it
    // may be a $field.
    return CheckCommand(std::vector<std::string>(w.begin() + 2, w.end()), error, nesting + 1);
  }
  if (w[0] == "drag") {
    // One finger (A to B), or two at once (A to B and C to D), then an optional "in SECONDS".
    size_t n = w.size();
    // "drag A to B" has 4 words and "in 1" makes it 6; the two-finger form has 8, or 10 with a
    // time. Sizes 5, 7 and 9 pass the verb's word limits and are refused here.
    bool timed = n == 6 || n == 10;
    bool two = n >= 8;
    bool ok = (n == 4 || n == 6 || n == 8 || n == 10) && w[2] == "to" && (!two || (w[4] == "and" && w[6] == "to")) &&
              (!timed || w[n - 2] == "in");
    if (!ok) {
      error = "drag TARGET to TARGET|@X,Y [and TARGET to TARGET|@X,Y] [in SECONDS]";
      return false;
    }
  }
  if (w[0] == "key" && w.size() == 3 && w[2] != "down" && w[2] != "up") {
    error = "key NAME [down|up]";
    return false;
  }
  return true;
}

}  // namespace

// Appends to out and stops at the first bad line, so on failure out still holds the commands
// parsed before it.
bool ParseScript(const std::string& source, std::vector<ScriptCommand>& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so reported numbers match the script as an editor
    // shows it.
    ++n;
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    // Tested before splitting, so an overlong line is never tokenized.
    if (line.size() > kMaxLineBytes) {
      error = "line " + std::to_string(n) + ": longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return false;
    }
    ScriptCommand c;
    c.line = n;
    // The trimmed text is kept for messages; the words are taken from the full line.
    c.text = line.substr(start);
    while (!c.text.empty() && (c.text.back() == '\r' || c.text.back() == ' ')) c.text.pop_back();
    std::string e;
    // The order matters: CheckCommand reads the first word, so splitting must have succeeded and
    // given at least one.
    if (!Tokenize(line, c.words, e) || c.words.empty() || !CheckCommand(c.words, e)) {
      error = "line " + std::to_string(n) + ": " + e + ": " + c.text;
      return false;
    }
    out.push_back(std::move(c));
  }
  return true;
}

// ---------------------------------------------------------------------------------------------

struct ScriptRunner::Impl {
  // Held by reference, so the host and the stream must outlive this object.
  AutomationHost& host;
  std::ostream& out;
  std::string failure;  // what went wrong in the current command
  std::optional<uint64_t> lastSeed;  // set by `seed`, for the command right after it only

  // Returns false so that a caller can record the message and leave in one statement.
  bool Fail(std::string msg) {
    failure = std::move(msg);
    return false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.StepFrame();
  }
  // Rounds to the nearest frame: 0.5 s gives 30 frames, while 0.004 s gives none.
  void Seconds(float s) { Frames(std::max(0, int(std::lround(s / kFrame)))); }

  // $field, $field[i], $field/Child/Path, $Class.field
  bool FieldOf(const std::string& expression, FieldLookup& found) {
    std::string expr = expression.substr(1);
    Component* owner = nullptr;
    size_t dot = expr.find('.');
    size_t slash = expr.find('/');
    // A dot separates a class from its field when it comes before any slash. "$FinishPopUp.title"
    // asks the popup, while in "$list/Item.1" the dot belongs to the child's name and the level
    // component is asked.
    if (dot != std::string::npos && (slash == std::string::npos || dot < slash)) {
      owner = host.FindScreenOrPopup(expr.substr(0, dot));
      if (!owner) return Fail("no screen or popup '" + expr.substr(0, dot) + "'");
      expr = expr.substr(dot + 1);
    } else {
      owner = host.LevelComponent();
      if (!owner) return Fail("no level is shown");
    }
    std::string err;
    // Names the component that was searched, since the expression alone does not show which one
    // was used.
    if (!LookupField(owner, expr, found, &err)) return Fail(expression + ": " + err + " (on " + owner->Type().name + ")");
    return true;
  }

  // Tries a $ expression by itself, otherwise the current level's tree and then the screens and
  // popups. A level object therefore hides a screen of the same name.
  bool ResolveObject(const std::string& t, GameObject*& g) {
    g = nullptr;
    if (t.starts_with("$")) {
      FieldLookup f;
      if (!FieldOf(t, f)) return false;
      g = f.object;
      if (!g) return Fail(t + " does not name an object (empty or not a reference)");
      return true;
    }
    GameObject* level = host.LevelRoot();
    if (level)
      if (GameObject* found = level->Find(t)) {
        g = found;
        return true;
      }
    // "ContentController/Title" finds the screen by the part before the slash and searches the
    // rest below it; without a slash the screen's own object is the result.
    size_t slash = t.find('/');
    if (Component* screen = host.FindScreenOrPopup(t.substr(0, slash))) {
      g = slash == std::string::npos ? screen->gameObject() : screen->gameObject()->Find(t.substr(slash + 1));
      if (g) return true;
    }
    return Fail("no object '" + t + "'" + (level ? "" : " (no level is shown)"));
  }

  // Turns a target into screen coordinates at the time of the call; a target that moves later is
  // not followed.
  bool ScreenPoint(const std::string& t, Vec2& p) {
    Camera* cam = Camera::main();
    if (t.starts_with("@")) {
      Vec2 layout;
      if (!ToPoint(t.substr(1), layout)) return Fail("bad point '" + t + "' (use @X,Y in layout units)");
      p = cam->LayoutToScreen(layout);
      return true;
    }
    // TARGET+DX,DY: a point that far (layout units) from the target's centre, for a move that stands
    // just outside a level's limit.
    if (size_t plus = t.rfind('+'); plus != std::string::npos && plus > 0 && plus + 1 < t.size()) {
      // Taken at the last plus sign, and the part before it is resolved by this same method, so
      // A+10,0+0,5 adds both offsets.
      Vec2 offset;
      if (!ToPoint(t.substr(plus + 1), offset)) return Fail("bad offset in '" + t + "' (use TARGET+DX,DY)");
      Vec2 base;
      if (!ScreenPoint(t.substr(0, plus), base)) return false;
      // LayoutToScreen maps points, so the image of the origin is subtracted to leave a pure
      // displacement.
      p = base + (cam->LayoutToScreen(offset) - cam->LayoutToScreen({0, 0}));
      return true;
    }
    GameObject* g;
    if (!ResolveObject(t, g)) return false;
    Vec3 centre = g->transform()->position();
    if (RectTransform* r = g->rectTransform()) {
      Vec3 c[4];
      r->GetWorldCorners(c);
      // The midpoint of two opposite corners is the centre wherever the pivot lies.
      centre = (c[0] + c[2]) * 0.5f;
    }
    p = cam->WorldToScreenPoint(centre);
    return true;
  }

  struct Path {
    int pointer;
    Vec2 from, to;
  };
  // Moves every pointer along its path in the same frames.
  void Glide(std::initializer_list<Path> paths, float seconds) {
    // At least one step, so that the pointers reach their ends even for 0 seconds; 0.3 s gives 18
    // steps.
    int steps = std::max(1, int(std::lround(seconds / kFrame)));
    // Starts at 1 because the pointers are already down at their starts, and ends at fraction 1,
    // exactly on the target.
    for (int i = 1; i <= steps; ++i) {
      for (const Path& path : paths)
        Input::InjectPointerMove(path.pointer, Vec2::LerpUnclamped(path.from, path.to, float(i) / steps));
      host.StepFrame();
    }
  }
  void Glide(int pointer, Vec2 from, Vec2 to, float seconds) { Glide({{pointer, from, to}}, seconds); }

  // Accepts a plain whole number or a $field whose value or list length is used. Only the plain
  // number is refused when negative; a negative field value makes repeat run zero times.
  bool Count(const std::string& w, int& n) {
    if (ToInt(w, n)) return n >= 0 || Fail("a count cannot be negative");
    if (!w.starts_with("$")) return Fail("bad count '" + w + "'");
    FieldLookup f;
    if (!FieldOf(w, f)) return false;
    // An expression that leads on to an object carries no field pointer, so there is nothing to
    // count.
    if (!f.field.ptr) return Fail(w + " is not a number or a list");
    switch (f.field.kind) {
      case FieldKind::Int: n = *static_cast<int*>(f.field.ptr); return true;
      case FieldKind::Float: n = int(std::lround(*static_cast<float*>(f.field.ptr))); return true;
      case FieldKind::List: n = int(FieldCount(f.field)); return true;
      default: return Fail(w + " is not a number or a list");
    }
  }

  // Checks one condition on the spot without stepping a frame, so a script must wait first for
  // anything that takes time.
  bool Expect(const std::vector<std::string>& w) {
    const std::string& what = w[1];
    // The 2 stands for "expect" and the condition's name. This runs before w[2] or w[3] is read,
    // since the verb table allows one to three words for all conditions together.
    auto needArgs = [&](size_t n) { return w.size() == n + 2 || Fail("expect " + what + " needs " + std::to_string(n) + " value(s)"); };
    auto number = [&](int& n) { return ToInt(w[2], n) || Fail("expected a whole number, not '" + w[2] + "'"); };
    int n = 0;
    if (what == "won" || what == "not-won") {
      if (!needArgs(0)) return false;
      bool won = host.LevelWon();
      // One branch serves a condition and its opposite: the state must be true exactly when the
      // positive word was used.
      if (won != (what == "won")) return Fail(what == "won" ? "expected the level won, found not won" : "expected the level not won, found won");
      return true;
    }
    if (what == "errors" || what == "level" || what == "tips") {
      if (!needArgs(1) || !number(n)) return false;
      int found = what == "errors" ? host.LevelErrors() : what == "level" ? host.CurrentLevelNumber() : host.Tips();
      if (found != n) return Fail("expected " + what + " " + std::to_string(n) + ", found " + std::to_string(found));
      return true;
    }
    if (what == "popup" || what == "no-popup") {
      if (!needArgs(1)) return false;
      bool open = host.PopupOpen(w[2]);
      if (open != (what == "popup")) return Fail("expected popup " + w[2] + (open ? " closed, found it open" : " open, found it closed"));
      return true;
    }
    if (what == "active" || what == "inactive") {
      if (!needArgs(1)) return false;
      GameObject* g;
      if (!ResolveObject(w[2], g)) return false;
      bool active = g->activeInHierarchy();
      if (active != (what == "active")) return Fail("expected " + w[2] + " " + what + ", found " + (active ? "active" : "inactive"));
      return true;
    }
    if (what == "text") {
      if (!needArgs(2)) return false;
      GameObject* g;
      if (!ResolveObject(w[2], g)) return false;
      std::string found;
      if (!ObjectText(g, found)) return Fail(w[2] + " has no text");
      // The comparison is exact, including case and spaces, so expected text with spaces must be
      // quoted.
      if (found != w[3]) return Fail("expected text \"" + w[3] + "\", found \"" + found + "\"");
      return true;
    }
    if (what == "field") {
      if (!needArgs(2)) return false;
      if (!w[2].starts_with("$")) return Fail("expect field $NAME VALUE");
      FieldLookup f;
      if (!FieldOf(w[2], f)) return false;
      if (!f.field.ptr) {  // the expression went on to an object: compare its name
        std::string name = f.object ? f.object->name() : "null";
        if (name != w[3]) return Fail("expected " + w[2] + " = " + w[3] + ", found " + name);
        return true;
      }
      if (!FieldEquals(f.field, w[3])) return Fail("expected " + w[2] + " = " + w[3] + ", found " + FieldToString(f.field));
      return true;
    }
    return Fail("unknown expectation '" + what + "'");
  }

  // Runs one command and returns false with the message in failure. Injected input is followed by
  // a frame so that the game sees it before the next command; clock and seed step none.
  bool Execute(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    // A seed given right before a level is given again as that level appears, so a level that
    // shuffles on its first frame deals the same whatever the host draws while it shows the level.
    const std::optional<uint64_t> seededBefore = std::exchange(lastSeed, std::nullopt);
    int n = 0;
    float s = 0;
    Vec2 p, q;
    if (verb == "level" || verb == "christmas") {
      // Levels count from 1, so 0 is refused here before the host is asked.
      if (!ToInt(w[1], n) || n < 1) return Fail("bad level number '" + w[1] + "'");
      std::string err;
      if (!host.ShowLevel(n, verb == "christmas", err)) return Fail(err);
      // Seeded after ShowLevel and before the frames below, so draws made while the level is being
      // shown do not shift its shuffle. Any command between the two, even a repeat around the
      // level, uses the seed up.
      if (seededBefore) Random::Seed(*seededBefore);
      Frames(2);
      return true;
    }
    if (verb == "tap" || verb == "press" || verb == "release") {
      if (!ScreenPoint(w[1], p)) return false;
      // A tap is press and release together, with a frame after each, so down and up never fall in
      // the same frame.
      if (verb != "release") {
        Input::InjectPointerDown(0, p);
        host.StepFrame();
      }
      if (verb != "press") {
        Input::InjectPointerUp(0, p);
        host.StepFrame();
      }
      return true;
    }
    if (verb == "hold") {
      if (!ScreenPoint(w[1], p)) return false;
      if (!ToFloat(w[2], s) || s < 0) return Fail("bad seconds '" + w[2] + "'");
      Input::InjectPointerDown(0, p);
      host.StepFrame();
      // Comes on top of the press frame: hold for 1 s keeps the pointer down for 61 frames before
      // the release.
      Seconds(s);
      Input::InjectPointerUp(0, p);
      host.StepFrame();
      return true;
    }
    if (verb == "drag") {
      float seconds = 0.3f;
      size_t n = w.size();
      // This n counts the words, verb included; 6 and 10 are the forms that end in a time, and the
      // others take 0.3 s.
      if ((n == 6 || n == 10) && (!ToFloat(w[n - 1], seconds) || seconds < 0)) return Fail("bad seconds '" + w[n - 1] + "'");
      // Both ends are resolved before the press, so a bad target leaves no pointer down and a
      // target that moves once touched does not bend the path.
      if (!ScreenPoint(w[1], p) || !ScreenPoint(w[3], q)) return false;
      if (n >= 8) {  // two fingers at once: pointer 0 and one no other command uses
        Vec2 p2, q2;
        if (!ScreenPoint(w[5], p2) || !ScreenPoint(w[7], q2)) return false;
        Input::InjectPointerDown(0, p);
        // Injected before the same frame as the first pointer, so the game sees both fingers land
        // together.
        Input::InjectPointerDown(kSecondDragFinger, p2);
        host.StepFrame();
        Glide({{0, p, q}, {kSecondDragFinger, p2, q2}}, seconds);
        Input::InjectPointerUp(0, q);
        Input::InjectPointerUp(kSecondDragFinger, q2);
        host.StepFrame();
        return true;
      }
      Input::InjectPointerDown(0, p);
      host.StepFrame();
      Glide(0, p, q, seconds);
      Input::InjectPointerUp(0, q);
      host.StepFrame();
      return true;
    }
    if (verb == "finger") {
      // Numbers 0 to 9 become pointers 1 to 10, which stay clear of the pinch's 11 and 12. A
      // finger that is put down stays down over later commands until its own up.
      if (!ToInt(w[1], n) || n < 0 || n > 9) return Fail("finger number 0 to 9, not '" + w[1] + "'");
      if (!ScreenPoint(w[3], p)) return false;
      int id = n + 1;  // 0 is the mouse
      if (w[2] == "down") Input::InjectPointerDown(id, p);
      else if (w[2] == "move") Input::InjectPointerMove(id, p);
      else if (w[2] == "up") Input::InjectPointerUp(id, p);
      else return Fail("finger K down|move|up");
      host.StepFrame();
      return true;
    }
    if (verb == "pinch") {
      bool out = w[1] == "out";
      if (!out && w[1] != "in") return Fail("pinch in|out");
      Camera* cam = Camera::main();
      // Half the distance between the fingers at start and end, in layout units around the
      // layout's origin. For "out", step 10 of 20 gives 80 + 180 × 10 / 20 = 170.
      float a = out ? 80.f : 260.f, b = out ? 260.f : 80.f;
      Input::InjectPointerDown(11, cam->LayoutToScreen({-a, 0}));
      Input::InjectPointerDown(12, cam->LayoutToScreen({a, 0}));
      host.StepFrame();
      for (int i = 1; i <= 20; ++i) {
        float d = a + (b - a) * i / 20.f;
        Input::InjectPointerMove(11, cam->LayoutToScreen({-d, 0}));
        Input::InjectPointerMove(12, cam->LayoutToScreen({d, 0}));
        host.StepFrame();
      }
      Input::InjectPointerUp(11, cam->LayoutToScreen({-b, 0}));
      Input::InjectPointerUp(12, cam->LayoutToScreen({b, 0}));
      host.StepFrame();
      return true;
    }
    if (verb == "swipe") {
      if (!ScreenPoint(w[1], p)) return false;
      Vec2 d;
      if (w[2] == "up") d = {0, 1};
      else if (w[2] == "down") d = {0, -1};
      else if (w[2] == "left") d = {-1, 0};
      else if (w[2] == "right") d = {1, 0};
      else return Fail("swipe TARGET up|down|left|right");
      Camera* cam = Camera::main();
      // The 250 units are added in layout space, so a swipe covers the same part of the layout at
      // any window size. At 0.2 s it takes 12 steps.
      Vec2 layoutFrom = cam->ScreenToLayout(p);
      q = cam->LayoutToScreen(layoutFrom + d * 250.f);
      Input::InjectPointerDown(0, p);
      host.StepFrame();
      Glide(0, p, q, 0.2f);
      Input::InjectPointerUp(0, q);
      host.StepFrame();
      return true;
    }
    if (verb == "shake") {
      if (!ToFloat(w[1], s) || s < 0) return Fail("bad seconds '" + w[1] + "'");
      // Kept so that the tilt from before the shake can be put back afterwards.
      Vec3 rest = Input::acceleration();
      int frames = std::max(1, int(std::lround(s / kFrame)));
      for (int i = 0; i < frames; ++i) {
        // The direction flips each frame: even frames push x to 1.6 and y 0.9 below rest, odd ones
        // x to -1.6 and y 0.9 above it.
        Input::SetAcceleration({(i % 2 ? -1.6f : 1.6f), rest.y + (i % 2 ? 0.9f : -0.9f), rest.z});
        host.StepFrame();
      }
      Input::SetAcceleration(rest);
      host.StepFrame();
      return true;
    }
    if (verb == "tilt") {
      Vec3 g;
      if (!ToVec3(w[1], g)) return Fail("tilt X,Y,Z in g");
      // Stays in force until another command sets the acceleration, and a shake returns to it.
      Input::SetAcceleration(g);
      host.StepFrame();
      return true;
    }
    if (verb == "orientation") {
      DeviceOrientation o;
      if (!ParseOrientation(w[1], o)) return Fail("unknown orientation '" + w[1] + "'");
      Input::SetDeviceOrientation(o);
      host.StepFrame();
      return true;
    }
    if (verb == "battery") {
      float level;
      // The level is a fraction, so 50% is written 0.5. Level and state are both checked before
      // either is applied.
      if (!ToFloat(w[1], level) || level < 0 || level > 1) return Fail("battery level 0 to 1, not '" + w[1] + "'");
      static const std::map<std::string, BatteryStatus> kStates = {
          {"charging", BatteryStatus::Charging}, {"discharging", BatteryStatus::Discharging},
          {"full", BatteryStatus::Full}, {"not-charging", BatteryStatus::NotCharging},
          {"unknown", BatteryStatus::Unknown}};
      auto it = kStates.find(w[2]);
      if (it == kStates.end()) return Fail("battery state charging|discharging|full|not-charging|unknown");
      Input::SetBattery(level, it->second);
      host.StepFrame();
      return true;
    }
    if (verb == "brightness") {
      if (!ToFloat(w[1], s) || s < 0 || s > 1) return Fail("brightness 0 to 1, not '" + w[1] + "'");
      Input::SetScreenBrightness(s);
      host.StepFrame();
      return true;
    }
    if (verb == "type") {
      std::string text;
      // Words are joined by a single space, so text with runs of spaces must be quoted to survive.
      for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
      Input::InjectText(text);
      host.StepFrame();
      return true;
    }
    if (verb == "type-shown") {
      // Types what an object shows, as a player reads a label and types it (the same in every language).
      GameObject* g = nullptr;
      if (!ResolveObject(w[1], g)) return false;
      std::string text;
      // Fails for an object without a text field; an empty text is still injected.
      if (!ObjectText(g, text)) return Fail(w[1] + " has no text");
      Input::InjectText(text);
      host.StepFrame();
      return true;
    }
    if (verb == "type-localised") {
      // Types a word as a player of the current language knows it: the text table's entry KEY.
      const std::string word = Localization::GetText(w[1]);
      // An empty entry is treated as a missing one, since typing nothing would look like success.
      if (word.empty()) return Fail("no text '" + w[1] + "'");
      Input::InjectText(word);
      host.StepFrame();
      return true;
    }
    if (verb == "key") {
      KeyCode k;
      if (!ParseKeyName(w[1], k)) return Fail("unknown key '" + w[1] + "'");
      // Without a third word the key goes down and up again, with a frame after each; "down"
      // leaves it held until a later "up".
      bool press = w.size() == 2 || w[2] == "down", release = w.size() == 2 || w[2] == "up";
      if (press) {
        Input::InjectKey(k, true);
        host.StepFrame();
      }
      if (release) {
        Input::InjectKey(k, false);
        host.StepFrame();
      }
      return true;
    }
    if (verb == "gyro") {
      Vec3 e;
      if (!ToVec3(w[1], e)) return Fail("gyro X,Y,Z in degrees");
      Input::SetGyroAttitude(Quat::Euler(e));
      host.StepFrame();
      return true;
    }
    if (verb == "clock") {
      std::string text = w[1] + " " + w[2];
      // The date and time arrive as two words and are joined to fit the single format.
      std::optional<DateTime> t = DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss");
      if (!t) return Fail("clock YYYY-MM-DD HH:MM:SS, not '" + text + "'");
      DeviceClock::Set(t->unixMs());
      return true;
    }
    if (verb == "wait") {
      if (!ToFloat(w[1], s) || s < 0) return Fail("bad seconds '" + w[1] + "'");
      Seconds(s);
      return true;
    }
    if (verb == "seed") {
      // As --seed, at this point of the script: random levels replay the same from here in any host.
      if (!ToInt(w[1], n) || n < 0) return Fail("bad seed '" + w[1] + "'");
      Random::Seed(uint64_t(n));
      // Remembered for the next command, which takes it at its start and clears it.
      lastSeed = uint64_t(n);
      return true;
    }
    if (verb == "frames") {
      if (!ToInt(w[1], n) || n < 0) return Fail("bad frame count '" + w[1] + "'");
      Frames(n);
      return true;
    }
    if (verb == "repeat") {
      // Counted once before the loop, so a list that shrinks during the repeats does not shorten
      // them.
      if (!Count(w[1], n)) return false;
      std::vector<std::string> inner(w.begin() + 2, w.end());
      for (int i = 0; i < n; ++i)
        if (!Execute(inner)) return false;
      return true;
    }
    if (verb == "expect") return Expect(w);
    if (verb == "dump") {
      GameObject* root = nullptr;
      // An unknown object fails the command instead of falling through to the dump of the whole
      // scene.
      if (w.size() == 2 && !ResolveObject(w[1], root)) return false;
      if (root) DumpTree(root, out);
      else World::Get().ForEachRoot([this](GameObject* g) { DumpTree(g, out); });
      return true;
    }
    if (verb == "screenshot") {
      std::string err;
      if (!host.Screenshot(w[1], err)) return Fail(err);
      return true;
    }
    return Fail("unknown command '" + verb + "'");
  }
};

ScriptRunner::ScriptRunner(AutomationHost& host, std::ostream& out) : host_(host), out_(out) {}

// Returns 0 when all commands succeed and 1 at the first failure, after printing the line, its
// text and the reason.
int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  // One object serves the whole run, because a seed must carry over to the command that follows
  // it.
  Impl impl{host_, out_, {}};
  for (auto& c : commands) {
    if (!impl.Execute(c.words)) {
      out_ << "line " << c.line << ": " << c.text << "\n  " << impl.failure << "\n";
      return 1;
    }
  }
  return 0;
}

// Finds where a target lies without injecting input or stepping a frame. On failure it fills error
// and leaves shown untouched.
bool ScriptRunner::Locate(const std::string& target, Vec2& screen, bool& shown, std::string& error) {
  Impl impl{host_, out_, {}};
  if (!impl.ScreenPoint(target, screen)) {
    error = impl.failure;
    return false;
  }
  // A bare @ point names no object that could be hidden, so it counts as shown.
  shown = true;
  if (!target.starts_with("@")) {
    size_t plus = target.rfind('+');
    GameObject* g = nullptr;
    // The offset is cut off first, since visibility belongs to the object: for "Box+10,0" the
    // state of "Box" is read.
    if (impl.ResolveObject(plus != std::string::npos && plus > 0 ? target.substr(0, plus) : target, g) && g)
      shown = g->activeInHierarchy();
  }
  return true;
}
