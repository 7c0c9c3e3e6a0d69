// What the page tests share: a static server over the built site, the
// system's Chromium driven by playwright-core, and the game's JS functions.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { delimiter, dirname, extname, join, normalize, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
// Where the tests find the built page and the native game to compare with.
export const paths = {
  repo,
  site: process.env.MOTOLANE_SITE || join(repo, 'build', 'web', 'site'),
  nativeGame: process.env.MOTOLANE_NATIVE || join(repo, 'build', 'release', 'app', 'motolane'),
};

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` on a free loopback port; resolves to { url, close }.
export async function serve(root) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(base)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((done) => server.close(done)) };
}

// The browser: $CHROMIUM if set, else the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = join(dir, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium found: install it or set CHROMIUM to its path');
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      // WebGL 2 on the CPU, as on a machine without a GPU.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      // This machine's network is closed: no background connections.
      '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// A page at a phone's landscape size with touch; console errors collected.
export async function phonePage(browser, { width = 844, height = 390 } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page, errors };
}

// Loads the page and waits until it says "Tap to start".
export async function open(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready=yes]', { timeout: 60000 });
}

export async function tapToStart(page) {
  await page.touchscreen.tap(422, 195);
  await page.waitForSelector('body[data-started=yes]', { timeout: 10000 });
}

export async function summary(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._motolane_summary())));
}

export async function controlCentre(page, name) {
  const rect = JSON.parse(await page.evaluate((n) => Module.UTF8ToString(Module.ccall('motolane_control_rect', 'number', ['string'], [n])), name));
  if (rect.width === undefined) throw new Error(`no control "${name}" on screen`);
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

// Reads the page every 100 ms until `found` gives something, and returns it;
// after `ms` fails with `says` of the last reading.
export async function pollFor(page, read, found, ms, says) {
  const end = Date.now() + ms;
  let last;
  while (Date.now() < end) {
    last = await read(page);
    const answer = found(last);
    if (answer) return answer;
    await page.waitForTimeout(100);
  }
  throw new Error(says(last));
}

// Waits until the summary satisfies the test, or fails after `ms`.
export async function waitForSummary(page, test, ms = 10000) {
  return pollFor(page, summary, (s) => test(s) && s, ms,
                 (last) => 'the game never reached the state; last summary: ' + JSON.stringify(last).slice(0, 800));
}

// Fingers down on the page through the browser's own touch events.
export async function touches(page) {
  const cdp = await page.context().newCDPSession(page);
  return {
    down: (points) => cdp.send('Input.dispatchTouchEvent', {
      type: 'touchStart', touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1 })),
    }),
    up: () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

// How many different colours a PNG shows, decoded by the browser itself.
export async function colourCount(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 16) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

// One served site and one Chromium for a test file, with a phone-sized page
// unless told otherwise; its fields are filled before the first test.
export function pageSession({ withPhone = true } = {}) {
  const session = {};
  before(async () => {
    session.server = await serve(paths.site);
    session.browser = await launch();
    if (withPhone) session.phone = await phonePage(session.browser);
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

// The rules' part of a summary: the ads count their banners by the page's
// own clock, and the lateral steps are watched by the native sim only.
export function rulesOf(summary) {
  const out = structuredClone(summary);
  delete out.ads;
  if (out.traffic) delete out.traffic.maxLateralStep;
  return out;
}
