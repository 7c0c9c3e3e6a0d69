// Made for the phone, in Chromium at 844x390 with touch: steering by touch
// without any motion sensor, CALIBRATE with one, every control a thumb's
// size, every text legible (the records screen too), and the settings kept
// over a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  controlCentre, open, pageSession, phonePage, summary, tapToStart, touches, waitForSummary,
} from './harness.mjs';

const session = pageSession({ withPhone: false });

async function controlRect(page, name) {
  return JSON.parse(await page.evaluate(
    (n) => Module.UTF8ToString(Module.ccall('motolane_control_rect', 'number', ['string'], [n])), name));
}

async function smallestText(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._motolane_smallest_text())));
}

async function tap(page, control) {
  const at = await controlCentre(page, control);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(250);
}

// Every named control that shows is at least 44x44 CSS pixels; returns how many showed.
async function assertThumbSized(page, names, screen) {
  let shown = 0;
  for (const name of names) {
    const r = await controlRect(page, name);
    if (r.width === undefined) continue;
    assert.ok(r.width >= 44 && r.height >= 44, `${name} on the ${screen} is ${r.width}x${r.height} CSS px`);
    shown += 1;
  }
  return shown;
}

// No two of the named controls overlap.
async function assertApart(page, names, screen) {
  const rects = [];
  for (const name of names) rects.push([name, await controlRect(page, name)]);
  for (let i = 0; i < rects.length; ++i) {
    for (let j = i + 1; j < rects.length; ++j) {
      const [a, ra] = rects[i];
      const [b, rb] = rects[j];
      const apart = ra.x + ra.width <= rb.x + 0.5 || rb.x + rb.width <= ra.x + 0.5 ||
        ra.y + ra.height <= rb.y + 0.5 || rb.y + rb.height <= ra.y + 0.5;
      assert.ok(apart, `${a} ${JSON.stringify(ra)} and ${b} ${JSON.stringify(rb)} overlap on the ${screen}`);
    }
  }
}

async function assertLegible(page, screen) {
  const smallest = await smallestText(page);
  assert.ok(smallest.height >= 12, `the smallest text on the ${screen}, ${JSON.stringify(smallest)}, is 12 CSS px or more`);
}

// The device's reading of a hold turned `degrees` with its right edge down, as the browser sends it.
function hold(page, degrees) {
  const g = 9.80665;
  const rad = (degrees * Math.PI) / 180;
  return page.evaluate(([x, z]) => {
    window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x, y: 0, z }, acceleration: { x: 0, y: 0, z: 0 },
      rotationRate: { alpha: 0, beta: 0, gamma: 0 }, interval: 16,
    }));
  }, [-g * Math.sin(rad), g * Math.cos(rad)]);
}

async function openControls(page) {
  await waitForSummary(page, (s) => s.sceneName === 'mainmenu', 15000);
  await tap(page, 'setting');
  await tap(page, 'controls');
}

test('without a motion sensor, a player picks touch steering and steers to both edges by touch on GAS', async () => {
  const { context, page, errors } = await phonePage(session.browser);
  await open(page, session.server.url);
  await tapToStart(page);
  await openControls(page);
  const menuControls = ['steertilt', 'steertouch', 'calibrate', 'lefthandedon', 'lefthandedoff', 'hapticson',
    'hapticsoff', 'graphicsauto', 'graphicslow', 'graphicshigh', 'controlsdone'];
  assert.equal(await assertThumbSized(page, menuControls, 'controls dialog'), menuControls.length);
  await assertLegible(page, 'controls dialog');
  await tap(page, 'steertouch');
  await tap(page, 'controlsdone');
  await assertThumbSized(page, ['soundon', 'soundoff', 'musicon', 'musicoff', 'rate', 'more', 'controls', 'setback'],
    'settings panel');
  await assertLegible(page, 'settings panel');
  await tap(page, 'setback');
  await tap(page, 'garage');
  await page.waitForTimeout(1200);
  await assertLegible(page, 'garage');

  // A new start of the page: the choice is still there, and the ride has its steering pad.
  await open(page, session.server.url + '?mode=freeride&seed=3');
  await tapToStart(page);
  await waitForSummary(page, (s) => s.sceneName === 'race' && s.frames > 60, 15000);
  const rideControls = ['throttle', 'brake', 'horn', 'view', 'pause', 'steerleft', 'steerright', 'brakehint', 'smashinfo'];
  assert.ok(await assertThumbSized(page, rideControls, 'ride') >= 8);
  await assertLegible(page, 'ride');
  const gas = await controlCentre(page, 'throttle');
  const left = await controlCentre(page, 'steerleft');
  const right = await controlCentre(page, 'steerright');
  const fingers = await touches(page);
  await fingers.down([gas, left]);
  const atLeft = await waitForSummary(page, (s) => s.bike.x < -4);
  await fingers.up();
  await fingers.down([gas, right]);
  const atRight = await waitForSummary(page, (s) => s.bike.x > 4);
  await fingers.up();
  assert.ok(atRight.race.speed > 40, `GAS was held all along (${atRight.race.speed})`);
  assert.ok(atLeft.bike.x < -4 && atRight.bike.x > 4);
  assert.equal(atRight.prefs.steering, 'touch');
  assert.deepEqual(errors, []);
  await context.close();
});

test('with a motion sensor, CALIBRATE at a 20-degree hold makes that hold ride straight', async () => {
  const { context, page, errors } = await phonePage(session.browser);
  await open(page, session.server.url);
  const sensor = setInterval(() => hold(page, 20).catch(() => {}), 40);
  try {
    await tapToStart(page);
    await openControls(page);
    await tap(page, 'steertilt');
    await page.waitForTimeout(300);
    await tap(page, 'calibrate');
    const level = (await summary(page)).prefs.tiltlevel;
    assert.ok(Math.abs(level - 342) <= 3, `the 20-degree hold is stored as level (${level})`);
    await open(page, session.server.url + '?mode=freeride&seed=3');
    await tapToStart(page);
    const start = await waitForSummary(page, (s) => s.sceneName === 'race' && s.frames > 60, 15000);
    await page.waitForTimeout(3000);
    const later = await summary(page);
    assert.ok(Math.abs(later.bike.x - start.bike.x) < 0.5,
      `held at 20 degrees the bike rides straight (${start.bike.x} -> ${later.bike.x})`);
  } finally {
    clearInterval(sensor);
  }
  // Held further over, it steers from the calibrated level.
  const before = (await summary(page)).bike.x;
  const end = Date.now() + 5000;
  let x = before;
  while (x < before + 1 && Date.now() < end) {
    await hold(page, 45);
    await page.waitForTimeout(50);
    x = (await summary(page)).bike.x;
  }
  assert.ok(x > before + 1, `a harder hold steers right (${before} -> ${x})`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the ride at density 100 with its hints up keeps the road ahead of the bike clear, at three sizes', async () => {
  const docs = process.env.MOTOLANE_DOCS_PICTURES;
  for (const [width, height] of [[844, 390], [1280, 720], [1920, 1080]]) {
    const { context, page, errors } = await phonePage(session.browser, { width, height });
    await open(page, session.server.url + '?mode=oneway&density=100&seed=5');
    await page.touchscreen.tap(width / 2, height / 2);
    await page.waitForSelector('body[data-started=yes]', { timeout: 10000 });
    await waitForSummary(page, (s) => s.sceneName === 'race' && s.frames > 30, 15000);
    // The chip opens its card; the brake hint is up from the start.
    await tap(page, 'smashinfo');
    await page.waitForTimeout(1500);
    const road = { x0: width / 3, x1: (width * 2) / 3, y0: height * 0.2, y1: height * 0.85 };
    for (const name of ['brake hint', 'heavy traffic notice', 'heavy traffic info']) {
      const r = await controlRect(page, name);
      assert.ok(r.width !== undefined, `${name} shows at ${width}x${height}`);
      const apart = r.x + r.width <= road.x0 || r.x >= road.x1 || r.y + r.height <= road.y0 || r.y >= road.y1;
      assert.ok(apart, `${name} at ${JSON.stringify(r)} stays off the road ahead at ${width}x${height}`);
    }
    if (docs) await page.screenshot({ path: join(docs, `hints-web-${width}x${height}.png`) });
    assert.deepEqual(errors, []);
    await context.close();
  }
});

// Seven kept one-way rides in the city and two days of the daily ride, as the
// page's storage keeps them, so every part of the records screen shows.
function keptRecords(today) {
  const rides = [];
  for (let i = 0; i < 7; ++i) {
    rides.push({
      order: i + 1, mode: 'oneway', location: 'city', score: 1000 + 37 * i, distance: 12345 + i, closeCalls: 88,
      over100: 144, day: today, daily: i < 2, replay: i === 6 ? '4d4c5250' : '', replayFrom: 0,
    });
  }
  return JSON.stringify({ format: 1, rides, days: { [today]: { attempts: 2, best: 2 } } });
}

test('the records screen on a phone: choosers, pages of five rows, every control a thumb and every text legible', async () => {
  const { context, page, errors } = await phonePage(session.browser);
  const today = new Date().toISOString().slice(0, 10);
  await context.addInitScript((book) => {
    if (!localStorage.getItem('motolane-records')) localStorage.setItem('motolane-records', book);
  }, keptRecords(today));
  await open(page, session.server.url);
  await tapToStart(page);
  await waitForSummary(page, (s) => s.sceneName === 'mainmenu', 15000);
  await tap(page, 'records');
  const shown = await waitForSummary(page, (s) => s.menu?.records?.shown === true);
  assert.equal(shown.menu.records.rows.length, 5, 'a page holds five rows');
  assert.equal(shown.menu.records.rows[0].watch, true, 'the kept ride with a replay can be watched');
  const bars = ['recordsmode', 'recordsplace', 'recordsdays', 'recordsback', 'recordsprev', 'recordsnext', 'ghost', 'watch0'];
  assert.equal(await assertThumbSized(page, bars, 'records screen'), bars.length);
  await assertLegible(page, 'records screen');
  await assertApart(page, bars, 'records screen');
  // The page's own replay bar keeps off the screen's top bar.
  await page.waitForTimeout(300);
  assert.ok(await page.locator('#replays').isHidden(), 'the replay bar hides on the records screen');
  if (process.env.MOTOLANE_SCREENSHOTS) {
    await page.screenshot({ path: join(process.env.MOTOLANE_SCREENSHOTS, 'records-web-844x390.png') });
  }

  await tap(page, 'recordsmode');
  const modes = ['recmode_oneway', 'recmode_twoway', 'recmode_timetrial', 'recmode_police'];
  assert.equal(await assertThumbSized(page, modes, 'mode chooser'), modes.length);
  await assertApart(page, modes, 'mode chooser');
  await assertLegible(page, 'mode chooser');
  await tap(page, 'recmode_oneway');
  await tap(page, 'recordsplace');
  const places = ['recloc_city', 'recloc_desert', 'recloc_snow', 'recloc_autumn', 'recloc_rain'];
  assert.equal(await assertThumbSized(page, places, 'location chooser'), places.length);
  await tap(page, 'recloc_city');
  await tap(page, 'recordsnext');
  const second = (await summary(page)).menu.records;
  assert.deepEqual(second.rows.map((r) => r.cells[0]), ['6', '7', '8', '9', '10'], 'the second page of the ten');
  assert.equal(second.rows[2].cells[1], '-');
  await tap(page, 'recordsdays');
  const days = (await summary(page)).menu.records;
  assert.equal(days.rows[0].cells[0], today);
  assert.equal(days.rows[0].cells[3], '2');
  await assertLegible(page, '30 days');
  await tap(page, 'recordsback');
  assert.equal((await summary(page)).menu.records.shown, false);
  assert.deepEqual(errors, []);
  await context.close();
});
