"""A small DevTools-protocol client for headless Chromium over --remote-debugging-pipe.

The browser reads NUL-terminated JSON commands on fd 3 and writes replies and events on fd 4, so
no port is opened and nothing else on the machine can talk to it.
"""
import fcntl
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time


class CdpError(RuntimeError):
    pass


def find_chromium():
    for name in (os.environ.get("ZN_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


class Browser:
    def __init__(self, binary=None, extra_args=()):
        binary = binary or find_chromium()
        if not binary:
            raise CdpError("no chromium found (install it with scripts/install-deps or set ZN_CHROMIUM)")
        self.profile = tempfile.mkdtemp(prefix="zn-chromium-")
        args = [binary, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-default-apps", "--disable-extensions", "--mute-audio",
                "--autoplay-policy=no-user-gesture-required",
                "--remote-debugging-pipe", "--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # the sandbox refuses to start as root
        args += list(extra_args)
        # Our ends of the two pipes, and the browser's ends, moved above 10 so that placing them at
        # fds 3 and 4 in the child cannot overwrite one with the other.
        to_child_r, to_child_w = os.pipe()
        from_child_r, from_child_w = os.pipe()
        cr, cw = _high(to_child_r), _high(from_child_w)

        def place():
            os.dup2(cr, 3)
            os.dup2(cw, 4)

        self.log = tempfile.TemporaryFile()
        # close_fds runs after preexec_fn, so 3 and 4 survive through pass_fds.
        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                     pass_fds=(3, 4), preexec_fn=place)
        os.close(cr)
        os.close(cw)
        self.wfd, self.rfd = to_child_w, from_child_r
        self.next_id = 0
        self.pending = {}
        self.lock = threading.Lock()
        self.events = queue.Queue()
        self.listeners = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    # Messages ---------------------------------------------------------------------------------
    def _read(self):
        buf = b""
        while True:
            try:
                chunk = os.read(self.rfd, 1 << 20)
            except OSError:
                chunk = b""
            if not chunk:
                break
            buf += chunk
            while b"\0" in buf:
                raw, buf = buf.split(b"\0", 1)
                msg = json.loads(raw)
                if "id" in msg:
                    with self.lock:
                        slot = self.pending.pop(msg["id"], None)
                    if slot:
                        slot.put(msg)
                else:
                    for listener in list(self.listeners):
                        listener(msg)
                    self.events.put(msg)
        with self.lock:
            for slot in self.pending.values():
                slot.put({"error": {"message": "browser closed"}})
            self.pending.clear()

    def send(self, method, params=None, session=None, timeout=30):
        with self.lock:
            self.next_id += 1
            mid = self.next_id
            slot = queue.Queue()
            self.pending[mid] = slot
        msg = {"id": mid, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        os.write(self.wfd, json.dumps(msg).encode() + b"\0")
        try:
            reply = slot.get(timeout=timeout)
        except queue.Empty:
            raise CdpError(f"{method}: no reply within {timeout} s")
        if "error" in reply:
            raise CdpError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def new_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, target, session)

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except CdpError:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        for fd in (self.wfd, self.rfd):
            try:
                os.close(fd)
            except OSError:
                pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def stderr_tail(self, n=4000):
        if self.log.closed:
            return ""
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-n:]


def _high(fd):
    high = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return high


class Page:
    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session
        self.console = []
        self.exceptions = []
        browser.listeners.append(self._on_event)
        self.send("Page.enable")
        self.send("Runtime.enable")

    def _on_event(self, msg):
        if msg.get("sessionId") != self.session:
            return
        m, p = msg.get("method"), msg.get("params", {})
        if m == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", [])))
        elif m == "Runtime.exceptionThrown":
            d = p.get("exceptionDetails", {})
            self.exceptions.append(d.get("exception", {}).get("description") or d.get("text"))

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def evaluate(self, expression, timeout=30):
        r = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                           "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in r:
            d = r["exceptionDetails"]
            raise CdpError(f"evaluate {expression!r}: {d.get('exception', {}).get('description') or d.get('text')}")
        return r.get("result", {}).get("value")

    def wait_for(self, expression, timeout=20, interval=0.05):
        """Polls a page expression until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            try:
                last = self.evaluate(expression)
            except CdpError:
                last = None
            if last:
                return last
            time.sleep(interval)
        raise CdpError(f"timed out after {timeout} s waiting for {expression} (last {last!r})")

    def emulate_phone(self, width=390, height=844, scale=2):
        self.send("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary", "angle": 0}})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def navigate(self, url, timeout=30):
        self.send("Page.navigate", {"url": url}, timeout=timeout)

    def touch(self, kind, points):
        """kind: touchStart|touchMove|touchEnd|touchCancel; points: [(id, x, y)] still down."""
        self.send("Input.dispatchTouchEvent", {
            "type": kind,
            "touchPoints": [{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1} for i, x, y in points]})

    def tap(self, x, y, hold=0.06):
        self.touch("touchStart", [(0, x, y)])
        time.sleep(hold)
        self.touch("touchEnd", [])

    def screenshot(self):
        import base64
        data = self.send("Page.captureScreenshot", {"format": "png", "fromSurface": True})["data"]
        return base64.b64decode(data)
