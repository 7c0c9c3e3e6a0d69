// The page served by `motolane serve`: a daily ride finished offline waits in
// the page's storage, goes once the network is back, is ranked by the
// server's own re-ride, and its world rank shows on the result panel; the
// RECORDS screen's LEADERBOARD lists it with the server's score and WATCH
// plays it. Served by a plain web server, the page builds nothing of it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  controlCentre, launch, open, paths, phonePage, pollFor, serve, summary, tapToStart, waitForSummary,
} from './harness.mjs';

const session = {};
const shots = join(paths.repo, 'build', 'web', 'shots');

// A real server on a free loopback port with a scratch database; resolves
// once it says where it listens.
function startServer(scratch) {
  const server = spawn(paths.nativeGame, [
    'serve', '--listen', '127.0.0.1:0', '--db', join(scratch, 'board.sqlite'), '--site', paths.site,
  ], { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  server.stderr.on('data', (chunk) => { said += chunk; });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const m = /on (http:\/\/127\.0\.0\.1:\d+\/)/.exec(said);
      if (m) resolve({ process: server, url: m[1], log: () => said });
    });
    server.on('exit', (code) => reject(new Error(`motolane serve stopped (${code}): ${said}`)));
  });
}

before(async () => {
  session.scratch = mkdtempSync(join(tmpdir(), 'motolane-board-'));
  session.server = await startServer(session.scratch);
  session.browser = await launch();
  session.phone = await phonePage(session.browser);
});

after(async () => {
  await session.browser?.close();
  session.server?.process.kill('SIGTERM');
  if (session.scratch) rmSync(session.scratch, { recursive: true, force: true });
});

async function shownTexts(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._motolane_shown_texts())));
}

// Waits until a shown text matches, or fails after `ms` with what showed.
async function waitForText(page, pattern, ms = 20000) {
  return pollFor(page, shownTexts, (texts) => texts.find((t) => pattern.test(t.text)), ms,
                 (last = []) => `no text matched ${pattern}; shown: ${JSON.stringify(last.map((t) => t.text)).slice(0, 1200)}`);
}

async function tap(page, control) {
  const at = await controlCentre(page, control);
  await page.touchscreen.tap(at.x, at.y);
}

const today = () => new Date().toISOString().slice(0, 10);

async function api(path) {
  const response = await fetch(new URL(path, session.server.url));
  assert.equal(response.status, 200, path);
  return response.json();
}

test('a daily ride finished offline goes later, and its world rank shows on the result panel', async () => {
  const { page, context, errors } = session.phone;
  await open(page, session.server.url);
  assert.equal(await page.evaluate(() => Module.leaderboard), true, 'the page found its own server\'s API');
  await tapToStart(page);
  await waitForSummary(page, (s) => s.sceneName === 'mainmenu', 15000);
  // The page became a player as it started: its token is kept, never shown.
  await page.waitForFunction(() => (localStorage.getItem('motolane-leaderboard') || '').length > 40);
  const keptToken = await page.evaluate(() => localStorage.getItem('motolane-leaderboard'));
  await context.setOffline(true);
  let offline = true;
  try {
    await tap(page, 'daily');
    // Full throttle into the oncoming lanes: the ride ends at its first crash.
    await waitForSummary(page, (s) => s.sceneName === 'race' && s.frames > 0, 15000);
    await page.keyboard.down('ArrowUp');
    await page.keyboard.down('ArrowLeft');
    await waitForSummary(page, (s) => (s.bike && s.bike.x < -7) || s.race.ended !== null, 15000);
    await page.keyboard.up('ArrowLeft');
    const ended = await waitForSummary(page, (s) => s.race.ended !== null, 60000);
    await page.keyboard.up('ArrowUp');
    assert.ok(ended.daily, 'the DAILY button rode the day\'s ride');
    await waitForText(page, /^WORLD RANK: SENDING\.\.\.$/);
    // The ride's replay waits in the page's storage beside the token.
    const kept = await page.evaluate(() => localStorage.getItem('motolane-leaderboard'));
    assert.ok(kept.length > keptToken.length + 400, 'the replay is kept while offline');
    await page.waitForTimeout(1000);
    assert.equal((await api(`/api/daily/${today()}?top=10`)).top.length, 0, 'nothing reached the server offline');
    await context.setOffline(false);
    offline = false;
    const rank = await waitForText(page, /^WORLD RANK #\d+$/, 40000);
    assert.equal(rank.text, 'WORLD RANK #1');
    assert.equal(rank.name, 'world rank');
    mkdirSync(shots, { recursive: true });
    writeFileSync(join(shots, 'world-rank-844x390.png'), await page.screenshot());
    // The server ranked the score its own re-ride computed: the page's result panel's.
    const board = await api(`/api/daily/${today()}?top=10`);
    assert.equal(board.top.length, 1);
    assert.equal(board.top[0].rank, 1);
    assert.equal(String(board.top[0].score), (await summary(page)).texts.totalscore);
    session.ranked = board.top[0];
  } finally {
    if (offline) await context.setOffline(false);
  }
  // Offline, the page did not even try a request the console would note.
  assert.deepEqual(errors, []);
  assert.doesNotMatch(session.server.log(), /Bearer|token=/, 'no token in the server\'s log');
});

test('RECORDS\' LEADERBOARD lists the ride with the server\'s score, and WATCH plays it', async () => {
  const { page, errors } = session.phone;
  assert.ok(session.ranked, 'the ride of the first test was ranked');
  const replay = await fetch(new URL(`/api/runs/${session.ranked.run}/replay`, session.server.url));
  assert.equal(replay.status, 200);
  // A fresh load: the kept token and the board come from the server again.
  await open(page, session.server.url);
  await tapToStart(page);
  await waitForSummary(page, (s) => s.sceneName === 'mainmenu', 15000);
  await tap(page, 'records');
  await page.waitForTimeout(600);
  await tap(page, 'recordsboard');
  await waitForText(page, new RegExp(`^WORLD LEADERBOARD ${today()}$`));
  const texts = (await shownTexts(page)).map((t) => t.text);
  const score = String(session.ranked.score);
  const name = session.ranked.name || `RIDER ${session.ranked.player}`;
  const at = texts.indexOf(score);
  assert.ok(at > 0, `the board shows the score ${score}: ${JSON.stringify(texts)}`);
  assert.deepEqual(texts.slice(at - 2, at + 1), ['1', name, score], 'rank, rider and score in one row');
  await tap(page, 'watch0');
  const film = await page.waitForFunction(() => {
    const state = JSON.parse(Module.UTF8ToString(Module._motolane_film_state()));
    return state.shown && state.frames > 0 ? state : null;
  }, null, { timeout: 15000 });
  assert.ok((await film.jsonValue()).frames > 0, 'the ranked ride plays in the page\'s film');
  await page.evaluate(() => Module._motolane_film_close());
  assert.deepEqual(errors, []);
});

test('served by a plain web server, the page builds nothing of the leaderboard', async () => {
  const plain = await serve(paths.site);
  const { context, page, errors } = await phonePage(session.browser);
  try {
    await open(page, plain.url);
    assert.equal(await page.evaluate(() => Module.leaderboard), false);
    await tapToStart(page);
    await waitForSummary(page, (s) => s.sceneName === 'mainmenu', 15000);
    await tap(page, 'records');
    await page.waitForTimeout(600);
    assert.ok(!(await shownTexts(page)).some((t) => t.text === 'LEADERBOARD'), 'no LEADERBOARD tab');
    assert.equal(await page.evaluate(() => localStorage.getItem('motolane-leaderboard')), null);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await plain.close();
  }
});
