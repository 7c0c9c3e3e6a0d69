// A ride that ended in the page is saved as a replay file, and a replay file
// opened on the page plays as a film: its time bar moves, it pauses, and it
// ends where the ride ended. A damaged file says so and the game goes on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { controlCentre, open, pageSession, paths, pollFor, rulesOf, summary, tapToStart, touches, waitForSummary } from './harness.mjs';

const session = pageSession();

async function filmState(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._motolane_film_state())));
}

async function pageState(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._motolane_page_state())));
}

async function waitForFilm(page, test, ms = 30000) {
  return pollFor(page, filmState, (s) => test(s) && s, ms,
                 (last) => 'the film never reached the state; last: ' + JSON.stringify(last).slice(0, 400));
}

test('a finished ride saves its replay, which plays on the page as a film of the same ride', async () => {
  const { page } = session.phone;
  await open(page, session.server.url + '?seed=3');
  assert.ok(await page.locator('#save-replay').isHidden(), 'nothing to save before a ride ends');
  await tapToStart(page);
  const ended = await waitForSummary(page, (s) => s.race.ended !== null && s.prefs.lastscore !== undefined, 90000);
  await page.locator('#save-replay').waitFor({ state: 'visible', timeout: 5000 });

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-replay')]);
  const day = new Date().toISOString().slice(0, 10);
  assert.equal(download.suggestedFilename(), `motolane-oneway-city-${day}.mlrp`);
  const file = join(mkdtempSync(join(tmpdir(), 'motolane-film-')), download.suggestedFilename());
  await download.saveAs(file);
  const bytes = readFileSync(file);
  assert.equal(bytes.subarray(0, 4).toString(), 'MLRP');
  // The saved file is the ride's own: the native game re-rides it to the ride's end.
  const native = JSON.parse(execFileSync(paths.nativeGame, ['replay', file, '--json']).toString());
  assert.equal(native.race.score, ended.race.score);
  assert.equal(native.race.ended, 'crash');

  // A key and a finger held as the film opens: their releases go to the film
  // (or nowhere), so the game lets go of them itself.
  const fingers = await touches(page);
  await page.keyboard.down('ArrowUp');
  await fingers.down([{ x: 300, y: 200 }]);
  await page.waitForTimeout(200);
  const holding = await pageState(page);
  assert.equal(holding.keysHeld, 1);
  assert.ok(holding.pointersHeld >= 1, JSON.stringify(holding));
  await page.setInputFiles('#replay-file', file);
  await page.locator('#film').waitFor({ state: 'visible', timeout: 5000 });
  assert.ok(await page.locator('#replays').isHidden(), 'the film shows its own controls only');
  const opened = await pageState(page);
  assert.equal(opened.keysHeld, 0, 'no key stays down under the film');
  assert.equal(opened.pointersHeld, 0, 'no finger stays down under the film');
  await page.keyboard.up('ArrowUp');
  await fingers.up();
  // The film's controls keep to the right edge, clear of the speedometer at the bottom centre.
  const bar = await page.locator('#film').boundingBox();
  const view = page.viewportSize();
  assert.ok(bar.x > view.width * 0.75 && bar.x + bar.width <= view.width, JSON.stringify(bar));
  assert.ok(bar.y + bar.height <= view.height - 12, 'above the time bar: ' + JSON.stringify(bar));
  const early = await waitForFilm(page, (f) => f.shown && f.progress > 0);
  const later = await waitForFilm(page, (f) => f.progress > early.progress + 0.01);
  assert.ok(later.frame > early.frame, 'the time bar moves');
  const liveFrames = (await summary(page)).frames;

  // Paused, the film holds its frame; the page's keys never reach the game.
  await page.click('#film-pause');
  const held = await waitForFilm(page, (f) => f.paused);
  await page.keyboard.press('KeyC');
  await page.waitForTimeout(500);
  assert.equal((await filmState(page)).frame, held.frame);
  assert.equal(await page.locator('#film-pause').textContent(), 'PLAY');
  await page.keyboard.press('Space');
  await waitForFilm(page, (f) => !f.paused);

  await page.click('#film [data-speed="4"]');
  await waitForFilm(page, (f) => f.speed === 4);
  const last = await waitForFilm(page, (f) => f.ended, 60000);
  assert.equal(last.frame, last.frames);
  assert.equal(last.progress, 1);
  assert.deepEqual(rulesOf(last.summary), rulesOf(native), 'the film ends where the ride ended');
  assert.equal((await summary(page)).frames, liveFrames, 'the game holds still under the film');

  await page.click('#film-close');
  await waitForFilm(page, (f) => !f.shown);
  await waitForSummary(page, (s) => s.frames > liveFrames);
  const closed = await pageState(page);
  assert.equal(closed.keysHeld, 0, 'nothing held after CLOSE');
  assert.equal(closed.pointersHeld, 0, 'nothing held after CLOSE');
});

test('a damaged or foreign file gives a message and the game goes on', async () => {
  const { page } = session.phone;
  await open(page, session.server.url + '?seed=5');
  await tapToStart(page);
  await waitForSummary(page, (s) => s.frames > 30);
  const good = Buffer.from(await page.evaluate(() => Module.UTF8ToString(Module._motolane_replay())), 'hex');
  const damaged = Buffer.from(good);
  damaged[damaged.length - 1] ^= 0x5a;
  const dir = mkdtempSync(join(tmpdir(), 'motolane-film-bad-'));
  const cases = [
    ['damaged.mlrp', damaged, /cannot be watched/],
    ['cut.mlrp', good.subarray(0, 12), /cannot be watched/],
    ['photo.mlrp', Buffer.from('\x89PNG\r\n\x1a\n not a replay at all'), /not a motolane replay/i],
  ];
  for (const [name, bytes, message] of cases) {
    const file = join(dir, name);
    writeFileSync(file, bytes);
    await page.setInputFiles('#replay-file', file);
    await page.locator('#replay-message').waitFor({ state: 'visible', timeout: 5000 });
    assert.match(await page.locator('#replay-message').textContent(), message, name);
    assert.equal((await filmState(page)).shown, false, name);
    await page.evaluate(() => { document.getElementById('replay-message').hidden = true; });
  }
  // Dropped on the page, the same: a message, no film.
  await page.evaluate((hex) => {
    const bytes = new Uint8Array(hex.match(/../g).map((h) => parseInt(h, 16)));
    const data = new DataTransfer();
    data.items.add(new File([bytes], 'dropped.mlrp'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, damaged.toString('hex'));
  await page.locator('#replay-message').waitFor({ state: 'visible', timeout: 5000 });
  assert.equal((await filmState(page)).shown, false);
  const frames = (await summary(page)).frames;
  await waitForSummary(page, (s) => s.frames > frames);
});

test("the records screen's WATCH plays the row's kept ride in the page's film", async () => {
  const { page } = session.phone;
  await open(page, session.server.url + '?seed=3');
  await tapToStart(page);
  const ended = await waitForSummary(page, (s) => s.race.ended !== null && s.prefs.lastscore !== undefined, 90000);
  const tap = async (name) => {
    const at = await controlCentre(page, name);
    await page.touchscreen.tap(at.x, at.y);
  };
  const until = async (name) => {
    for (let i = 0; i < 100; ++i) {
      try { return await controlCentre(page, name); } catch (e) { await page.waitForTimeout(100); }
    }
    throw new Error(`no control "${name}" came on screen`);
  };
  // The result panel comes up a moment after the crash.
  await until('menu');
  await tap('menu');
  await until('records');
  await tap('records');
  await until('watch0');
  await tap('watch0');
  const film = await waitForFilm(page, (f) => f.shown);
  assert.ok(film.frames > 0);
  await page.click('#film [data-speed="4"]');
  const last = await waitForFilm(page, (f) => f.ended, 60000);
  // The first row is the best one-way ride in the city this page has kept.
  const book = JSON.parse(await page.evaluate(() => localStorage.getItem('motolane-records')));
  const best = Math.max(...book.rides.filter((r) => r.mode === 'oneway' && r.location === 'city').map((r) => r.score));
  assert.ok(best >= ended.race.score);
  assert.equal(last.summary.race.score, best, "the row's own ride");
  await page.click('#film-close');
  await waitForFilm(page, (f) => !f.shown);
  assert.ok(await controlCentre(page, 'watch0'), 'back on the records screen');
});
