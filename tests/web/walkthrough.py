"""A level's walkthrough (tests/levels/NNN.script) played on the page as a player's hands would.

Each command becomes real browser input: DevTools touch events (one touch point per finger), key
events, DeviceMotionEvents. The page runs in real time, so `wait` and `hold` are real seconds and a
glide moves the finger once per drawn frame. Checks read only the page's read-only hook.
"""
import math
import time

HOOK = "window.zephyrNook"
G = 9.80665
# Touch ids as the desktop runner numbers its pointers: 0 the one-finger commands, finger K is K + 1,
# pinch 11 and 12, the second finger of a two-finger drag 13.
SECOND_DRAG_FINGER = 13


class Unsupported(Exception):
    """A command the browser has no input or hook for."""


class StepFailed(AssertionError):
    pass


def read_script(path):
    lines = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line and not line.startswith("#"):
                lines.append((number, line))
    return lines


class Player:
    # Commands the browser cannot give; a level whose win needs one is reported, not played on.
    NO_BROWSER_INPUT = {
        "battery": "the page cannot set the battery's level or charging state",
        "brightness": "browsers expose no screen brightness",
        "clock": "the page cannot set the device clock",
        "seed": "the page cannot seed the game's random numbers",
        "key": "the game's named keys are the desktop simulators' keys",
        "gyro": "no browser event sets a gyroscope attitude here",
        "orientation": "no orientation event in this translation",
        "type-shown": "needs the text of an object, which the hook does not show",
        "type-localised": "needs the text table, which the hook does not show",
        "christmas": "a Christmas level is not opened by these walkthroughs",
    }
    # Checks the hook cannot answer; they are reported and passed over, the play goes on.
    NO_HOOK_CHECK = {"field", "text"}

    def __init__(self, page, level, log, reopen):
        self.page, self.level, self.log, self.reopen = page, level, log, reopen
        self.shown = False  # the first `level` is the page as opened; a later one opens it again
        self.down = {}  # touch id -> (x, y) of every finger on the glass, whole CSS pixels
        self.anchor = {}  # touch id -> (walkthrough point, page point) where it went down
        self.unchecked = []

    # Reading the page ------------------------------------------------------------------------------
    def state(self):
        return self.page.evaluate(f"({{...{HOOK}, finished: Array.from({HOOK}.finished || [])}})")

    def frames(self):
        return self.page.evaluate(f"{HOOK}.frames")

    def step(self, n=1, timeout=10):
        """Waits until the game has run n more frames (the desktop runner steps one per input)."""
        target = self.frames() + n
        deadline = time.monotonic() + timeout
        while self.frames() < target:
            if time.monotonic() > deadline:
                raise StepFailed(f"the page stopped drawing frames (waited for {n})")
            time.sleep(0.004)

    def locate(self, target):
        return self.page.evaluate(f"{HOOK}.locate({target!r})")

    def point(self, target):
        r = self.locate(target)
        if r is None:
            raise StepFailed(f"{target} is not on screen")
        return r["x"], r["y"]

    # Fingers -------------------------------------------------------------------------------------
    # The page hands touches to the game in whole CSS pixels (the fraction is cut off), about two
    # layout units on a phone. A finger is put down on the nearest whole pixel and then moved by the
    # whole number of pixels nearest to the walkthrough's move, so a dragged picture ends as near
    # the walkthrough's point as a real finger can put it.
    def _send(self, kind):
        self.page.touch(kind, [(i, x, y) for i, (x, y) in self.down.items()])

    def _place(self, i, p):
        if i not in self.anchor:
            return (round(p[0]), round(p[1]))
        (ex, ey), (px, py) = self.anchor[i]
        return (px + round(p[0] - ex), py + round(p[1] - ey))

    def _press(self, i, p):
        self.down[i] = self._place(i, p)
        self.anchor[i] = (p, self.down[i])

    def _lift(self, i):
        del self.down[i]
        del self.anchor[i]

    def finger_down(self, i, p):
        self._press(i, p)
        self._send("touchStart")

    def finger_move(self, moves):
        for i, p in moves:
            self.down[i] = self._place(i, p)
        self._send("touchMove")

    def finger_up(self, i, p):
        if self.down.get(i) != self._place(i, p):
            self.finger_move([(i, p)])
        self._lift(i)
        self._send("touchEnd")

    def glide(self, paths, seconds):
        """Fingers moved from `from` to `to` over real seconds, one move per frame, ending on `to`."""
        t0 = time.monotonic()
        while True:
            k = 1.0 if seconds <= 0 else min(1.0, (time.monotonic() - t0) / seconds)
            self.finger_move([(i, (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)) for i, a, b in paths])
            self.step()
            if k >= 1.0:
                return

    def motion(self, gx, gy, gz, lx=0.0, ly=0.0, lz=0.0):
        """One DeviceMotionEvent for an accelerometer reading in g, gravity included, and the part of
        it that is the hand's own movement (the game reads -accelerationIncludingGravity / g)."""
        self.page.evaluate(
            "window.dispatchEvent(new DeviceMotionEvent('devicemotion', {"
            f"acceleration: {{x: {-lx * G}, y: {-ly * G}, z: {-lz * G}}}, "
            f"accelerationIncludingGravity: {{x: {-gx * G}, y: {-gy * G}, z: {-gz * G}}}, "
            "rotationRate: {alpha: 0, beta: 0, gamma: 0}, interval: 16}))")

    def key_text(self, text):
        for ch in text:
            common = {"key": ch, "windowsVirtualKeyCode": ord(ch.upper()) if ch.isalnum() else 0}
            self.page.send("Input.dispatchKeyEvent", {"type": "keyDown", "text": ch, **common})
            self.page.send("Input.dispatchKeyEvent", {"type": "keyUp", **common})
            self.step()

    # Commands ------------------------------------------------------------------------------------
    def run(self, w):
        verb = w[0]
        if verb in self.NO_BROWSER_INPUT:
            raise Unsupported(f"{verb}: {self.NO_BROWSER_INPUT[verb]}")
        if verb == "level":
            if int(w[1]) != self.level:
                raise Unsupported(f"level {w[1]} inside the walkthrough of level {self.level}")
            if self.shown:
                self.down.clear()
                self.anchor.clear()
                self.reopen()
            self.shown = True
            s = self.state()
            if s["level"] != self.level:
                raise StepFailed(f"the page shows level {s['level']}")
        elif verb in ("tap", "press", "release"):
            p = self.point(w[1])
            if verb != "release":
                self.finger_down(0, p)
                self.step()
            if verb != "press":
                self.finger_up(0, p)
                self.step()
        elif verb == "hold":
            p = self.point(w[1])
            self.finger_down(0, p)
            self.step()
            time.sleep(float(w[2]))
            self.finger_up(0, p)
            self.step()
        elif verb == "drag":
            seconds = float(w[-1]) if len(w) in (6, 10) else 0.3
            paths = [(0, self.point(w[1]), self.point(w[3]))]
            if len(w) >= 8:
                paths.append((SECOND_DRAG_FINGER, self.point(w[5]), self.point(w[7])))
            for i, a, _ in paths:
                self._press(i, a)
            self._send("touchStart")
            self.step()
            self.glide(paths, seconds)
            for i, _, _ in paths:
                self._lift(i)
            self._send("touchEnd")
            self.step()
        elif verb == "finger":
            i, p = int(w[1]) + 1, self.point(w[3])
            if w[2] == "down":
                self.finger_down(i, p)
            elif w[2] == "move":
                self.finger_move([(i, p)])
            elif w[2] == "up":
                self.finger_up(i, p)
            else:
                raise StepFailed(f"finger {w[1]} {w[2]}?")
            self.step()
        elif verb == "swipe":
            d = {"up": (0, 250), "down": (0, -250), "left": (-250, 0), "right": (250, 0)}[w[2]]
            a, b = self.point(w[1]), self.point(f"{w[1]}+{d[0]},{d[1]}")
            self.finger_down(0, a)
            self.step()
            self.glide([(0, a, b)], 0.2)
            self.finger_up(0, b)
            self.step()
        elif verb == "pinch":
            out = w[1] == "out"
            a, b = (80, 260) if out else (260, 80)
            paths = [(11, self.point(f"@{-a},0"), self.point(f"@{-b},0")), (12, self.point(f"@{a},0"), self.point(f"@{b},0"))]
            for i, p, _ in paths:
                self._press(i, p)
            self._send("touchStart")
            self.step()
            self.glide(paths, 20 / 60)
            for i, _, _ in paths:
                self._lift(i)
            self._send("touchEnd")
            self.step()
        elif verb == "shake":
            t0 = time.monotonic()
            while time.monotonic() - t0 < float(w[1]):
                t = time.monotonic() - t0
                # held upright, swung along x at about 6 Hz
                a = 2.5 * math.sin(2 * math.pi * 6 * t)
                self.motion(a, -1 + 0.3 * a, 0, a, 0.3 * a, 0)
                time.sleep(1 / 60)
        elif verb == "tilt":
            x, y, z = (float(v) for v in w[1].split(","))
            # A phone keeps sending its reading; a few frames of it settle the game's filter.
            for _ in range(10):
                self.motion(x, y, z)
                self.step()
        elif verb == "type":
            self.key_text(" ".join(w[1:]))
        elif verb == "wait":
            time.sleep(float(w[1]))
        elif verb == "frames":
            self.step(int(w[1]))
        elif verb == "repeat":
            if not w[1].isdigit():
                raise Unsupported(f"repeat {w[1]}: a count read from a field, which the hook does not show")
            for _ in range(int(w[1])):
                self.run(w[2:])
        elif verb == "expect":
            self.expect(w[1:])
        elif verb in ("dump", "screenshot"):
            pass
        else:
            raise Unsupported(f"{verb}: not translated")

    def expect(self, w):
        what = w[0]
        if what in self.NO_HOOK_CHECK:
            self.unchecked.append(" ".join(["expect"] + w))
            return
        checks = {
            "won": lambda s: s["won"],
            "not-won": lambda s: not s["won"],
            "errors": lambda s: s["errors"] == int(w[1]),
            "level": lambda s: s["level"] == int(w[1]),
            "tips": lambda s: s["tips"] == int(w[1]),
            "active": lambda s: self.locate(w[1]) is not None,
            "inactive": lambda s: self.locate(w[1]) is None,
            "popup": lambda s: self.locate(w[1]) is not None,
            "no-popup": lambda s: self.locate(w[1]) is None,
        }
        if what not in checks:
            raise Unsupported(f"expect {what}: not translated")
        # The desktop checks right after its frame; the page may need a frame or two more to show it.
        # "not-won" must hold for a moment, not merely at one read.
        negative = what == "not-won"
        deadline = time.monotonic() + (0.3 if negative else 3)
        s = self.state()
        while True:
            ok = checks[what](s)
            if ok and not negative:
                return
            if not ok and negative:
                break
            if time.monotonic() > deadline:
                if negative:
                    return
                break
            time.sleep(0.02)
            s = self.state()
        raise StepFailed(f"expect {' '.join(w)}: the page shows level {s['level']}, won {s['won']}, "
                         f"errors {s['errors']}, tips {s['tips']}"
                         + (f", {w[1]} at {self.locate(w[1])}" if what in ('active', 'inactive', 'popup', 'no-popup') else ""))

    def play(self, lines):
        """Runs the script; returns None when it ran to its end, or the Unsupported reason."""
        for number, line in lines:
            self.log(f"    {number:3}: {line}")
            try:
                self.run(line.split())
            except Unsupported as e:
                return f"line {number} `{line}`: {e}"
            except StepFailed as e:
                raise StepFailed(f"line {number} `{line}`: {e}") from None
        return None
