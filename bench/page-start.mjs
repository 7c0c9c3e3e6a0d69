// The page's size and start: every file of the built site gzipped (as a
// server would send it), and the time from navigation to the game's first
// frame in headless Chromium, on a first load and on warm loads (the same
// browser again: its caches hold the page and the compiled module).
//   node bench/page-start.mjs build/web/site
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, open, serve } from '../web/tests/harness.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/page-start.mjs SITE_DIR');
  process.exit(2);
}

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

let raw = 0;
let gzipped = 0;
for (const file of files(site)) {
  const bytes = readFileSync(file);
  raw += bytes.length;
  gzipped += gzipSync(bytes, { level: 9 }).length;
}
const kb = (n) => `${Math.round(n / 1024)} KB`;
console.log(`the whole page: ${kb(raw)} raw, ${kb(gzipped)} gzipped (target <= 600 KB gzipped)`);

// Milliseconds from navigation start to the end of the first frame the game
// drew (its first animation frame callback that counted a frame returns).
function watchFirstFrame() {
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    if (window.motolaneFirstFrameDone === undefined && window.Module && window.Module._motolane_frame_times) {
      const times = JSON.parse(window.Module.UTF8ToString(window.Module._motolane_frame_times()));
      if (times.frames > 0) window.motolaneFirstFrameDone = performance.now();
    }
  });
}

async function firstFrame(page, url) {
  await open(page, url);
  await page.waitForFunction(() => window.motolaneFirstFrameDone !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.motolaneFirstFrameDone);
}

const server = await serve(site);
const browser = await launch();
try {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true });
  const page = await context.newPage();
  await page.addInitScript(watchFirstFrame);
  const first = await firstFrame(page, server.url);
  const warm = [];
  for (let i = 0; i < 7; ++i) warm.push(await firstFrame(page, server.url));
  warm.sort((a, b) => a - b);
  if (process.env.MOTOLANE_BENCH_VERBOSE) console.log(warm.map(Math.round).join(" "));
  console.log(`first frame after navigation: first load ${Math.round(first)} ms; warm loads median ` +
              `${Math.round(warm[3])} ms (${Math.round(warm[0])} to ${Math.round(warm[6])}) (target <= 300 ms warm)`);
} finally {
  await browser.close();
  await server.close();
}
