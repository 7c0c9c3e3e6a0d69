// The page around the game: checks that the browser can draw it, loads it
// with a progress bar, passes the address's ride choice to it, and shows what
// the game reports (started, storage notice, fatal problems).
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);

  function showFatal(message) {
    $('fatal-text').textContent = message;
    $('fatal').hidden = false;
    $('cover').hidden = true;
  }

  // A browser without WebGL 2 is told so before anything is downloaded. Only
  // the interface is looked for: a context made just to ask costs as much as
  // the game's own (a software renderer takes up to a few hundred ms), and a
  // browser that has the interface but refuses the game a context is told so
  // by the game.
  function hasWebGL2() {
    return typeof window.WebGL2RenderingContext === 'function';
  }

  // ?mode=twoway&location=snow&bike=2 rides straight away, as `motolane play
  // --mode twoway --location snow --bike 2` does. An address is anyone's link,
  // so it may choose the ride and nothing else: no flag that writes progress
  // (--pref, --prefs) or files, and no value that could pass for a flag.
  const rideChoiceKeys = ['mode', 'location', 'bike', 'density', 'scene', 'seed'];
  function argumentsFromAddress() {
    const query = new URLSearchParams(window.location.search);
    const words = [];
    for (const key of rideChoiceKeys) {
      const value = query.get(key);
      if (value === null || !/^[A-Za-z0-9][A-Za-z0-9._]{0,31}$/.test(value)) continue;
      words.push('--' + key, value);
    }
    return words.length > 0 ? ['play'].concat(words) : [];
  }

  function setProgress(fraction) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    $('bar').style.width = percent + '%';
    $('progress').setAttribute('aria-valuenow', String(percent));
  }

  let noticeShown = false;
  function showNotice(message) {
    if (noticeShown) return;
    noticeShown = true;
    const notice = $('notice');
    notice.textContent = message;
    notice.hidden = false;
    setTimeout(() => notice.classList.add('fading'), 8000);
  }

  // A wake lock while the game asks for the screen to stay on; the browser
  // lets it go when the tab is hidden, so it is taken again on return.
  let wakeLock = null;
  function applyWakeLock() {
    const wanted = window.Module && window.Module.keepScreenOn && document.visibilityState === 'visible';
    if (wanted && !wakeLock && navigator.wakeLock) {
      navigator.wakeLock.request('screen').then((lock) => {
        wakeLock = lock;
        lock.addEventListener('release', () => { wakeLock = null; });
      }).catch(() => {});
    } else if (!wanted && wakeLock) {
      wakeLock.release().catch(() => {});
      wakeLock = null;
    }
  }
  document.addEventListener('visibilitychange', applyWakeLock);

  if (!hasWebGL2()) {
    showFatal('This browser cannot draw motolane: it has no WebGL 2 (or it is switched off). ' +
              'A current Chrome, Firefox, Edge or Safari (15 or later) can.');
    return;
  }

  // The game bakes its font atlas on a start that finds none in its cache
  // folder (a hundred ms or more in WebAssembly, more on a phone). That folder
  // is kept in the browser's IndexedDB, so a returning visit reads the atlas
  // instead; without IndexedDB (a private window) every visit bakes it.
  const atlasFolder = '/home/web_user/.cache/motolane';
  function keepFontAtlas() {
    if (typeof IDBFS === 'undefined' || !window.indexedDB) return;
    try {
      FS.mkdirTree(atlasFolder);
      FS.mount(IDBFS, {}, atlasFolder);
    } catch (e) {
      return;
    }
    addRunDependency('font-atlas');
    let waiting = true;
    const go = (kept) => {
      if (!waiting) return;
      waiting = false;
      document.body.dataset.fontAtlas = kept ? 'kept' : 'baked';
      // Written back once the game has baked it, after its first frame.
      const keep = () => FS.syncfs(false, () => {});
      if (!kept) Module.postRun = [() => requestAnimationFrame(() => setTimeout(keep, 0))];
      removeRunDependency('font-atlas');
    };
    // A storage that does not answer soon costs this visit the baking, never its start.
    setTimeout(() => go(false), 2000);
    FS.syncfs(true, (error) => {
      let kept = false;
      try {
        kept = !error && FS.readdir(atlasFolder).some((name) => name.startsWith('font-atlas-'));
      } catch (e) {
      }
      go(kept);
    });
  }

  window.Module = {
    canvas: $('canvas'),
    arguments: argumentsFromAddress(),
    // The game's own log stays out of the console; emscripten's warnings do not.
    print: () => {},
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // emscripten reports its data download as "... (done/total)".
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) setProgress(0.3 + 0.7 * Number(m[1]) / Number(m[2]));
    },
    monitorRunDependencies: (left) => {
      if (left === 0) setProgress(1);
    },
    onRuntimeInitialized: () => {
      setProgress(1);
      // The pill that filled now holds the prompt.
      $('status').hidden = true;
      $('progress').classList.add('ready');
      $('tap').hidden = false;
      document.body.dataset.ready = 'yes';
    },
    onStarted: () => {
      $('cover').classList.add('gone');
      setTimeout(() => { $('cover').hidden = true; }, 300);
      document.body.dataset.started = 'yes';
      $('canvas').focus();
      followReplays();
    },
    preRun: [keepFontAtlas],
    onFatal: showFatal,
    onStorageNotice: showNotice,
    onGameEnded: () => showFatal('Thanks for riding. Reload the page to ride again.'),
    applyWakeLock: applyWakeLock,
  };

  // Replays. A finished ride's replay is offered as a file until the next
  // race starts; a replay file, picked or dropped on the page, plays as a
  // film in place of the game (the address never names one).
  const maxReplayBytes = 16 * 1024 * 1024;
  const call = (name, ...args) => window.Module['_' + name](...args);
  const text = (name, ...args) => window.Module.UTF8ToString(call(name, ...args));

  let messageTimer = null;
  function showReplayMessage(message) {
    const box = $('replay-message');
    box.textContent = message;
    box.hidden = false;
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => { box.hidden = true; }, 8000);
  }

  function fileNamePart(value) {
    return String(value || '').toLowerCase().replace(/[^a-z0-9]/g, '') || 'ride';
  }

  let ended = null;
  function saveReplay() {
    const hex = text('motolane_ended_replay');
    if (!ended || hex.length === 0) return;
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; ++i) bytes[i] = parseInt(hex.substr(i * 2, 2), 16);
    const day = new Date().toISOString().slice(0, 10);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = 'motolane-' + fileNamePart(ended.mode) + '-' + fileNamePart(ended.location) + '-' + day + '.mlrp';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The game reads the file's bytes from its own memory; whatever they are,
  // it answers with a sentence when it cannot play them.
  function watchReplay(file) {
    if (!file) return;
    if (document.body.dataset.started !== 'yes') {
      showReplayMessage('Tap to start the game first, then open the replay.');
      return;
    }
    if (file.size > maxReplayBytes) {
      showReplayMessage('This file cannot be watched: it is too large to be a motolane replay.');
      return;
    }
    file.arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      const at = call('malloc', Math.max(1, bytes.length));
      window.Module.HEAPU8.set(bytes, at);
      const problem = text('motolane_film_open', at, bytes.length);
      call('free', at);
      if (problem) {
        showReplayMessage('This file cannot be watched: ' + problem);
      } else {
        $('replay-message').hidden = true;
      }
      followReplays();
    }).catch(() => showReplayMessage('This file could not be read.'));
  }

  function followReplays() {
    let state = {};
    let film = { shown: false };
    try {
      state = JSON.parse(text('motolane_page_state'));
      film = JSON.parse(text('motolane_film_state'));
    } catch (e) {
      return;
    }
    ended = state.ended || null;
    $('film').hidden = !film.shown;
    $('replays').hidden = film.shown || state.records || !(state.menu || ended);
    $('save-replay').hidden = !ended;
    if (film.shown) {
      $('film-pause').textContent = film.ended ? 'ENDED' : (film.paused ? 'PLAY' : 'PAUSE');
      for (const b of document.querySelectorAll('#film [data-speed]')) {
        b.classList.toggle('chosen', Number(b.dataset.speed) === film.speed);
      }
    }
  }
  setInterval(() => { if (document.body.dataset.started === 'yes') followReplays(); }, 250);

  $('save-replay').addEventListener('click', saveReplay);
  $('replay-file').addEventListener('change', (e) => {
    watchReplay(e.target.files[0]);
    e.target.value = '';
  });
  $('film-pause').addEventListener('click', () => { window.Module.ccall('motolane_film_control', 'number', ['string'], ['pause']); followReplays(); });
  for (const b of document.querySelectorAll('#film [data-speed]')) {
    b.addEventListener('click', () => {
      window.Module.ccall('motolane_film_control', 'number', ['string'], [b.dataset.speed]);
      followReplays();
    });
  }
  $('film-close').addEventListener('click', () => { call('motolane_film_close'); followReplays(); $('canvas').focus(); });

  let dragDepth = 0;
  document.addEventListener('dragenter', (e) => { e.preventDefault(); dragDepth++; $('drop').hidden = false; });
  document.addEventListener('dragleave', () => { if (--dragDepth <= 0) { dragDepth = 0; $('drop').hidden = true; } });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    dragDepth = 0;
    $('drop').hidden = true;
    watchReplay(e.dataTransfer && e.dataTransfer.files[0]);
  });

  window.addEventListener('error', (e) => {
    if (e && e.message && /wasm|WebAssembly|motolane/i.test(e.message)) {
      showFatal('The game stopped with an error: ' + e.message);
    }
  });

  // The daily leaderboard is the one of the server that serves the page, when
  // its API answers on this origin (paths, never an address: no link can
  // point the game elsewhere). Without an answer (offline), an earlier
  // visit's kept state counts, so a ride finished offline waits to go.
  function servedByLeaderboard() {
    const keptBefore = () => {
      try {
        return localStorage.getItem('motolane-leaderboard') !== null;
      } catch (e) {
        return false;
      }
    };
    if (navigator.onLine === false) return Promise.resolve(keptBefore());
    // The page's own server says so on its files (a plain web server, which
    // has no API to ask, is not asked); then its API has to answer.
    const plain = { cache: 'no-store', credentials: 'omit', redirect: 'error' };
    const asked = fetch('./', Object.assign({ method: 'HEAD' }, plain))
      // Read to its (empty) end, so no request stays open behind the page.
      .then((site) => site.text().then(() => site.headers.get('X-Motolane-Leaderboard') === '1'))
      .then((here) => (here
        ? fetch('api/health', plain).then((health) => (health.ok
          ? health.json().then((body) => !!body && body.service === 'motolane', () => false)
          : false))
        : false))
      .catch(() => null);
    const late = new Promise((done) => setTimeout(() => done(null), 3000));
    return Promise.race([asked, late]).then((here) => (here === null ? keptBefore() : here));
  }

  setProgress(0.05);
  servedByLeaderboard().then((here) => {
    window.Module.leaderboard = here;
    const script = document.createElement('script');
    script.src = 'motolane.js';
    script.async = true;
    script.onerror = () => showFatal('The game could not be downloaded. Check the connection and reload.');
    document.body.appendChild(script);
  });

  // Plays offline after the first visit, where service workers are allowed.
  const secure = window.location.protocol === 'https:' ||
                 ['localhost', '127.0.0.1', '[::1]'].includes(window.location.hostname);
  if ('serviceWorker' in navigator && secure) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    });
  }
})();
