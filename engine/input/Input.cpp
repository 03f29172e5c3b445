/*
 * Keeps one snapshot of touches, mouse, keys, text and sensors for game code to read. The Inject
 * calls append to a queue and the sensor setters overwrite pending values; neither changes the
 * snapshot. BeginFrame, hooked to the input phase by Install, ages the touches, clears the
 * one-frame flags, runs the queue through Apply until an event has to wait, and last copies the
 * pending sensor values. Code that reads input before BeginFrame therefore still sees the previous
 * frame. The tables at the end turn keys and orientations into text and back.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstring>
#include <deque>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace zn {

namespace {

enum class EventKind { PointerDown, PointerMove, PointerUp, MouseButton, MouseMove, Key, Text, Composition, Scroll };

// One queued event; the kind decides which fields count. The Inject calls fill it by position, so
// reordering the fields breaks them.
struct Pending {
  EventKind kind;
  int id = 0;  // pointer id, mouse button or key code
  bool down = false;
  Vec2 pos;
  float value = 0;
  std::string text;
};

constexpr int kKeys = static_cast<int>(KeyCode::Count);

// The held arrays last from press to release, while the down and up arrays and the ThisFrame flags
// live for one frame and are cleared by BeginFrame.
struct State {
  std::deque<Pending> queue;
  std::vector<Touch> touches;
  std::vector<int> beganThisFrame;  // finger ids
  std::vector<int> endedThisFrame;
  // Stays set through the frame in which the finger ends, and returns to -1 when BeginFrame
  // removes that touch.
  int primaryFinger = -1;  // the touch that doubles as the mouse
  bool primaryBeganThisFrame = false, primaryEndedThisFrame = false;

  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vec2 mousePos;
  // Becomes true at the first accepted mouse event and is cleared only by Reset; touches never set
  // it.
  bool mousePresent = false;
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  std::string text, composition;
  float scroll = 0;

  Vec3 acceleration{0, -1, 0};
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  bool gyroEnabled = false;
  Quat attitude;
  Vec3 rotationRate;
  float batteryLevel = 1;
  BatteryStatus battery = BatteryStatus::Unknown;
  float brightness = 0.5f;
  bool textInput = false;
};

State& S() {
  static State s;
  return s;
}

// The result points into the touches vector, so it is good only until a touch is added or erased.
// Null means the id is not listed; a touch that ended this frame still is.
Touch* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Both ends are excluded, so a key that passes can index the key arrays directly.
bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }

// Applies one queued event; returns false when it must wait for the next frame (a release of a
// pointer or key that went down this frame, or a press of one that was released this frame), so
// that a down and an up injected between the same two frames still read as two frames.
bool Apply(const Pending& e) {
  State& s = S();
  switch (e.kind) {
    case EventKind::PointerDown: {
      // The ended touch keeps its place in the list until the next BeginFrame. Without this wait
      // the new press would be taken for a move of the old touch.
      if (Contains(s.endedThisFrame, e.id)) return false;
      if (Touch* t = FindTouch(e.id)) {  // already down: treat as a move
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        return true;
      }
      s.touches.push_back({e.id, e.pos, {}, TouchPhase::Began});
      s.beganThisFrame.push_back(e.id);
      // Only a finger that lands with no other touch listed becomes primary. If fingers 0 and 1
      // are down and 0 lifts, 1 is not promoted.
      if (s.primaryFinger < 0 && s.touches.size() == 1) {
        s.primaryFinger = e.id;
        s.primaryBeganThisFrame = true;
      }
      return true;
    }
    case EventKind::PointerMove: {
      Touch* t = FindTouch(e.id);
      if (!t || t->phase == TouchPhase::Ended) return true;
      // Deltas add up over the frame: moves from x = 10 to 14 and on to 20 give 4 + 6 = 10.
      t->deltaPosition += e.pos - t->position;
      t->position = e.pos;
      // Began wins over Moved, so a finger that lands and moves within one frame is still seen
      // landing.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    }
    case EventKind::PointerUp: {
      Touch* t = FindTouch(e.id);
      // Returning true drops a stray release. False would leave it at the head of the queue and
      // block everything behind it.
      if (!t || t->phase == TouchPhase::Ended) return true;
      if (Contains(s.beganThisFrame, e.id)) return false;
      t->deltaPosition += e.pos - t->position;
      t->position = e.pos;
      t->phase = TouchPhase::Ended;
      s.endedThisFrame.push_back(e.id);
      if (e.id == s.primaryFinger) s.primaryEndedThisFrame = true;
      return true;
    }
    case EventKind::MouseButton: {
      if (e.id < 0 || e.id > 2) return true;
      // Both waits come before any state is written, so the event is applied whole when it is
      // tried again.
      if (e.down && s.mouseUp[e.id]) return false;
      if (!e.down && s.mouseDown[e.id]) return false;
      s.mousePos = e.pos;
      s.mousePresent = true;
      // A repeated press or release still updates the position but raises no down or up flag.
      if (e.down == s.mouseHeld[e.id]) return true;
      s.mouseHeld[e.id] = e.down;
      (e.down ? s.mouseDown : s.mouseUp)[e.id] = true;
      return true;
    }
    case EventKind::MouseMove:
      s.mousePos = e.pos;
      s.mousePresent = true;
      return true;
    case EventKind::Key: {
      // InjectKey lets only valid keys into the queue, so this index needs no check here.
      int k = e.id;
      if (e.down && s.keyUp[k]) return false;
      if (!e.down && s.keyDown[k]) return false;
      if (e.down == s.keyHeld[k]) return true;
      s.keyHeld[k] = e.down;
      (e.down ? s.keyDown : s.keyUp)[k] = true;
      return true;
    }
    case EventKind::Text:
      // Typed text accumulates and is cleared each frame. A composition replaces the previous one
      // and stays until another event changes it.
      s.text += e.text;
      return true;
    case EventKind::Composition:
      s.composition = e.text;
      return true;
    case EventKind::Scroll:
      s.scroll += e.value;
      return true;
  }
  return true;
}

void Queue(Pending p) { S().queue.push_back(std::move(p)); }

// Degrees per second about the device axes that turn attitude `from` into `to` within dt seconds.
Vec3 RotationRate(Quat from, Quat to, float dt) {
  if (dt <= 0) return {};
  // The turn is expressed in the axes of the starting attitude, which makes the rate relative to
  // the device. A quaternion and its negative are the same rotation, hence the sign flip that
  // follows.
  Quat d = (Quat::Inverse(from) * to).Normalized();
  if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};  // the short way round
  float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // With almost no turn there is no usable axis, and the division by s below would blow up.
  if (s < 1e-7f) return {};
  // s is the sine of half the angle and d.w its cosine. A turn of 3 degrees in 0.02 s gives 150
  // degrees per second.
  float degrees = 2 * std::atan2(s, d.w) * kRad2Deg;
  return Vec3{d.x, d.y, d.z} * (degrees / s / dt);
}

// Each flag marks a value set since the last BeginFrame; a later call in the same frame overwrites
// an earlier one. These values bypass the queue, so an event that waits does not delay them.
struct SensorPending {
  bool accel = false, orientation = false, attitude = false, battery = false, brightness = false;
  Vec3 a;
  DeviceOrientation o{};
  Quat q;
  float level = 0;
  BatteryStatus status{};
  float bright = 0;
} gSensors;

}  // namespace

// ---- reading ------------------------------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range yields a default Touch with finger 0 and phase Began, which looks like a
// real one, so check touchCount first.
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  return index >= 0 && index < int(t.size()) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetMouseButton(int b) {
  if (b < 0 || b > 2) return false;
  State& s = S();
  // The primary finger holds button 0 until its Ended frame; after that only the real button
  // counts.
  if (b == 0 && s.primaryFinger >= 0) {
    Touch* t = FindTouch(s.primaryFinger);
    if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) return true;
  }
  return s.mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
  if (b < 0 || b > 2) return false;
  return S().mouseDown[b] || (b == 0 && S().primaryBeganThisFrame);
}
bool Input::GetMouseButtonUp(int b) {
  if (b < 0 || b > 2) return false;
  return S().mouseUp[b] || (b == 0 && S().primaryEndedThisFrame);
}
Vec2 Input::mousePosition() {
  State& s = S();
  // The ended touch is still listed in its last frame, so a release is read at the place where the
  // finger lifted.
  if (s.primaryFinger >= 0)
    if (Touch* t = FindTouch(s.primaryFinger)) return t->position;
  return s.mousePos;
}
bool Input::GetKey(KeyCode k) { return ValidKey(k) && S().keyHeld[int(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && S().keyDown[int(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && S().keyUp[int(k)]; }
const std::string& Input::inputString() { return S().text; }
const std::string& Input::compositionString() { return S().composition; }
Vec3 Input::acceleration() { return S().acceleration; }
DeviceOrientation Input::deviceOrientation() { return S().orientation; }
bool Input::gyroEnabled() { return S().gyroEnabled; }
void Input::SetGyroEnabled(bool on) { S().gyroEnabled = on; }
// The attitude is tracked even while the gyroscope is off, so switching it on shows the current
// value at once.
Quat Input::gyroAttitude() { return S().gyroEnabled ? S().attitude : Quat::Identity(); }
Vec3 Input::gyroRotationRate() { return S().gyroEnabled ? S().rotationRate : Vec3{}; }
BatteryStatus Input::batteryStatus() { return S().battery; }
float Input::batteryLevel() { return S().batteryLevel; }
float Input::screenBrightness() { return S().brightness; }
float Input::mouseScrollDelta() { return S().scroll; }
int Input::primaryTouchId() { return S().primaryFinger; }
bool Input::mousePresent() { return S().mousePresent; }
Vec2 Input::rawMousePosition() { return S().mousePos; }

// ---- feeding ------------------------------------------------------------------------------------

void Input::InjectPointerDown(int id, Vec2 p) { Queue({EventKind::PointerDown, id, true, p}); }
void Input::InjectPointerMove(int id, Vec2 p) { Queue({EventKind::PointerMove, id, false, p}); }
void Input::InjectPointerUp(int id, Vec2 p) { Queue({EventKind::PointerUp, id, false, p}); }
void Input::InjectMouseButton(int button, bool down, Vec2 p) { Queue({EventKind::MouseButton, button, down, p}); }
void Input::InjectMouseMove(Vec2 p) { Queue({EventKind::MouseMove, 0, false, p}); }
void Input::InjectKey(KeyCode key, bool down) {
  if (ValidKey(key)) Queue({EventKind::Key, int(key), down});
}
void Input::InjectText(const std::string& utf8) {
  if (!utf8.empty()) Queue({EventKind::Text, 0, false, {}, 0, utf8});
}
// Unlike typed text, an empty string is queued, because that is how a composition is cleared.
void Input::InjectComposition(const std::string& utf8) { Queue({EventKind::Composition, 0, false, {}, 0, utf8}); }
void Input::InjectScroll(float delta) { Queue({EventKind::Scroll, 0, false, {}, delta}); }
void Input::SetAcceleration(Vec3 g) { gSensors.accel = true; gSensors.a = g; }
void Input::SetDeviceOrientation(DeviceOrientation o) { gSensors.orientation = true; gSensors.o = o; }
void Input::SetGyroAttitude(Quat q) { gSensors.attitude = true; gSensors.q = q; }
void Input::SetBattery(float level, BatteryStatus status) {
  gSensors.battery = true;
  gSensors.level = std::clamp(level, 0.0f, 1.0f);
  gSensors.status = status;
}
void Input::SetScreenBrightness(float v) { gSensors.brightness = true; gSensors.bright = std::clamp(v, 0.0f, 1.0f); }

void Input::BeginFrame() {
  State& s = S();
  // Touches that ended last frame leave; the rest become stationary until moved again.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // This must follow the erase above. Only then can a finger that lands in this frame become
  // primary.
  if (s.primaryFinger >= 0 && !FindTouch(s.primaryFinger)) s.primaryFinger = -1;
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.beganThisFrame.clear();
  s.endedThisFrame.clear();
  s.primaryBeganThisFrame = s.primaryEndedThisFrame = false;
  s.mouseDown = {};
  s.mouseUp = {};
  s.keyDown = {};
  s.keyUp = {};
  s.text.clear();
  s.scroll = 0;

  // An event that waits stays in front, so order is kept. The flags that held it back are cleared
  // on the next call, so it goes through then.
  while (!s.queue.empty()) {
    if (!Apply(s.queue.front())) break;
    s.queue.pop_front();
  }

  if (gSensors.accel) s.acceleration = gSensors.a;
  if (gSensors.orientation) s.orientation = gSensors.o;
  // Without a new sample both attitudes are equal and the rotation rate comes out as zero.
  Quat before = s.attitude;
  if (gSensors.attitude) s.attitude = gSensors.q;
  s.rotationRate = RotationRate(before, s.attitude, Time::unscaledDeltaTime);
  if (gSensors.battery) { s.batteryLevel = gSensors.level; s.battery = gSensors.status; }
  if (gSensors.brightness) s.brightness = gSensors.bright;
  gSensors = {};
}

void Input::SetTextInputActive(bool on) { S().textInput = on; }
bool Input::textInputActive() { return S().textInput; }

bool Input::HasPendingEvents() { return !S().queue.empty(); }

// Also drops events still queued and turns the gyroscope and text input off.
void Input::Reset() {
  S() = State();
  gSensors = {};
}

void Input::Install() {
  // A second hook would run BeginFrame twice in a frame, and the second run would wipe the down
  // and up flags set by the first.
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::Input, [] { BeginFrame(); });
  World::Get().resetting.Add([] { Reset(); });
}

// ---- names --------------------------------------------------------------------------------------

namespace {
// Indexed by the enum value, so the order must match DeviceOrientation.
constexpr const char* kOrientationNames[] = {"unknown", "portrait", "portrait-upside-down", "landscape-left",
                                             "landscape-right", "face-up", "face-down"};
constexpr const char* kKeyNames[] = {
    "none", "space", "return", "escape", "backspace", "tab", "delete", "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "left-shift", "right-shift",
    "left-ctrl", "right-ctrl", "page-up", "page-down", "home", "end"};
// This catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kKeyNames) == size_t(KeyCode::Count));

std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
  return r;
}
}  // namespace

const char* OrientationName(DeviceOrientation o) {
  int i = static_cast<int>(o);
  return i >= 0 && i < int(std::size(kOrientationNames)) ? kOrientationNames[i] : "unknown";
}

// Ignores case; out is left untouched when the name is unknown.
bool ParseOrientation(const std::string& name, DeviceOrientation& out) {
  std::string n = Lower(name);
  for (int i = 0; i < int(std::size(kOrientationNames)); ++i)
    if (n == kOrientationNames[i]) {
      out = static_cast<DeviceOrientation>(i);
      return true;
    }
  return false;
}

bool ParseKeyName(const std::string& name, KeyCode& out) {
  std::string n = Lower(name);
  // A few spellings people type.
  if (n == "enter") n = "return";
  else if (n == "esc" || n == "back") n = "escape";
  else if (n == "leftarrow") n = "left";
  else if (n == "rightarrow") n = "right";
  else if (n == "uparrow") n = "up";
  else if (n == "downarrow") n = "down";
  else if (n.size() == 6 && n.rfind("alpha", 0) == 0) n = n.substr(5);
  // Starts at 1, so "none" is not accepted as a key. "Alpha7" has become "7" by now and matches
  // the digit's name.
  for (int i = 1; i < int(KeyCode::Count); ++i)
    if (n == kKeyNames[i]) {
      out = static_cast<KeyCode>(i);
      return true;
    }
  return false;
}

const char* KeyName(KeyCode key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < int(KeyCode::Count) ? kKeyNames[i] : "none";
}

}  // namespace zn
