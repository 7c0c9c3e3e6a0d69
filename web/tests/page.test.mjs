// The browser game in Chromium at a phone's landscape size: it loads without
// errors, draws the ride, answers touch, tilt and keys, keeps the currency in
// localStorage, plays offline once visited, and its headless ride gives the
// native sim's JSON.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  colourCount, controlCentre, open, pageSession, paths, phonePage, summary, tapToStart, touches, waitForSummary,
} from './harness.mjs';

const shots = join(paths.repo, 'build', 'web', 'shots');

const session = pageSession();

test('the page loads with no console errors and starts on the first tap', async () => {
  const { page, errors } = session.phone;
  // A free ride: no crash ends it while the controls are tried.
  await open(page, session.server.url + '?mode=freeride&seed=3');
  assert.equal(await page.isVisible('#tap'), true, '"Tap to start" shows once loaded');
  const before = await summary(page);
  await tapToStart(page);
  await page.waitForSelector('#cover', { state: 'hidden' });
  // The tap only started the game: no control took it.
  assert.equal(before.race.speed, 40);
  await waitForSummary(page, (s) => s.frames > 30);
  assert.deepEqual(errors, []);
});

test('the splash leads to the menu, which taps through the garage to a ride', async () => {
  const { page, errors } = session.phone;
  await open(page, session.server.url);
  await tapToStart(page);
  await waitForSummary(page, (s) => s.sceneName === 'mainmenu', 15000);
  // Each tap shows the loading cover for a moment, as a player sees it.
  for (const control of ['garage', 'mode', 'single', 'grass']) {
    const at = await controlCentre(page, control);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(1400);
  }
  const ride = await waitForSummary(page, (s) => s.sceneName === 'race' && s.frames > 0, 15000);
  assert.equal(ride.race.ended, null);
  assert.deepEqual(errors, []);
  // Back to the free ride the other tests use.
  await open(page, session.server.url + '?mode=freeride&seed=3');
  await tapToStart(page);
});

test('a picture of the ride shows the road, the bike and the HUD', async () => {
  const { page } = session.phone;
  await page.waitForTimeout(1000);
  const png = await page.screenshot();
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, 'ride-844x390.png'), png);
  assert.ok((await colourCount(page, png)) > 200, 'a drawn scene, not one colour');
  const s = await summary(page);
  assert.match(s.texts.SpeedText, /^\d+(\.\d+)?KM$/);
  for (const control of ['throttle', 'brake', 'horn']) {
    const at = await controlCentre(page, control);
    assert.ok(at.x > 0 && at.x < 844 && at.y > 0 && at.y < 390, `${control} is on screen`);
  }
});

test('a finger held on GAS raises the speed, with the horn held by another', async () => {
  const { page } = session.phone;
  const gas = await controlCentre(page, 'throttle');
  const horn = await controlCentre(page, 'horn');
  const start = (await summary(page)).race.speed;
  const fingers = await touches(page);
  await fingers.down([gas, horn]);
  const faster = await waitForSummary(page, (s) => s.race.speed > start + 5);
  await fingers.up();
  assert.ok(faster.race.speed > start);
  // Let go, it stops rising.
  await page.waitForTimeout(300);
  const released = (await summary(page)).race.speed;
  await page.waitForTimeout(700);
  assert.ok((await summary(page)).race.speed <= released + 0.001);
});

// Sends the sensor's reading every 50 ms until the bike's x passes the test.
async function tiltUntil(page, ax, test, ms = 5000) {
  const end = Date.now() + ms;
  let x;
  do {
    await page.evaluate((value) => {
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: { x: value, y: 0, z: 8 }, acceleration: { x: 0, y: 0, z: 0 },
        rotationRate: { alpha: 0, beta: 0, gamma: 0 }, interval: 16,
      }));
    }, ax);
    await page.waitForTimeout(50);
    x = (await summary(page)).bike.x;
  } while (!test(x) && Date.now() < end);
  return x;
}

test('the motion sensor tilts the bike one way and the other', async () => {
  const { page } = session.phone;
  const x0 = (await summary(page)).bike.x;
  // Right edge down: the reaction to gravity points left along the screen.
  const x1 = await tiltUntil(page, -6, (x) => x > x0 + 1);
  assert.ok(x1 > x0 + 1, `tilted right, the bike goes right (${x0} -> ${x1})`);
  const x2 = await tiltUntil(page, 6, (x) => x < x1 - 1);
  assert.ok(x2 < x1 - 1, `tilted left, it comes back left (${x1} -> ${x2})`);
  await tiltUntil(page, 0, () => true);
});

test('the keyboard rides too: Up raises the speed', async () => {
  const { page } = session.phone;
  const start = (await summary(page)).race.speed;
  await page.keyboard.down('ArrowUp');
  const faster = await waitForSummary(page, (s) => s.race.speed > start + 5);
  await page.keyboard.up('ArrowUp');
  assert.ok(faster.race.speed > start);
});

// What the browser does when the tab goes to the background and comes back.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden tab stops the ride, which comes back paused', async () => {
  const { page } = session.phone;
  await setHidden(page, true);
  const stopped = (await summary(page)).frames;
  await page.waitForTimeout(500);
  assert.equal((await summary(page)).frames, stopped, 'no frame runs while hidden');
  await setHidden(page, false);
  await waitForSummary(page, (s) => s.frames > stopped);
  const resume = await controlCentre(page, 'resume');
  assert.equal((await summary(page)).timeScale, 0, 'the pause panel holds the ride');
  await page.touchscreen.tap(resume.x, resume.y);
  await waitForSummary(page, (s) => s.timeScale > 0);
});

test('the currency a ride earns survives a reload', async () => {
  const { page } = session.phone;
  // A one-way ride ends at its first crash and banks its score.
  await open(page, session.server.url + '?seed=3');
  await tapToStart(page);
  const ended = await waitForSummary(page, (s) => s.race.ended !== null && s.prefs.lastscore !== undefined, 90000);
  const currency = ended.prefs.lastscore;
  assert.ok(currency > 0);
  assert.equal(await page.evaluate(() => localStorage.getItem('motolane:lastscore')), 'i:' + currency);
  // The ride's record went into storage beside the preferences, with the coins it paid.
  const records = async () => JSON.parse(await page.evaluate(() => localStorage.getItem('motolane-records')));
  const first = await records();
  assert.equal(first.rides.length, 1);
  assert.equal(first.rides[0].mode, 'oneway');
  assert.equal(first.rides[0].score, currency);
  assert.ok(first.rides[0].replay.startsWith('4d4c5250'), 'the ride keeps its replay, for its ghost');
  await open(page, session.server.url + '?seed=4');
  assert.equal((await summary(page)).prefs.lastscore, currency);
  // A second ride adds to the records read back at the start, not over them.
  await tapToStart(page);
  await waitForSummary(page, (s) => s.race.ended !== null && s.prefs.lastscore > currency, 90000);
  assert.equal((await records()).rides.length, 2);
});

test('a returning visit reads the font atlas the first one baked, and draws', async () => {
  // A browser of its own: nothing kept from the other tests.
  const { context, page, errors } = await phonePage(session.browser);
  try {
    await open(page, session.server.url + '?mode=freeride&seed=6');
    assert.equal(await page.evaluate(() => document.body.dataset.fontAtlas), 'baked');
    await waitForSummary(page, (s) => s.frames > 2);
    // The atlas is written back after the first frame; the next visits read it once it is there.
    let atlas = 'baked';
    for (let visit = 0; visit < 20 && atlas === 'baked'; ++visit) {
      await page.waitForTimeout(250);
      await open(page, session.server.url + '?mode=freeride&seed=6');
      atlas = await page.evaluate(() => document.body.dataset.fontAtlas);
    }
    assert.equal(atlas, 'kept');
    await tapToStart(page);
    await waitForSummary(page, (s) => s.frames > 10);
    const shown = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._motolane_smallest_text())));
    assert.ok(shown.height > 0, 'text shows with the kept atlas: ' + JSON.stringify(shown));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('once visited, the page plays offline', async () => {
  const { page, context, errors } = session.phone;
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await context.setOffline(true);
  try {
    await open(page, session.server.url + '?mode=freeride&seed=5');
    await tapToStart(page);
    await waitForSummary(page, (s) => s.frames > 10);
  } finally {
    await context.setOffline(false);
  }
  // The page asks its server whether it keeps a leaderboard; offline the
  // browser notes that request's failure, which is no fault of the page.
  const offlineNotes = errors.filter((e) => /ERR_INTERNET_DISCONNECTED/.test(e));
  assert.ok(offlineNotes.length <= 1, JSON.stringify(errors));
  errors.splice(0, errors.length, ...errors.filter((e) => !offlineNotes.includes(e)));
});

test('the page\'s headless ride gives the same JSON as motolane sim', async () => {
  const { page, errors } = session.phone;
  const flags = '--seconds 30 --seed 11 --mode twoway --location snow --density 37.5';
  const fromPage = await page.evaluate((f) => Module.UTF8ToString(Module.ccall('motolane_sim', 'number', ['string'], [f])), flags);
  const prefs = join(mkdtempSync(join(tmpdir(), 'motolane-web-')), 'prefs.db');
  const native = execFileSync(paths.nativeGame, ['sim', ...flags.split(' '), '--json', '--prefs', prefs]).toString().trim();
  assert.equal(fromPage, native);
  const bad = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module.ccall('motolane_sim', 'number', ['string'], ['--seconds nope']))));
  assert.match(bad.error, /--seconds/);
  assert.deepEqual(errors, []);
});

// The stored items of the game's own prefix, as the page's storage holds them.
async function storedProgress(page) {
  return page.evaluate(() => {
    const out = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith('motolane')) out[key] = localStorage.getItem(key);
    }
    return out;
  });
}

// Clears the origin's storage and stores these items before the next load.
async function storeBeforeLoad(page, items) {
  await open(page, session.server.url + '?mode=freeride&seed=3');
  await page.evaluate((all) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(all)) localStorage.setItem(key, value);
  }, items);
}

test('an address cannot write saved progress: only the ride choice passes', async () => {
  const { page, errors } = session.phone;
  const hostile = [
    '?pref=lastscore%3D0',
    '?pref=lastscore%3D2000000000&pref=Car8%3D1',
    '?scene=mainmenu&pref=promoAddress2%3Dhttps://evil.example/login',
    '?mode=--pref&location=lastscore%3D0',
    '?bike=--pref%20lastscore%3D0&prefs=/tmp/elsewhere.db&log=/tmp/x.log',
  ];
  for (const query of hostile) {
    await storeBeforeLoad(page, { 'motolane:lastscore': 'i:5000', 'motolane:promoAddress2': 's:https://example.org/' });
    await open(page, session.server.url + query);
    await tapToStart(page);
    const started = await waitForSummary(page, (s) => s.frames > 5, 15000);
    assert.equal(started.prefs.lastscore, 5000, query);
    const stored = await storedProgress(page);
    assert.equal(stored['motolane:lastscore'], 'i:5000', query);
    assert.equal(stored['motolane:promoAddress2'], 's:https://example.org/', query);
    assert.equal(stored['motolane:Car8'], undefined, query);
  }
  assert.deepEqual(errors, []);
});

test('stored values with NUL or a lone surrogate read whole, and what cannot be read is kept aside', async () => {
  const { page, errors } = session.phone;
  await storeBeforeLoad(page, {
    'motolane:a': 's:before\u0000after',
    'motolane:b': 's:x\uD800',
    'motolane:c\uDC00': 's:lone key',
    'motolane:carno': '3',
    'motolane:lastscore': 'i:5000',
    'motolane:mode': 's:snow',
  });
  await open(page, session.server.url + '?mode=freeride&seed=3');
  const s = await summary(page);
  assert.equal(s.prefs.a, 'before\u0000after');
  assert.match(s.prefs.b, /^x\uFFFD+$/, 'the summary shows the lone surrogate as U+FFFD; the store holds it');
  assert.equal(s.prefs.lastscore, 5000);
  await tapToStart(page);
  await waitForSummary(page, (x) => x.frames > 5);
  const stored = await storedProgress(page);
  // The start writes "carno": the untagged value it found is copied first.
  assert.equal(stored['motolane:carno'], 'i:0');
  assert.equal(stored['motolane:kept:carno'], '3');
  assert.equal(stored['motolane:a'], 's:before\u0000after');
  assert.equal(stored['motolane:b'], 's:x\uD800');
  assert.equal(stored['motolane:c\uDC00'], 's:lone key');
  assert.equal(stored['motolane:lastscore'], 'i:5000');
  assert.deepEqual(errors, []);
});

test('a purchase noted but not finished when the tab closed is finished at the next start', async () => {
  const { page } = session.phone;
  await storeBeforeLoad(page, {
    'motolane:lastscore': 'i:9000',
    'motolane:~purchase': 'motolane:Car2\ni:1\nmotolane:lastscore\ni:4000\n',
  });
  await open(page, session.server.url + '?mode=freeride&seed=3');
  const s = await summary(page);
  assert.equal(s.prefs.lastscore, 4000);
  assert.equal(s.prefs.Car2, 1);
  const stored = await storedProgress(page);
  assert.equal(stored['motolane:~purchase'], undefined);
  assert.equal(stored['motolane:Car2'], 'i:1');
});

// Two tabs of the page at the locations, with coins for one of their two
// purchases, tap at the same moment while the purchases' lock is held
// elsewhere: neither buys while it waits, and once it goes they buy one after
// the other, so exactly one location is unlocked and paid, never both. A
// browser without Web Locks takes turns through a lease in storage instead.
const leaseKey = 'lease~motolane:purchase';
async function twoTabsBuyingAtOnce({ webLocks }) {
  const { context, errors } = session.phone;
  const tabs = webLocks ? [session.phone.page, await context.newPage()] : [await context.newPage(), await context.newPage()];
  const [page, other] = tabs;
  const own = webLocks ? [other] : tabs;
  for (const tab of own) tab.on('pageerror', (error) => errors.push(error.message));
  if (!webLocks) for (const tab of tabs) await tab.addInitScript(() => delete Navigator.prototype.locks);
  const menu = session.server.url + '?scene=mainmenu&seed=3';
  // A panel comes in behind the loading cover, which takes a tap made too
  // soon: a control is tapped again until the next one shows.
  const tapUntilShown = async (tab, control, next) => {
    for (let attempt = 0; attempt < 4; ++attempt) {
      const at = await controlCentre(tab, control).catch(() => null);
      if (at !== null) await tab.touchscreen.tap(at.x, at.y);
      for (const end = Date.now() + 3000; Date.now() < end; await tab.waitForTimeout(200)) {
        const shown = await controlCentre(tab, next).catch(() => null);
        if (shown === null) continue;
        await tab.waitForTimeout(1400);
        return shown;
      }
    }
    throw new Error(`tapping "${control}" never showed "${next}"`);
  };
  const toLocations = async (tab, lock) => {
    await tab.bringToFront();
    await tapToStart(tab);
    await waitForSummary(tab, (s) => s.sceneName === 'mainmenu', 15000);
    await tapUntilShown(tab, 'garage', 'mode');
    await tapUntilShown(tab, 'mode', 'single');
    return tapUntilShown(tab, 'single', lock);
  };
  try {
    await storeBeforeLoad(page, { 'motolane:lastscore': 'i:16000' });
    await Promise.all([open(page, menu), open(other, menu)]);
    const desert = await toLocations(page, 'des');
    const snow = await toLocations(other, 'sno');
    if (webLocks) {
      await other.evaluate(() => new Promise((held) => {
        navigator.locks.request('motolane:purchase', () => new Promise((release) => {
          window.releaseTestLock = release;
          held();
        }));
      }));
    } else {
      assert.equal(await page.evaluate(() => typeof navigator.locks), 'undefined');
      await other.evaluate((key) => {
        localStorage.setItem(key, JSON.stringify({ owner: 'another tab', until: Date.now() + 10000 }));
        window.releaseTestLock = () => localStorage.removeItem(key);
      }, leaseKey);
    }
    await Promise.all([page.touchscreen.tap(desert.x, desert.y), other.touchscreen.tap(snow.x, snow.y)]);
    await page.waitForTimeout(600);
    const waiting = await storedProgress(page);
    assert.equal(waiting['motolane:lastscore'], 'i:16000', 'nothing is bought while the lock is held');
    assert.equal(waiting['motolane:loc1'], undefined);
    assert.equal(waiting['motolane:loc2'], undefined);
    await other.evaluate(() => window.releaseTestLock());
    await page.waitForTimeout(800);
    const stored = await storedProgress(page);
    const desertBought = stored['motolane:loc1'] === 'i:1';
    const snowBought = stored['motolane:loc2'] === 'i:1';
    assert.ok(desertBought !== snowBought, `exactly one bought: ${JSON.stringify(stored)}`);
    assert.equal(stored['motolane:lastscore'], desertBought ? 'i:8500' : 'i:1000');
    assert.equal(stored['motolane:~purchase'], undefined);
    // Each tab's own copy ends with the coins left: the later tab read them again under the lock.
    const left = desertBought ? 8500 : 1000;
    assert.equal((await summary(page)).prefs.lastscore, left);
    assert.equal((await summary(other)).prefs.lastscore, left);
    // Each tab's menu shows what the storage holds for its own purchase.
    assert.equal((await summary(page)).prefs.loc1 === 1, desertBought);
    assert.equal((await summary(other)).prefs.loc2 === 1, snowBought);
    if (!webLocks) assert.equal(await page.evaluate((key) => localStorage.getItem(key), leaseKey), null, 'the lease is given back');
  } finally {
    for (const tab of tabs) if (tab !== session.phone.page) await tab.close();
  }
  assert.deepEqual(errors, []);
}

test('two tabs buying at once with tight coins take turns: one purchase, paid once', () =>
  twoTabsBuyingAtOnce({ webLocks: true }));

test('without Web Locks two tabs buying at once take turns through a lease in storage: one purchase, paid once', () =>
  twoTabsBuyingAtOnce({ webLocks: false }));


test('with storage full of other items the player still has their coins, and the notice says storage is full', async () => {
  const { page, errors } = session.phone;
  await storeBeforeLoad(page, { 'motolane:lastscore': 'i:5000', 'motolane:Car3': 'i:1' });
  await page.evaluate(() => {
    // Fills the origin's quota with another site's kind of items, down to the last few bytes.
    for (let size = 1 << 20, n = 0; size >= 1; size = Math.floor(size / 2)) {
      try {
        for (;;) localStorage.setItem('other:' + n++, 'x'.repeat(size));
      } catch (e) {
      }
    }
  });
  try {
    await open(page, session.server.url + '?mode=freeride&seed=3');
    const s = await summary(page);
    assert.equal(s.prefs.lastscore, 5000);
    assert.equal(s.prefs.Car3, 1);
    await page.waitForSelector('#notice:not([hidden])');
    assert.match(await page.textContent('#notice'), /storage is full/);
    assert.doesNotMatch(await page.textContent('#notice'), /no storage/);
  } finally {
    await page.evaluate(() => localStorage.clear());
  }
  assert.deepEqual(errors, []);
});
