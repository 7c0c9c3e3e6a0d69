// A ride played in the page, with fingers on its controls and keys, is
// recorded as it goes; its replay, saved as a file, rides again in the native
// game to the page's own state.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { controlCentre, open, pageSession, paths, rulesOf, tapToStart, touches, waitForSummary } from './harness.mjs';

const session = pageSession();

test('a ride played in the page re-rides natively to the same state', async () => {
  const { page } = session.phone;
  await open(page, session.server.url + '?mode=twoway&seed=21');
  await tapToStart(page);
  await waitForSummary(page, (s) => s.frames > 30);
  const gas = await controlCentre(page, 'throttle');
  const fingers = await touches(page);
  await fingers.down([gas]);
  await waitForSummary(page, (s) => s.race.speed > 60);
  await page.keyboard.press('KeyQ');
  const view = await controlCentre(page, 'view');
  await page.touchscreen.tap(view.x, view.y);
  await page.waitForTimeout(500);
  await fingers.up();
  await page.waitForTimeout(300);
  // Both in one turn of the page's loop, so no frame runs between them.
  const [state, hex] = await page.evaluate(() => [
    Module.UTF8ToString(Module._motolane_summary()), Module.UTF8ToString(Module._motolane_replay())]);
  assert.ok(hex.startsWith('4d4c5250'), 'a replay file begins with MLRP');
  const file = join(mkdtempSync(join(tmpdir(), 'motolane-page-replay-')), 'page.mlrp');
  writeFileSync(file, Buffer.from(hex, 'hex'));
  const native = JSON.parse(execFileSync(paths.nativeGame, ['replay', file, '--json']).toString());
  const fromPage = JSON.parse(state);
  assert.ok(fromPage.race.speed > 60);
  assert.deepEqual(rulesOf(native), rulesOf(fromPage));
});
