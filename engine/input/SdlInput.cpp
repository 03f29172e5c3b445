/*
 * Turns SDL events into Input calls and lets a desktop mouse, wheel and keyboard play the part of
 * a phone's fingers and sensors. HandleEvent injects pointers, keys and text as they arrive, but
 * only records which tilt and turn keys are held. Update, given the elapsed real seconds, moves
 * the simulated angles, pushes changed sensor values, ends an idle pinch, polls the battery and
 * switches SDL's text input. Real and simulated fingers draw their ids from one pool. Positions
 * depend on the sizes last given to SetWindowMetrics.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/input/Input.h"

namespace zn {

namespace {

// The bindings are coded in HandleEvent, Wheel and RightButton; a change there has to be repeated
// here by hand.
constexpr const char* kHelp =
    "Desktop simulators\n"
    "Left button: finger 0 (and the mouse)\n"
    "Right click: pin a finger / drag it / click it again to lift it\n"
    "Wheel: pinch about the pointer (up = apart)\n"
    "Ctrl + wheel: scroll\n"
    "S (hold): shake\n"
    "I / K: tilt forward / back   J / L: tilt left / right\n"
    "U / O: turn left / right (gyroscope)\n"
    "1-6: portrait, upside down, landscape left, landscape right, face up, face down\n"
    "B: battery charging on/off\n"
    "[ / ]: brightness down / up\n"
    "F1: this help";

constexpr float kPinGrabRadius = 24;  // pixels
constexpr float kPinchStep = 12;      // pixels of finger travel per wheel notch
constexpr double kPinchRelease = 0.3; // seconds after the last notch
constexpr float kTiltRate = 90;       // degrees per second while a tilt key is held

// A simulated finger that stays down after the right button is released. It owns its id until it
// is lifted.
struct Pin {
  int finger;
  Vec2 pos;
};

struct State {
  int windowW = 450, windowH = 800, pixelW = 450, pixelH = 800;
  bool help = false;
  bool leftDown = false;
  int leftId = 0;
  // Fingers in use (real touches and simulated ones), by small id.
  std::map<SDL_FingerID, int> realFingers;
  // Every id handed out by AllocId and not yet freed, whichever source asked for it.
  std::vector<int> usedIds;
  std::vector<Pin> pins;
  // Erasing a pin shifts the indices behind it, so this is reset to -1 whenever the right button
  // is released.
  int grabbed = -1;  // index in pins
  Vec2 grabStart;
  bool grabMoved = false;
  // Pinch.
  bool pinching = false;
  int pinchA = -1, pinchB = -1;
  Vec2 pinchCentre;
  float pinchHalf = 0;
  double sinceNotch = 0;
  // Sensors, simulated or real.
  SDL_Sensor* accel = nullptr;
  SDL_Sensor* gyro = nullptr;
  float pitch = 0, roll = 0;  // simulated tilt, degrees
  float yaw = 0;              // simulated turn about the screen's vertical axis, degrees
  // Simulator keys held (by position, so they sit under the same fingers on any layout).
  bool tiltKey[4] = {};       // I, K, J, L
  bool turnKey[2] = {};       // U, O
  // Gravity for the orientation chosen with keys 1 to 6; pitch and roll tilt it further.
  Vec3 baseGravity{0, -1, 0};
  bool shaking = false;
  int shakeSign = 1;
  Quat attitude;
  Uint32 gyroStamp = 0;
  // The last values pushed to Input, kept so that an unchanged reading is not sent again. The two
  // flags force the first push.
  Vec3 pushedGravity{0, 0, 0};
  bool pushedOnce = false;
  Quat pushedAttitude;
  bool attitudePushed = false;
  bool charging = false;
  float brightness = 0.5f;
  // Seconds since the last battery poll. The huge start value makes the first Update poll at once.
  double powerPoll = 1e9;
  bool powerPolling = true;
  Vec2 mouse;
};

State& S() {
  static State s;
  return s;
}

// Returns the lowest free id: with 0 and 2 in use it gives 1. Pair each call with FreeId once the
// finger's release has been injected.
int AllocId() {
  auto& used = S().usedIds;
  for (int id = 0;; ++id)
    if (std::find(used.begin(), used.end(), id) == used.end()) {
      used.push_back(id);
      return id;
    }
}

// The id may be handed out again within the same frame. Input then holds the new press back until
// the next frame, so the two contacts stay apart.
void FreeId(int id) { std::erase(S().usedIds, id); }

// Scales window units to pixels and flips y, since SDL counts down from the top. With a 450x800
// window on 900x1600 pixels, (100, 200) becomes (200, 1200). The max keeps a window of size zero
// from dividing by zero.
Vec2 FromWindow(int x, int y) {
  State& s = S();
  float kx = float(s.pixelW) / float(std::max(1, s.windowW)), ky = float(s.pixelH) / float(std::max(1, s.windowH));
  return {float(x) * kx, float(s.pixelH) - float(y) * ky};
}

// SDL gives finger positions as fractions of the window with y downwards: (0.5, 0.25) on 450x800
// pixels becomes (225, 600).
Vec2 FromNormalised(float x, float y) {
  State& s = S();
  return {x * float(s.pixelW), float(s.pixelH) * (1 - y)};
}

// The three ranges rely on letters, digits and function keys being consecutive and in the same
// order in SDL and in KeyCode. On false, out is not written.
bool MapKey(SDL_Keycode k, KeyCode& out) {
  if (k >= SDLK_a && k <= SDLK_z) { out = KeyCode(int(KeyCode::A) + (k - SDLK_a)); return true; }
  if (k >= SDLK_0 && k <= SDLK_9) { out = KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0)); return true; }
  if (k >= SDLK_F1 && k <= SDLK_F12) { out = KeyCode(int(KeyCode::F1) + (k - SDLK_F1)); return true; }
  switch (k) {
    case SDLK_SPACE: out = KeyCode::Space; return true;
    case SDLK_RETURN: case SDLK_KP_ENTER: out = KeyCode::Return; return true;
    case SDLK_ESCAPE: case SDLK_AC_BACK: out = KeyCode::Escape; return true;
    case SDLK_BACKSPACE: out = KeyCode::Backspace; return true;
    case SDLK_TAB: out = KeyCode::Tab; return true;
    case SDLK_DELETE: out = KeyCode::Delete; return true;
    case SDLK_LEFT: out = KeyCode::LeftArrow; return true;
    case SDLK_RIGHT: out = KeyCode::RightArrow; return true;
    case SDLK_UP: out = KeyCode::UpArrow; return true;
    case SDLK_DOWN: out = KeyCode::DownArrow; return true;
    case SDLK_LSHIFT: out = KeyCode::LeftShift; return true;
    case SDLK_RSHIFT: out = KeyCode::RightShift; return true;
    case SDLK_LCTRL: out = KeyCode::LeftControl; return true;
    case SDLK_RCTRL: out = KeyCode::RightControl; return true;
    case SDLK_PAGEUP: out = KeyCode::PageUp; return true;
    case SDLK_PAGEDOWN: out = KeyCode::PageDown; return true;
    case SDLK_HOME: out = KeyCode::Home; return true;
    case SDLK_END: out = KeyCode::End; return true;
    default: return false;
  }
}

// The inverse of OrientationOf: feeding one of these vectors to it gives the same orientation
// back. Unknown is treated as portrait.
Vec3 OrientationGravity(DeviceOrientation o) {
  switch (o) {
    case DeviceOrientation::PortraitUpsideDown: return {0, 1, 0};
    case DeviceOrientation::LandscapeLeft: return {-1, 0, 0};
    case DeviceOrientation::LandscapeRight: return {1, 0, 0};
    case DeviceOrientation::FaceUp: return {0, 0, -1};
    case DeviceOrientation::FaceDown: return {0, 0, 1};
    default: return {0, -1, 0};
  }
}

// The orientation a phone reports for a gravity reading (dominant axis past 0.75 g).
DeviceOrientation OrientationOf(Vec3 g) {
  float ax = std::fabs(g.x), ay = std::fabs(g.y), az = std::fabs(g.z);
  // Between two positions the current orientation stays, which stops flicker. At 45 degrees
  // between upright and face up the reading is about (0, -0.71, -0.71), so nothing changes.
  if (std::max({ax, ay, az}) < 0.75f) return Input::deviceOrientation();
  if (az >= ax && az >= ay) return g.z < 0 ? DeviceOrientation::FaceUp : DeviceOrientation::FaceDown;
  if (ay >= ax) return g.y < 0 ? DeviceOrientation::Portrait : DeviceOrientation::PortraitUpsideDown;
  return g.x < 0 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::LandscapeRight;
}

// Called on every Update. The gyroscope and the accelerometer are simulated independently, so a
// device that has only one of them still gets the other from the keys.
void PushSimulatedSensors() {
  State& s = S();
  // Only changes are pushed, so readings set by other means (the automation runner) stay.
  // The simulated phone is held upright facing the player (attitude x = 90 when level, as a phone
  // lying face up reads identity); tipping the top away lays it back towards face up.
  Quat attitude = Quat::Euler(90 - s.pitch, s.yaw, -s.roll);
  if (!s.gyro && (!s.attitudePushed || attitude != s.pushedAttitude)) {  // a real gyroscope reports instead
    s.attitudePushed = true;
    s.pushedAttitude = attitude;
    Input::SetGyroAttitude(attitude);
  }
  if (s.accel) return;  // a real accelerometer reports instead
  // Tipping the right edge down (roll > 0) swings gravity towards +x, as in landscape right.
  Quat tilt = Quat::Euler(s.pitch, 0, s.roll);
  Vec3 g = tilt * s.baseGravity;
  if (s.shaking) {
    // Adds 3 g sideways with a sign that flips on each call, so successive readings jump by 6 g in
    // x.
    g.x += 3.0f * float(s.shakeSign);
    s.shakeSign = -s.shakeSign;
  }
  // While shaking every call pushes. On the first call afterwards g differs from the last shaken
  // value, so the resting reading is sent once.
  if (s.pushedOnce && g == s.pushedGravity && !s.shaking) return;
  s.pushedOnce = true;
  s.pushedGravity = g;
  Input::SetAcceleration(g);
  // The shake is left out here, as its 3 g would read as landscape. With no tilt the orientation
  // is left alone, so the one set by a number key stands.
  if (s.pitch != 0 || s.roll != 0) Input::SetDeviceOrientation(OrientationOf(tilt * s.baseGravity));
}

// Lifts both fingers where they last were, then frees their ids. Does nothing when no pinch is
// running.
void EndPinch() {
  State& s = S();
  if (!s.pinching) return;
  Input::InjectPointerUp(s.pinchA, s.pinchCentre - Vec2{s.pinchHalf, 0});
  Input::InjectPointerUp(s.pinchB, s.pinchCentre + Vec2{s.pinchHalf, 0});
  FreeId(s.pinchA);
  FreeId(s.pinchB);
  s.pinching = false;
}

// The first notch puts two fingers down 60 pixels either side of the pointer. One notch up then
// moves each out by 12, so the gap grows from 120 to 144 pixels. The centre stays put until the
// pinch ends, even if the mouse moves.
void Wheel(float notches, bool scroll) {
  State& s = S();
  if (scroll) {
    Input::InjectScroll(notches);
    return;
  }
  if (!s.pinching) {
    s.pinching = true;
    s.pinchCentre = s.mouse;
    s.pinchHalf = 60;
    s.pinchA = AllocId();
    s.pinchB = AllocId();
    Input::InjectPointerDown(s.pinchA, s.pinchCentre - Vec2{s.pinchHalf, 0});
    Input::InjectPointerDown(s.pinchB, s.pinchCentre + Vec2{s.pinchHalf, 0});
  }
  // The lower limit keeps the fingers 8 pixels apart, so they never meet or cross.
  s.pinchHalf = std::max(4.0f, s.pinchHalf + notches * kPinchStep);
  Input::InjectPointerMove(s.pinchA, s.pinchCentre - Vec2{s.pinchHalf, 0});
  Input::InjectPointerMove(s.pinchB, s.pinchCentre + Vec2{s.pinchHalf, 0});
  // Each notch restarts the wait after which Update ends the pinch.
  s.sinceNotch = 0;
}

// A press takes hold of a pin or makes a new one; the release lifts the pin only if it was there
// before and was not dragged. Mouse motion in between moves it and sets grabMoved.
void RightButton(bool down, Vec2 p) {
  State& s = S();
  if (down) {
    s.grabbed = -1;
    // The loop does not stop at a hit, so where pins overlap the newest one is taken.
    for (int i = 0; i < int(s.pins.size()); ++i)
      if (Vec2::Distance(s.pins[i].pos, p) <= kPinGrabRadius) s.grabbed = i;
    s.grabStart = p;
    s.grabMoved = false;
    if (s.grabbed < 0) {
      int id = AllocId();
      s.pins.push_back({id, p});
      Input::InjectPointerDown(id, p);
      s.grabbed = int(s.pins.size()) - 1;
      s.grabMoved = true;  // a fresh pin stays when released
    }
    return;
  }
  if (s.grabbed >= 0 && s.grabbed < int(s.pins.size()) && !s.grabMoved) {
    Pin pin = s.pins[s.grabbed];
    Input::InjectPointerUp(pin.finger, pin.pos);
    FreeId(pin.finger);
    s.pins.erase(s.pins.begin() + s.grabbed);
  }
  s.grabbed = -1;
}

}  // namespace

void SdlInput::Init() {
  // Each contact once: no mouse events made from touches, no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  State& s = S();
  // The first accelerometer and gyroscope that open are used. A pointer left null means that
  // sensor is simulated.
  if (SDL_WasInit(SDL_INIT_SENSOR) || SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      SDL_SensorType t = SDL_SensorGetDeviceType(i);
      if (t == SDL_SENSOR_ACCEL && !s.accel) s.accel = SDL_SensorOpen(i);
      else if (t == SDL_SENSOR_GYRO && !s.gyro) s.gyro = SDL_SensorOpen(i);
    }
  }
  s.powerPoll = 1e9;
  Input::SetScreenBrightness(s.brightness);
}

// Clearing the pointers makes a second call do nothing and hands both sensors back to the
// simulation.
void SdlInput::Shutdown() {
  State& s = S();
  if (s.accel) SDL_SensorClose(s.accel);
  if (s.gyro) SDL_SensorClose(s.gyro);
  s.accel = s.gyro = nullptr;
}

// Call this again when the window changes size; events are converted with the sizes stored when
// they arrive.
void SdlInput::SetWindowMetrics(int windowW, int windowH, int pixelW, int pixelH) {
  State& s = S();
  s.windowW = windowW;
  s.windowH = windowH;
  s.pixelW = pixelW;
  s.pixelH = pixelH;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  State& s = S();
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Vec2 p = FromWindow(e.motion.x, e.motion.y);
      s.mouse = p;
      Input::InjectMouseMove(p);
      // The left finger, a grabbed pin and the mouse itself can all move from a single motion
      // event.
      if (s.leftDown) Input::InjectPointerMove(s.leftId, p);
      if (s.grabbed >= 0 && s.grabbed < int(s.pins.size())) {
        // Small jitter of up to 4 pixels still counts as a click. Past that the pin follows the
        // pointer, even if it comes back.
        if (Vec2::Distance(p, s.grabStart) > 4) s.grabMoved = true;
        if (s.grabMoved) {
          s.pins[s.grabbed].pos = p;
          Input::InjectPointerMove(s.pins[s.grabbed].finger, p);
        }
      }
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vec2 p = FromWindow(e.button.x, e.button.y);
      s.mouse = p;
      if (e.button.button == SDL_BUTTON_LEFT) {
        // The left button is a finger, which the input state also reports as mouse button 0.
        if (down && !s.leftDown) {
          s.leftDown = true;
          s.leftId = AllocId();
          Input::InjectPointerDown(s.leftId, p);
        } else if (!down && s.leftDown) {
          s.leftDown = false;
          Input::InjectPointerUp(s.leftId, p);
          FreeId(s.leftId);
        }
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        // A right click is both mouse button 1 and a pinned finger. With no other touch down the
        // pin is the primary finger, so it reads as button 0 too.
        Input::InjectMouseButton(1, down, p);
        RightButton(down, p);
      } else if (e.button.button == SDL_BUTTON_MIDDLE) {
        Input::InjectMouseButton(2, down, p);
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return;
      // With a flipped direction SDL reports the opposite sign; undoing it keeps wheel up as
      // fingers apart.
      float notches = float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      Wheel(notches, (SDL_GetModState() & KMOD_CTRL) != 0);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
      auto it = s.realFingers.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // A second down for a finger already tracked is ignored, as a new id would leave the old
        // one allocated for good.
        if (it != s.realFingers.end()) return;
        int id = AllocId();  // the lowest free id: a lone finger is 0
        s.realFingers[e.tfinger.fingerId] = id;
        Input::InjectPointerDown(id, p);
      } else if (it != s.realFingers.end()) {
        if (e.type == SDL_FINGERMOTION) {
          Input::InjectPointerMove(it->second, p);
        } else {
          Input::InjectPointerUp(it->second, p);
          FreeId(it->second);
          s.realFingers.erase(it);
        }
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      // Auto-repeat would otherwise flip the help and charging toggles and step the brightness
      // while a key is held.
      if (down && e.key.repeat) return;
      // These keys are matched by position and the rest below by symbol. The same press is also
      // injected as an ordinary key, so the game sees it too.
      switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_I: s.tiltKey[0] = down; break;
        case SDL_SCANCODE_K: s.tiltKey[1] = down; break;
        case SDL_SCANCODE_J: s.tiltKey[2] = down; break;
        case SDL_SCANCODE_L: s.tiltKey[3] = down; break;
        case SDL_SCANCODE_U: s.turnKey[0] = down; break;
        case SDL_SCANCODE_O: s.turnKey[1] = down; break;
        default: break;
      }
      KeyCode k;
      if (!MapKey(e.key.keysym.sym, k)) {
        if (e.key.keysym.sym == SDLK_LEFTBRACKET && down) Input::SetScreenBrightness(s.brightness = std::max(0.0f, s.brightness - 0.1f));
        if (e.key.keysym.sym == SDLK_RIGHTBRACKET && down) Input::SetScreenBrightness(s.brightness = std::min(1.0f, s.brightness + 0.1f));
        return;
      }
      Input::InjectKey(k, down);
      // Set before the early return for releases, so that letting go of the key stops the shake.
      if (k == KeyCode::S) s.shaking = down;
      if (!down) return;
      if (k == KeyCode::F1) s.help = !s.help;
      if (k == KeyCode::B) {
        s.charging = !s.charging;
        Input::SetBattery(Input::batteryLevel(), s.charging ? BatteryStatus::Charging : BatteryStatus::Discharging);
        // Starting from -30, the counter needs 35 s to pass the limit of 5 in Update.
        s.powerPoll = -30;  // keep the simulated state for a while before the next real poll
      }
      if (k >= KeyCode::Alpha1 && k <= KeyCode::Alpha6 && !s.accel) {
        // Relies on the orientations being declared in the order of keys 1 to 6: key 3 is Portrait
        // + 2, which is LandscapeLeft.
        auto o = DeviceOrientation(int(DeviceOrientation::Portrait) + int(k) - int(KeyCode::Alpha1));
        s.baseGravity = OrientationGravity(o);
        // The new pose starts level; leftover tilt would turn the chosen gravity away from its
        // axis.
        s.pitch = s.roll = s.yaw = 0;
        Input::SetDeviceOrientation(o);
      }
      return;
    }
    case SDL_TEXTINPUT:
      Input::InjectText(e.text.text);
      // Committed text ends the composition, which Input would otherwise keep showing.
      Input::InjectComposition("");
      return;
    case SDL_TEXTEDITING:
      Input::InjectComposition(e.edit.text);
      return;
    case SDL_SENSORUPDATE: {
      SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.sensor.which);
      if (sensor && sensor == s.accel) {
        // SDL reports the reaction to gravity in m/s²; the game reads gravity itself, in g.
        const float* d = e.sensor.data;
        Vec3 g{-d[0] / SDL_STANDARD_GRAVITY, -d[1] / SDL_STANDARD_GRAVITY, -d[2] / SDL_STANDARD_GRAVITY};
        Input::SetAcceleration(g);
        Input::SetDeviceOrientation(OrientationOf(g));
      } else if (sensor && sensor == s.gyro) {
        // Angular rates (rad/s) integrate into the attitude in Update.
        const float* d = e.sensor.data;
        // SDL's timestamps are in milliseconds. The first sample only sets the starting point, and
        // a gap counts for at most 0.1 s, so a pause in the events cannot cause a large jump.
        float dt = s.gyroStamp ? std::clamp(float(e.sensor.timestamp - s.gyroStamp) / 1000.0f, 0.0f, 0.1f) : 0.0f;
        s.gyroStamp = e.sensor.timestamp;
        // Multiplying on the right turns about the device's own axes. At 1 rad/s, 20 ms adds about
        // 1.15 degrees. Normalising stops rounding errors from building up over many samples.
        s.attitude = (s.attitude * Quat::Euler(d[0] * kRad2Deg * dt, d[1] * kRad2Deg * dt, d[2] * kRad2Deg * dt)).Normalized();
        Input::SetGyroAttitude(s.attitude);
      }
      return;
    }
    default:
      return;
  }
}

void SdlInput::Update(double realDt) {
  State& s = S();
  // Tilt and turn keys, held (SDL releases held keys when the window loses focus).
  float step = kTiltRate * float(realDt);
  // At 90 degrees per second a frame of 0.02 s moves the angle by 1.8 degrees. Pitch and roll stop
  // at a quarter turn, while yaw wraps and keeps its sign.
  if (s.tiltKey[0]) s.pitch = std::min(90.0f, s.pitch + step);
  if (s.tiltKey[1]) s.pitch = std::max(-90.0f, s.pitch - step);
  if (s.tiltKey[2]) s.roll = std::max(-90.0f, s.roll - step);
  if (s.tiltKey[3]) s.roll = std::min(90.0f, s.roll + step);
  if (s.turnKey[0]) s.yaw = std::fmod(s.yaw + step, 360.0f);
  if (s.turnKey[1]) s.yaw = std::fmod(s.yaw - step, 360.0f);
  // Runs even with no tilt key held, because the number keys and the shake change the readings as
  // well.
  PushSimulatedSensors();
  // The pinch lets go after the wheel rests.
  if (s.pinching && (s.sinceNotch += realDt) > kPinchRelease) EndPinch();
  // Battery: the real power state every 5 s (unless the simulator key just set it).
  if (s.powerPolling && (s.powerPoll += realDt) > 5) {
    s.powerPoll = 0;
    // Stays negative when SDL cannot tell the charge, and the level is then reported as full.
    int percent = -1;
    SDL_PowerState ps = SDL_GetPowerInfo(nullptr, &percent);
    BatteryStatus st = ps == SDL_POWERSTATE_CHARGING ? BatteryStatus::Charging
                       : ps == SDL_POWERSTATE_CHARGED ? BatteryStatus::Full
                       : ps == SDL_POWERSTATE_ON_BATTERY ? BatteryStatus::Discharging
                       : ps == SDL_POWERSTATE_NO_BATTERY ? BatteryStatus::NotCharging
                                                         : BatteryStatus::Unknown;
    // The simulated charger outlasts the poll: while it is on, a real state other than charging or
    // full is reported as charging.
    if (s.charging && st != BatteryStatus::Charging && st != BatteryStatus::Full) st = BatteryStatus::Charging;
    Input::SetBattery(percent >= 0 ? percent / 100.0f : 1.0f, st);
  }
  // Text input follows the focused field.
  bool want = Input::textInputActive();
  // Comparing with SDL's own state means start and stop are called only on a change.
  if (want != bool(SDL_IsTextInputActive())) {
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

// While off, the counter stands still and a battery state set by other code is not overwritten by
// polls.
void SdlInput::SetPowerPolling(bool on) { S().powerPolling = on; }
// For a reading below 0.75 g on every axis this returns the current device orientation, so the
// result does not depend on the argument alone.
DeviceOrientation SdlInput::OrientationFor(Vec3 gravity) { return OrientationOf(gravity); }

bool SdlInput::helpVisible() { return S().help; }
const char* SdlInput::helpText() { return kHelp; }
int SdlInput::pinnedFingerCount() { return int(S().pins.size()); }
// Indices follow the order of pinning and shift down when an earlier pin is lifted. An index out
// of range gives a default Vec2.
Vec2 SdlInput::pinnedFingerPosition(int index) {
  auto& pins = S().pins;
  return index >= 0 && index < int(pins.size()) ? pins[index].pos : Vec2{};
}

}  // namespace zn
