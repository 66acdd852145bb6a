// The browser build played in Debian's headless Chromium (WebGL through SwiftShader), as a phone
// would: touches on a 540x960 page, turned to landscape and hidden once. Needs build-web/
// (scripts/web.sh); scripts/test.sh runs it. One page for the whole run: a second tab would hide
// the game's own, which pauses it and lets go of a held finger.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile, stat, writeFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = fileURLToPath(new URL('.', import.meta.url));
const site = resolve(here, '../../build-web');
const served = ['index.html', 'index.js', 'index.wasm', 'index.data'];
const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const chestnut = [0.55, 0.32, 0.18];   // the player's own coat (content/look/Palette.cpp)

const portrait = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const landscape = { ...portrait, width: 960, height: 540 };

let server, browser, page, origin;
const problems = [];   // console errors and page errors, all through the run
const figures = {};
let raceShot;          // the PNG taken a few seconds into the race

function serve() {
  return new Promise((done) => {
    const s = createServer(async (request, response) => {
      const name = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
      if (!served.includes(name)) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'content-type': kinds[extname(name)], 'cache-control': 'no-store' });
      response.end(await readFile(join(site, name)));
    });
    s.listen(0, '127.0.0.1', () => done(s));
  });
}

// What the page shows now (app/window/WebPage.cpp), or null while the game is still starting.
const state = () => page.evaluate(() =>
  typeof Module === 'object' && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._gallop_state())) : null);

async function waitFor(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await state();
    if (last && test(last)) return last;
    await pause(100);
  }
  assert.fail(`${what} did not come within ${seconds} s; last seen: ${JSON.stringify(last && { scene: last.scene, texts: last.texts.map((t) => t.text), buttons: last.buttons.map((b) => b.name) })}`);
}

const buttonNamed = (s, name) => s.buttons.findLast((b) => b.name === name || b.name.endsWith('/' + name));

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function tap(x, y) {
  await page.touchscreen.touchStart(x, y);
  await page.touchscreen.touchEnd();
}

// The tab hidden or shown as a phone's browser does when another app comes to the front.
async function setHidden(hidden) {
  await page.evaluate((hidden) => {
    if (hidden) {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Writes one whole-number key through the game's own store, and waits until the page has copied
// the store to IndexedDB.
async function storeInt(key, value) {
  const saved = await page.evaluate((key, value) => Module.ccall('gallop_store_set_int', 'number', ['string', 'number'], [key, value]), key, value);
  assert.equal(saved, 1, `${key} was stored`);
  await page.waitForFunction(() => Module.gallopStorePending === 0, { timeout: 10000 });
}

async function tapButton(name, seconds = 10) {
  const s = await waitFor(`the button ${name}`, (s) => buttonNamed(s, name), seconds);
  const b = buttonNamed(s, name);
  await tap(b.x, b.y);
}

// The panels the menu opens by itself (the sign-in, an interstitial) close, topmost first, until
// none has come for two seconds of the game's frames (a slow machine draws few a second). The
// banner's own close button is no panel.
async function closePanels() {
  const panelClose = (s) => s.buttons.findLast((b) => /(^|\/)(Close|CloseBtn)$/.test(b.name) && b.y < 880);
  let quietSince = (await state()).frames;
  for (let i = 0; i < 200; ++i) {
    const s = await state();
    const close = panelClose(s);
    if (close) {
      await tap(close.x, close.y);
      quietSince = s.frames;
    } else if (s.frames - quietSince >= 120) {
      return;
    }
    await pause(300);
  }
}

async function open() {
  const opened = Date.now();
  await page.goto(origin, { waitUntil: 'load' });
  const menu = await waitFor('the main menu', (s) => s.scene === 'MainMenu', 60);
  // The scene is current a frame or so before it is first drawn, which is when the page notes it.
  await page.waitForFunction(() => Module.gallopSceneShown && 'MainMenu' in Module.gallopSceneShown, { timeout: 10000 });
  const shown = await page.evaluate(() => ({ ...Module.gallopSceneShown, start: performance.timeOrigin }));
  return { menu, shown, opened };
}

before(async () => {
  server = await serve();
  origin = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    executablePath: process.env.GALLOP_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling'],
  });
  page = await browser.newPage();
  await page.setViewport(portrait);
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(String(e)));
});

after(async () => {
  console.log('web figures: ' + JSON.stringify(figures));
  await browser?.close();
  server?.close();
});

describe('the game in a browser', () => {
  test('downloads at most 8 MB compressed', async () => {
    let total = 0;
    for (const name of served) {
      const bytes = await readFile(join(site, name));
      const packed = gzipSync(bytes, { level: 9 }).length;
      figures[name] = { bytes: (await stat(join(site, name))).size, gzip: packed };
      total += packed;
    }
    figures.gzipTotal = total;
    assert.ok(total <= 8 * 1024 * 1024, `${total} bytes compressed`);
  });

  test('opens on the splash and reaches the menu with no error in the console', async () => {
    const { shown } = await open();
    figures.splashMs = Math.round(shown.SplashScreen);
    figures.menuMs = Math.round(shown.MainMenu);
    assert.ok(shown.SplashScreen < shown.MainMenu, 'the splash came before the menu');
    assert.deepEqual(problems, []);
  });

  test('turned to landscape, the page lays the whole menu out again inside the canvas', async () => {
    try {
      await page.setViewport(landscape);
      const turned = await waitFor('the landscape layout', (s) => s.scene === 'MainMenu' && s.width === 960 && s.height === 540, 10);
      const canvas = await page.evaluate(() => {
        const { left, top, right, bottom } = document.getElementById('canvas').getBoundingClientRect();
        return { left, top, right, bottom };
      });
      assert.deepEqual(canvas, { left: 0, top: 0, right: 960, bottom: 540 });
      if (process.env.GALLOP_WEB_SHOTS) await page.screenshot({ path: join(process.env.GALLOP_WEB_SHOTS, 'web-landscape.png') });
      const start = buttonNamed(turned, 'StartGame_Bt');
      assert.ok(start, 'the menu shows its start button');
      for (const b of turned.buttons) {
        const [left, right, top, bottom] = [b.x - b.w / 2, b.x + b.w / 2, b.y - b.h / 2, b.y + b.h / 2];
        assert.ok(left >= -0.5 && right <= 960.5 && top >= -0.5 && bottom <= 540.5, `${b.name} lies within the canvas: ${JSON.stringify(b)}`);
      }
    } finally {
      await page.setViewport(portrait);
    }
    const back = await waitFor('the portrait layout again', (s) => s.width === 540 && s.height === 960, 10);
    assert.ok(buttonNamed(back, 'StartGame_Bt').y > 480, 'the start button is back in the lower half');
  });

  test('a hidden tab pauses the game and a shown one resumes it', async () => {
    await closePanels();   // an interstitial holds the game's clock by itself
    try {
      await setHidden(true);
      const hidden = await waitFor('the pause', (s) => s.paused, 5);
      await pause(1000);
      const later = await state();
      assert.ok(later.frames > hidden.frames, 'the page still draws');
      assert.equal(later.gameSeconds, hidden.gameSeconds, 'the game\'s clock stands still');
    } finally {
      await setHidden(false);
    }
    const shown = await waitFor('the game to resume', (s) => !s.paused, 5);
    await waitFor('the game\'s clock to run', (s) => s.gameSeconds > shown.gameSeconds, 5);
  });

  test('a touch held through normal level 3 finishes the race and shows a board of three places', async () => {
    await storeInt('Level', 3);
    await open();
    await waitFor('the menu at level 3', (s) => s.level === 3 && s.texts.some((t) => t.text === '第 3 关'), 10);
    await closePanels();
    await tapButton('StartGame_Bt');
    await waitFor('the race', (s) => s.scene === 'MainScene', 30);
    // An interstitial, the skin offer (its close takes a press after 2 s) and level 3's
    // instructions come before the start.
    await waitFor('the skin offer', (s) => buttonNamed(s, 'FreeSkinPanel/Free'), 15);
    const beforeStart = (s) => s.buttons.some((b) => /^(FreeSkinPanel|InstructionPanel)\//.test(b.name));
    for (let round = 0; round < 5 && beforeStart(await state()); ++round) await closePanels();
    assert.ok(!beforeStart(await state()), 'the panels before the start have closed');
    // The instructions' close arms the start tap half a second later.
    await pause(1000);
    await page.evaluate(() => Module._gallop_reset_frame_times());
    await page.touchscreen.touchStart(270, 600);
    let board;
    try {
      await pause(4000);
      raceShot = await page.screenshot({ type: 'png' });
      if (process.env.GALLOP_WEB_SHOTS) await writeFile(join(process.env.GALLOP_WEB_SHOTS, 'web-race.png'), raceShot);
      // A win's title or a loss's: only first place wins, and a finger that never lifts meets
      // level 3's door while it is down.
      board = await waitFor('the results board', (s) => s.texts.some((t) => /^(胜利|失败)$/.test(t.text)), 120);
    } finally {
      await page.touchscreen.touchEnd();
    }
    figures.raceFrameMedianMs = Math.round(board.frameMedianMs * 10) / 10;
    figures.raceWorkMedianMs = Math.round(board.workMedianMs * 10) / 10;
    figures.raceFramesTimed = board.framesTimed;
    if (process.env.GALLOP_WEB_SHOTS) await page.screenshot({ path: join(process.env.GALLOP_WEB_SHOTS, 'web-board.png') });
    // Each place shows its horse's icon, the player's chestnut among them.
    const places = board.texts.filter((t) => t.text.startsWith('Icon_'));
    assert.equal(places.length, 3, `the board: ${JSON.stringify(board.texts.map((t) => t.text))}`);
    assert.ok(places.some((t) => t.text === 'Icon_Chestnut'), 'the player has a place');
  });

  test('a race shows at least 50 colours and the player\'s coat in its lower half', async () => {
    assert.ok(raceShot, 'the race was photographed');
    const shot = await colours(raceShot);
    figures.raceShot = shot;
    assert.ok(shot.distinct >= 50, `${shot.distinct} colours`);
    assert.ok(shot.coatBelow > 20, `${shot.coatBelow} coat pixels in the lower half`);
  });

  test('after a reload the coins and the level are what the store held', async () => {
    await page.waitForFunction(() => Module.gallopStorePending === 0, { timeout: 10000 });
    const before = await state();
    await open();
    const again = await state();
    assert.deepEqual({ coins: again.coins, level: again.level }, { coins: before.coins, level: before.level });
    assert.ok(before.level > 3 || before.coins > 0, `the race left something to keep: ${JSON.stringify(before)}`);
  });

  test('after the reload a tap on 商店 opens the store', async () => {
    await closePanels();
    const s = await state();
    const label = s.texts.findLast((t) => t.text === '商店');
    assert.ok(label, 'the menu shows 商店');
    await tap(label.x, label.y);
    await waitFor('the skin store', (s) => s.texts.some((t) => t.text === '皮肤商店'), 10);
    assert.deepEqual(problems, []);
  });
});

// Distinct colours of a PNG and how many of the lower half's pixels are the chestnut coat, lit or
// shaded: decoded by the game's page itself, which has a PNG reader at hand.
async function colours(png) {
  const data = Buffer.from(png).toString('base64');
  return page.evaluate(async (data, coat) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    let coatBelow = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      seen.add((r << 16) | (g << 8) | b);
      if (i / 4 / image.width < image.height / 2 || r < 30) continue;
      // Light scales the coat's channels together: the same ratios at any brightness.
      const near = (x, y, want) => Math.abs(x / y - want) < want * 0.18;
      if (near(g, r, coat[1] / coat[0]) && near(b, r, coat[2] / coat[0])) ++coatBelow;
    }
    return { distinct: seen.size, coatBelow };
  }, data, chestnut);
}
