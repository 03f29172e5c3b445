#!/usr/bin/env python3
"""The web build played in headless Chromium as a phone: 390x844 CSS pixels, touch, motion.

Every action is a real browser input (DevTools touch events, a DeviceMotionEvent, a page reload);
the game's state is only read, through the page's read-only `window.zephyrNook` hook.

    tests/web/test_browser.py --site build/web/site --desktop build/release/zephyr-nook
"""
import argparse
import functools
import http.server
import math
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import pngdiff  # noqa: E402
import walkthrough  # noqa: E402

SITE = None
DESKTOP = None
ARTIFACTS = None
WIDTH, HEIGHT, SCALE = 390, 844, 2
HOOK = "window.zephyrNook"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".json": "application/json", ".ttf": "font/ttf", ".otf": "font/otf"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(folder):
    """The site on an ephemeral loopback port, for the length of the test run."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class GameInBrowser(unittest.TestCase):
    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        # A new profile for every test: a new player with empty storage.
        self.browser = cdp.Browser()
        self.page = self.browser.new_page()
        self.page.emulate_phone(WIDTH, HEIGHT, SCALE)

    def tearDown(self):
        problems = self.page.exceptions[:]
        self.browser.close()
        if problems:
            self.fail("the page threw: " + "; ".join(problems[:3]))

    # Helpers -----------------------------------------------------------------------------------
    def open(self, level=None, ads="instant"):
        # English, adverts that end at once (as the desktop walkthroughs run), no fullscreen request.
        query = f"?lang=en&ads={ads}&fullscreen=0" + (f"&level={level}" if level else "")
        self.page.navigate(self.base + "index.html" + query)
        self.wait_ready()
        self.dismiss_daily_reward()
        return self.state()

    def dismiss_daily_reward(self):
        """A new player is greeted by the daily reward; close it as a player would."""
        close = "QiaoDaoController/Content/Back"
        if self.page.evaluate(f"{HOOK}.locate({close!r})") is None:
            return
        self.tap(close)
        self.wait_state(lambda s: self.page.evaluate(f"{HOOK}.locate({close!r})") is None, "the daily reward to close")
        self.frames_later(10)

    def reload(self):
        # A mark on the old document, so nothing is read from it once the reload is under way.
        self.page.evaluate("window.__znBeforeReload = true")
        self.page.send("Page.reload", {"ignoreCache": True})
        return self.wait_ready()

    def wait_ready(self, timeout=30):
        try:
            return self.page.wait_for(f"!window.__znBeforeReload && {HOOK} && {HOOK}.ready && {HOOK}.level > 0 && {HOOK}.frames > 2 "
                                      f"&& {{...{HOOK}, finished: Array.from({HOOK}.finished || [])}}", timeout)
        except cdp.CdpError as e:
            raise AssertionError(f"{e}\nconsole: {self.page.console[-10:]}\nbrowser: {self.browser.stderr_tail(1500)}")

    def state(self):
        return self.page.evaluate(f"({{...{HOOK}, finished: Array.from({HOOK}.finished || [])}})")

    def wait_state(self, test, what, timeout=10):
        deadline = time.monotonic() + timeout
        s = self.state()
        while time.monotonic() < deadline:
            s = self.state()
            if test(s):
                return s
            time.sleep(0.05)
        self.fail(f"timed out waiting for {what}; state {s}")

    def centre(self, target):
        r = self.page.evaluate(f"{HOOK}.locate({target!r})")
        self.assertIsNotNone(r, f"{target} is not on screen")
        x, y = r["x"] + r.get("w", 0) / 2, r["y"] + r.get("h", 0) / 2
        self.assertTrue(0 <= x <= WIDTH and 0 <= y <= HEIGHT, f"{target} at {x},{y} is off the page")
        return x, y

    def tap(self, target):
        self.page.tap(*self.centre(target))

    def frames_later(self, n=3):
        f = self.state()["frames"]
        self.wait_state(lambda s: s["frames"] >= f + n, f"{n} frames")

    def motion(self, ax, ay, az, gx=0.0, gy=0.0, gz=9.81):
        """One DeviceMotionEvent as a phone sends it (m/s^2, with and without gravity)."""
        self.page.evaluate(
            "window.dispatchEvent(new DeviceMotionEvent('devicemotion', {"
            f"acceleration: {{x: {ax}, y: {ay}, z: {az}}}, "
            f"accelerationIncludingGravity: {{x: {ax + gx}, y: {ay + gy}, z: {az + gz}}}, "
            "rotationRate: {alpha: 0, beta: 0, gamma: 0}, interval: 16}))")

    # Tests ---------------------------------------------------------------------------------------
    def test_level_3_by_a_tap(self):
        s = self.open(3)
        self.assertEqual(s["level"], 3)
        self.assertFalse(s["won"])
        self.tap("$errorBtn")
        s = self.wait_state(lambda s: s["errors"] == 1, "the wrong button to count as an error")
        self.assertFalse(s["won"])
        self.tap("$btn")
        self.wait_state(lambda s: s["won"], "level 3 to be won")

    def test_level_13_needs_two_fingers_at_once(self):
        self.open(13)
        a, b = self.centre("Circuit/Node2"), self.centre("Circuit/Node8")
        # One finger pressed and released is an error, and wins nothing.
        self.page.tap(*a)
        s = self.wait_state(lambda s: s["errors"] == 1, "a single contact to count as an error")
        self.assertFalse(s["won"])
        time.sleep(1.3)  # the level blocks input for a second after an error
        self.page.touch("touchStart", [(0, *a)])
        self.frames_later(2)
        self.assertFalse(self.state()["won"], "one finger held must not close the circuit")
        self.page.touch("touchStart", [(0, *a), (1, *b)])
        self.wait_state(lambda s: s["won"], "both contacts held to close the circuit")
        self.page.touch("touchEnd", [(1, *b)])
        self.page.touch("touchEnd", [])
        self.frames_later(3)
        self.assertEqual(self.state()["errors"], 1, "lifting the fingers after the win is no new error")

    def test_level_47_wins_by_a_shake_not_a_lean(self):
        self.open(47)
        # A steady lean (0.7 g sideways) for a second and a half is not a shake.
        g = 9.81
        lean = (0.7 * g, 0.0, -0.7 * g)
        for _ in range(90):
            self.motion(0, 0, 0, *lean)
            time.sleep(1 / 60)
        self.frames_later(3)
        self.assertFalse(self.state()["won"], "a steady lean must not count as a shake")
        # A vigorous shake: the device swings back and forth along x at about 6 Hz for two seconds.
        t0 = time.monotonic()
        while time.monotonic() - t0 < 2.2:
            t = time.monotonic() - t0
            a = 2.5 * g * math.sin(2 * math.pi * 6 * t)
            self.motion(a, 0.3 * a, 0, 0, -g, 0)
            time.sleep(1 / 60)
        self.wait_state(lambda s: s["won"], "the shake to wake the level's rule", timeout=5)

    def test_reload_mid_play_keeps_progress(self):
        s = self.open(3)
        self.assertEqual(s["storage"], "ok")
        self.assertLess(s["maxLevel"], 4, "a new player starts with level 3 unfinished")
        self.tap("$errorBtn")
        self.wait_state(lambda s: s["errors"] == 1, "an error on level 3")
        self.tap("$btn")
        self.wait_state(lambda s: s["won"], "level 3 to be won")
        # The win is durable once it is reported; reload at once, while the finish still plays.
        self.wait_state(lambda s: s["maxLevel"] >= 4, "the win to be saved", timeout=10)
        s = self.reload()
        self.assertEqual(s["storage"], "ok", "the store must come back whole after a reload")
        self.assertGreaterEqual(s["maxLevel"], 4, f"progress lost on reload: {s}")
        # And the store is the page's own, not this run's memory: a second reload still has it.
        s = self.open()
        self.assertGreaterEqual(s["maxLevel"], 4, f"progress lost on a fresh load: {s}")

    def test_damaged_store_is_set_aside_and_reported(self):
        self.open(3)
        self.tap("$btn")
        self.wait_state(lambda s: s["won"] and s["maxLevel"] >= 4 and not s["syncing"], "level 3 won and stored")
        # Damage the page's database as a broken profile would: an entry that is neither file nor folder.
        self.page.evaluate("""new Promise((ok, bad) => {
          const r = indexedDB.open('/save');
          r.onerror = () => bad(String(r.error));
          r.onsuccess = () => {
            const db = r.result, tx = db.transaction('FILE_DATA', 'readwrite');
            tx.objectStore('FILE_DATA').put({timestamp: new Date()}, '/save/damaged-entry');
            tx.oncomplete = () => { db.close(); ok(true); };
            tx.onerror = () => bad(String(tx.error));
          };
        })""")
        s = self.reload()
        self.assertEqual(s["storage"], "set-aside", f"a store that cannot be read must be set aside: {s}")
        self.assertTrue(s["notices"], "setting the store aside must be reported to the player")
        names = self.page.evaluate("indexedDB.databases().then(l => l.map(d => d.name))")
        self.assertIn("/save", names, "the damaged store must be kept, not deleted")
        # The game goes on in a new store, which the next load uses.
        self.dismiss_daily_reward()
        self.tap("$btn")
        self.wait_state(lambda s: s["won"] and s["maxLevel"] >= 4 and not s["syncing"], "level 3 won in the new store")
        s = self.open()
        self.assertEqual(s["storage"], "ok")
        self.assertGreaterEqual(s["maxLevel"], 4, f"progress in the new store lost: {s}")

    def test_levels_1_to_30_won_by_their_walkthroughs(self):
        """Every level's own walkthrough, played by touch on a fresh page, ends with the level won."""
        levels = range(1, 31)
        if os.environ.get("ZN_WEB_LEVELS"):  # a few of them while working on one
            levels = [int(v) for v in os.environ["ZN_WEB_LEVELS"].split(",")]
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        results, log = {}, []
        t0 = time.monotonic()
        for n in levels:
            start = time.monotonic()
            log.clear()
            try:
                self.open(n, ads="none")
                player = walkthrough.Player(self.page, n, log.append, lambda: self.open(n, ads="none"))
                stopped = player.play(walkthrough.read_script(os.path.join(root, f"tests/levels/{n:03}.script")))
                if stopped:
                    results[n] = ("cannot", stopped)
                else:
                    s = player.state()
                    # Level 9 ends in the finish popup without setting its won flag (the desktop's too).
                    finished = n in s["finished"] or player.locate("FinishPopUp") is not None
                    if not finished:
                        raise AssertionError(f"the walkthrough ran to its end but the level is not won: {s}")
                    note = f"not checked: {'; '.join(player.unchecked)}" if player.unchecked else ""
                    results[n] = ("won", note)
            except AssertionError as e:
                results[n] = ("FAILED", f"{e}\n" + "\n".join(log[-6:]))
            print(f"  level {n:2}: {results[n][0]:6} {time.monotonic() - start:5.1f} s  {results[n][1]}",
                  file=sys.stderr, flush=True)
        won = [n for n in levels if results[n][0] == "won"]
        cannot = [n for n in levels if results[n][0] == "cannot"]
        failed = [n for n in levels if results[n][0] == "FAILED"]
        print(f"\n  levels by touch: {len(won)} won, {len(cannot)} need input the browser cannot give "
              f"{cannot}, {len(failed)} failed {failed}; {time.monotonic() - t0:.0f} s", file=sys.stderr)
        self.assertFalse(failed, "levels not won in the browser: " +
                         "; ".join(f"{n}: {results[n][1]}" for n in failed))

    def test_screenshot_matches_the_desktop_build(self):
        if not DESKTOP or not os.path.exists(DESKTOP):
            self.fail(f"no desktop build at {DESKTOP}")
        self.open(3)
        time.sleep(1.5)  # let the level's opening settle, as the desktop's frames do
        web = self.page.screenshot()
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "desktop.png")
            subprocess.run([DESKTOP, "--screenshot", out, "--level", "3", "--lang", "en",
                            "--size", f"{WIDTH * SCALE}x{HEIGHT * SCALE}", "--data-dir", os.path.join(d, "data")],
                           check=True, timeout=120, stdout=subprocess.DEVNULL,
                           env={**os.environ, "SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"})
            with open(out, "rb") as f:
                desk = f.read()
        a, b = pngdiff.read_png(web), pngdiff.read_png(desk)
        self.assertEqual(a[:2], b[:2], "the page and the desktop render at different sizes")
        off, mean = pngdiff.compare(a, b)
        print(f"\n  level 3, page against desktop: {off:.3%} of the pixels differ clearly, "
              f"mean channel difference {mean:.2f}", file=sys.stderr)
        if ARTIFACTS and (off > 0.001 or mean > 1):
            os.makedirs(ARTIFACTS, exist_ok=True)
            for name, data in (("web-level3.png", web), ("desktop-level3.png", desk)):
                with open(os.path.join(ARTIFACTS, name), "wb") as f:
                    f.write(data)
            pngdiff.write_diff(a, b, os.path.join(ARTIFACTS, "diff-level3.png"))
        # Text edges antialias a little differently; whole shapes or words out of place do not pass.
        self.assertLess(off, 0.005, f"{off:.2%} of the pixels differ clearly (mean difference {mean:.2f})")
        self.assertLess(mean, 2.0, f"mean channel difference {mean:.2f}")


def main():
    global SITE, DESKTOP, ARTIFACTS
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", default=os.environ.get("ZN_WEB_SITE", os.path.join(root, "build/web/site")))
    ap.add_argument("--desktop", default=os.path.join(root, "build/release/zephyr-nook"))
    ap.add_argument("--artifacts", default=os.path.join(root, "build/web/test-artifacts"))
    args, rest = ap.parse_known_args()
    SITE, DESKTOP, ARTIFACTS = args.site, args.desktop, args.artifacts
    if not os.path.exists(os.path.join(SITE, "index.html")):
        sys.exit(f"no web build at {SITE} (make web)")
    program = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False)
    r = program.result
    failed = len({id(t) for t, _ in r.failures + r.errors})
    print(f"browser: {r.testsRun - failed - len(r.skipped)} passed, {failed} failed")
    sys.exit(0 if r.wasSuccessful() and r.testsRun > 0 else 1)


if __name__ == "__main__":
    main()
