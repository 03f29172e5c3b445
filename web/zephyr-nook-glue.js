// The page side of the browser build, compiled into zephyr-nook.js ahead of the game: the progress
// store in IndexedDB, web requests through fetch, the fonts of a chosen language, and the read-only
// view of the game the page offers (window.zephyrNook).
//
// Storage promise, as on the desktop: a save is durable once the game's save call returns. The game
// writes its files atomically into a folder mounted from IndexedDB; before the call returns the new
// file is also journalled in localStorage (synchronous), and the folder is copied to IndexedDB right
// after. A journal entry is dropped once a copy made after it has completed; at start-up entries still
// there are laid over what IndexedDB held. A store that cannot be read is never written over: it is
// set aside under its own name, reported, and the game starts in a fresh one.

var ZN = {
  storeKey: 'zephyr-nook-store',  // localStorage: the mount point (the IndexedDB database) in use
  journalPrefix: 'zephyr-nook-journal:',
  root: '/save',
  mounted: false,
  syncing: false,
  syncAgain: false,
  seq: 0,
  journalSeq: {},
  journalWorks: true,
  storage: 'starting',  // ok | set-aside | unavailable
  notices: [],
  fetches: {},
  state: { ready: false, level: 0, christmas: false, won: false, errors: 0, tips: 0, maxLevel: 0,
           christmasMaxLevel: 0, frames: 0 },
  finished: [],
  firstFrameAt: 0,
};

ZN.report = function(text) {
  console.warn('zephyr-nook: ' + text);
  ZN.notices.push(text);
  if (typeof document !== 'undefined') {
    var bar = document.getElementById('notice');
    if (bar) { bar.textContent = text; bar.hidden = false; }
  }
};

ZN.localStorage = function() {
  try { return window.localStorage; } catch (e) { return null; }
};

// ---- storage ----

ZN.bytesToText = function(bytes) {
  var out = '';
  for (var i = 0; i < bytes.length; i += 0x8000) out += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return out;
};

ZN.textToBytes = function(text) {
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 255;
  return bytes;
};

ZN.journal = function(path) {
  var ls = ZN.localStorage();
  var seq = ++ZN.seq;
  ZN.journalSeq[path] = seq;
  if (!ls || !ZN.journalWorks) return;
  try {
    ls.setItem(ZN.journalPrefix + path, ZN.bytesToText(FS.readFile(path)));
  } catch (e) {
    ZN.journalWorks = false;
    ZN.report('saves are kept once copied to the browser\'s storage, a moment after each save (' + e + ')');
  }
};

ZN.sync = function() {
  if (!ZN.mounted) return;
  if (ZN.syncing) { ZN.syncAgain = true; return; }
  ZN.syncing = true;
  var upTo = ZN.seq;
  FS.syncfs(false, function(err) {
    ZN.syncing = false;
    if (err) {
      ZN.report('progress could not be copied to the browser\'s storage (' + err + '); it stays journalled');
    } else {
      var ls = ZN.localStorage();
      for (var path in ZN.journalSeq) {
        if (ZN.journalSeq[path] > upTo) continue;
        delete ZN.journalSeq[path];
        if (ls) try { ls.removeItem(ZN.journalPrefix + path); } catch (e) {}
      }
    }
    if (ZN.syncAgain) { ZN.syncAgain = false; ZN.sync(); }
  });
};

Module['znFileChanged'] = function(path, replaced) {
  if (!ZN.mounted || path.indexOf(ZN.root + '/') !== 0) return;
  if (replaced) ZN.journal(path);
  ZN.sync();
};

// Entries left by a page that closed before its copy finished: newer than what IndexedDB holds.
ZN.replayJournal = function() {
  var ls = ZN.localStorage();
  if (!ls) return 0;
  var n = 0;
  for (var i = ls.length - 1; i >= 0; --i) {
    var key = ls.key(i);
    if (!key || key.indexOf(ZN.journalPrefix) !== 0) continue;
    var path = key.substring(ZN.journalPrefix.length);
    if (path.indexOf(ZN.root + '/') !== 0) continue;  // belongs to a store set aside
    try {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, ZN.textToBytes(ls.getItem(key)));
      ZN.journalSeq[path] = ++ZN.seq;
      ++n;
    } catch (e) {
      ZN.report('a journalled save (' + path + ') could not be restored: ' + e);
    }
  }
  return n;
};

ZN.mountStore = function(done) {
  var ls = ZN.localStorage();
  var saved = ls && ls.getItem(ZN.storeKey);
  if (saved && /^\/save(-[0-9]+)?$/.test(saved)) ZN.root = saved;
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    ZN.storage = 'unavailable';
    ZN.report('this browser keeps no storage for the page: progress lasts until the page is closed');
    FS.mkdirTree(ZN.root);
    return done();
  }
  FS.mkdirTree(ZN.root);
  FS.mount(IDBFS, {}, ZN.root);
  FS.syncfs(true, function(err) {
    if (!err) {
      ZN.mounted = true;
      ZN.storage = ZN.storage === 'starting' ? 'ok' : ZN.storage;
      if (ZN.replayJournal() > 0) ZN.sync();
      return done();
    }
    // Never copy over a store that could not be read: it stays in its database, and a new one starts.
    var old = ZN.root;
    FS.unmount(old);
    var m = /-([0-9]+)$/.exec(old);
    var next = '/save-' + (m ? Number(m[1]) + 1 : 2);
    if (ZN.storage === 'set-aside') {  // the fresh store failed too: the browser's storage is not usable
      // Then the first store was not damaged either: it stays the one to use next time.
      if (ls) try { ls.setItem(ZN.storeKey, ZN.firstRoot); } catch (e) {}
      ZN.storage = 'unavailable';
      ZN.notices.pop();
      ZN.report('the browser\'s storage cannot be used (' + err + '): progress lasts until the page is closed');
      return done();
    }
    ZN.storage = 'set-aside';
    ZN.firstRoot = old;
    ZN.report('the saved progress could not be read (' + err + '); it is kept aside in the browser\'s database "' +
              old + '" and the game starts afresh');
    if (ls) try { ls.setItem(ZN.storeKey, next); } catch (e) {}
    ZN.root = next;
    ZN.mountStore(done);
  });
};

// ---- fonts ----

ZN.fontFiles = function(group) { return [group + '-Regular.otf', group + '-Bold.otf']; };

ZN.haveFonts = function(group) {
  return ZN.fontFiles(group).every(function(f) { try { FS.stat('/fonts/' + f); return true; } catch (e) { return false; } });
};

// The language the game will start in: the page's ?lang=, else the one stored in its preferences,
// else the browser's.
ZN.startLanguage = function() {
  var names = ['en', 'cn', 'pt', 'es', 'de', 'ja'];
  var args = Module['arguments'] || [];
  var at = args.indexOf('--lang');
  if (at >= 0 && names.indexOf(args[at + 1]) >= 0) return args[at + 1];
  try {
    var prefs = JSON.parse(new TextDecoder().decode(FS.readFile(ZN.root + '/zephyr-nook/prefs.json')));
    var stored = prefs && prefs.ints && prefs.ints.LanguageType;
    if (typeof stored === 'number' && names[stored]) return names[stored];
  } catch (e) {}
  var code = ((navigator.language || 'en').match(/^[A-Za-z]+/) || ['en'])[0].toLowerCase();
  return ['de', 'ja', 'pt', 'es'].indexOf(code) >= 0 ? code : 'en';
};

ZN.fetchFontsAsync = function(group, done) {
  if (ZN.haveFonts(group)) return done();
  FS.mkdirTree('/fonts');
  Promise.all(ZN.fontFiles(group).map(function(f) {
    return fetch('fonts/' + f).then(function(r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    }).then(function(buf) { FS.writeFile('/fonts/' + f, new Uint8Array(buf)); });
  })).catch(function(e) { ZN.report('the ' + group + ' fonts could not be fetched (' + e + ')'); }).then(done);
};

// A language chosen while playing: the game waits here for its faces (a few hundred kilobytes).
Module['znFetchFonts'] = function(group) {
  if (ZN.haveFonts(group)) return;
  FS.mkdirTree('/fonts');
  ZN.fontFiles(group).forEach(function(f) {
    var xhr = new XMLHttpRequest();
    xhr.open('GET', 'fonts/' + f, false);
    xhr.overrideMimeType('text/plain; charset=x-user-defined');
    try {
      xhr.send(null);
      if (xhr.status !== 200) throw new Error('HTTP ' + xhr.status);
      FS.writeFile('/fonts/' + f, ZN.textToBytes(xhr.responseText));
    } catch (e) {
      ZN.report('the ' + group + ' fonts could not be fetched (' + e + ')');
    }
  });
};

// ---- web requests ----

Module['znFetch'] = function(id, post, url, headers, body, timeoutMs, maxBytes) {
  var ctrl = typeof AbortController !== 'undefined' ? new AbortController() : null;
  var timedOut = false;
  var timer = setTimeout(function() { timedOut = true; if (ctrl) ctrl.abort(); }, timeoutMs);
  ZN.fetches[id] = { ctrl: ctrl, timer: timer };
  var h = new Headers();
  var lines = headers.split('\n');
  for (var i = 0; i + 1 < lines.length; i += 2) {
    try { h.append(lines[i], lines[i + 1]); } catch (e) {}  // the browser refuses some names
  }
  function deliver(status, error, responseHeaders, bytes) {
    if (!ZN.fetches[id]) return;  // cancelled
    clearTimeout(ZN.fetches[id].timer);
    delete ZN.fetches[id];
    var alloc = function(s) {
      var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    };
    var e = alloc(error), hd = alloc(responseHeaders), b = 0, len = bytes ? bytes.length : 0;
    if (len) { b = _malloc(len); HEAPU8.set(bytes, b); }
    try { Module['_zn_fetch_done'](id, status, e, hd, b, len); } finally { _free(e); _free(hd); if (b) _free(b); }
  }
  fetch(url, { method: post ? 'POST' : 'GET', headers: h, body: post ? body : undefined, credentials: 'omit',
               redirect: 'follow', cache: 'no-store', signal: ctrl ? ctrl.signal : undefined })
    .then(function(r) {
      var hs = '';
      r.headers.forEach(function(value, name) { hs += name + '\n' + value + '\n'; });
      return r.arrayBuffer().then(function(buf) {
        if (buf.byteLength > maxBytes) return deliver(r.status, 'Response too large', hs, null);
        var error = r.status >= 400 ? 'HTTP ' + r.status + (r.statusText ? ' ' + r.statusText : '') : '';
        deliver(r.status, error, hs, new Uint8Array(buf));
      });
    })
    .catch(function(err) {
      deliver(0, timedOut ? 'Timeout was reached' : String((err && err.message) || err || 'request failed'), '', null);
    });
};

Module['znFetchAbortAll'] = function() {
  for (var id in ZN.fetches) {
    clearTimeout(ZN.fetches[id].timer);
    if (ZN.fetches[id].ctrl) ZN.fetches[id].ctrl.abort();
  }
  ZN.fetches = {};
};

// ---- sensors ----

// iPhones and iPads report the reaction to gravity with the other sign.
Module['znMotionSign'] = function() {
  var ua = navigator.userAgent || '';
  var ios = /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1);
  return ios ? 1 : -1;
};

// ---- what the page shows of the game ----

Module['znPageState'] = function(ready, level, christmas, won, errors, tips, maxLevel, christmasMax, frames) {
  var s = ZN.state;
  if (!ZN.firstFrameAt) ZN.firstFrameAt = performance.now();
  if (won && !(s.won && s.level === level && s.christmas === !!christmas))
    ZN.finished.push({ level: level, christmas: !!christmas });
  s.ready = !!ready; s.level = level; s.christmas = !!christmas; s.won = !!won; s.errors = errors; s.tips = tips;
  s.maxLevel = maxLevel; s.christmasMaxLevel = christmasMax; s.frames = frames;
  if (ready && !s.readyAt) s.readyAt = performance.now();
};

if (typeof window !== 'undefined') {
  var view = {};
  ['ready', 'level', 'christmas', 'won', 'errors', 'tips', 'maxLevel', 'christmasMaxLevel', 'frames', 'readyAt']
    .forEach(function(k) { Object.defineProperty(view, k, { get: function() { return ZN.state[k]; }, enumerable: true }); });
  Object.defineProperty(view, 'finished', {
    get: function() { return ZN.finished.filter(function(f) { return !f.christmas; }).map(function(f) { return f.level; }); },
    enumerable: true });
  Object.defineProperty(view, 'storage', { get: function() { return ZN.storage; }, enumerable: true });
  Object.defineProperty(view, 'notices', { get: function() { return ZN.notices.slice(); }, enumerable: true });
  Object.defineProperty(view, 'syncing', { get: function() { return ZN.syncing || Object.keys(ZN.journalSeq).length > 0; },
                                           enumerable: true });
  // Where a target (the automation language's: "$btn", "Circuit/Node2", "@0,-200") is on the page, in
  // CSS pixels of the viewport: {x, y} its centre; null when it is not found or not shown.
  Object.defineProperty(view, 'locate', { enumerable: true, value: function(target) {
    if (!ZN.state.ready || typeof target !== 'string' || !Module['_zn_locate']) return null;
    var n = lengthBytesUTF8(target) + 1, t = _malloc(n), out = _malloc(8);
    try {
      stringToUTF8(target, t, n);
      if (Module['_zn_locate'](t, out) !== 1) return null;
      var px = HEAPF32[out >> 2], py = HEAPF32[(out >> 2) + 1];
      var canvas = Module['canvas'], r = canvas.getBoundingClientRect();
      return { x: r.left + px / canvas.width * r.width, y: r.top + (canvas.height - py) / canvas.height * r.height };
    } finally { _free(t); _free(out); }
  } });
  Object.defineProperty(window, 'zephyrNook', { value: Object.freeze(view), writable: false });
}

// ---- start ----

Module['preRun'] = [].concat(Module['preRun'] || [], [function() {
  ENV.LANG = (navigator.language || 'en').replace('-', '_') + '.UTF-8';
  addRunDependency('zephyr-nook-store');
  ZN.mountStore(function() {
    ENV.XDG_DATA_HOME = ZN.root;
    var lang = ZN.startLanguage();
    var started = function() { removeRunDependency('zephyr-nook-store'); };
    // The Latin faces come with the first download; Chinese and Japanese ones are fetched first.
    if (lang === 'cn' || lang === 'ja') ZN.fetchFontsAsync(lang, started);
    else started();
  });
}]);
