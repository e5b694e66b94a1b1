// The web page in Debian's Chromium: what it shows, the files it takes and
// gives, the engine it runs, and what it keeps across a reload, each held to
// what the native program does with the same files.
// Run by tools/test-web.sh, which serves the page and sets:
//   LOBEMAP_URL      the page, served on 127.0.0.1
//   LOBEMAP_BINARY   the native program
//   LOBEMAP_SOURCE   the source tree
//   LOBEMAP_WORK     a temporary directory of this run (nothing is written elsewhere)
//   LOBEMAP_PICTURE  where to keep a picture of the page, if anywhere
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const url = process.env.LOBEMAP_URL;
const lobemap = process.env.LOBEMAP_BINARY;
const source = process.env.LOBEMAP_SOURCE;
const work = process.env.LOBEMAP_WORK;
const EPOCH = '1700000000';
const FOLDER = '/home/web_user/lobemap';

let browser;
let page;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function open() {
  page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 800 });
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(url + '?epoch=' + EPOCH, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.lobemap.firstFrame > 0);
  await settle();
}

// Waits until the program has drawn nothing new for a while.
async function settle(quiet = 400) {
  let frames = -1;
  for (let i = 0; i < 200; ++i) {
    const now = await page.evaluate(() => Module.lobemap.frames);
    if (now === frames) return;
    frames = now;
    await pause(quiet);
  }
  throw new Error('the page never came to rest');
}

async function keys(...names) {
  for (const name of names) {
    await page.keyboard.press(name);
    await pause(60);
  }
  await settle();
}

// The native program's picture of a file (`lobemap render`).
function rendered(file, ...options) {
  const png = path.join(work, 'native.png');
  execFileSync(lobemap, ['render', ...options, '-o', png, file], {
    env: { ...process.env, SOURCE_DATE_EPOCH: EPOCH },
  });
  return png;
}

// The native program's screen at the end of a key script run in a copy of the examples.
function played(script) {
  const dir = fs.mkdtempSync(path.join(work, 'play-'));
  for (const name of fs.readdirSync(path.join(source, 'examples'))) {
    fs.copyFileSync(path.join(source, 'examples', name), path.join(dir, name));
  }
  fs.writeFileSync(path.join(dir, 'script'), script + '\nscreen png screen.png\n');
  execFileSync(lobemap, ['--play', 'script'], {
    cwd: dir,
    env: { ...process.env, SOURCE_DATE_EPOCH: EPOCH },
  });
  return path.join(dir, 'screen.png');
}

// The number of pixels of the canvas that differ from a PNG file, in its
// first `rows` rows (all when not given), compared in the page.
async function differingPixels(png, rows = 0) {
  const data = 'data:image/png;base64,' + fs.readFileSync(png).toString('base64');
  return page.evaluate(async (uri, rows) => {
    const screen = document.getElementById('screen');
    const image = new Image();
    image.src = uri;
    await image.decode();
    if (image.width !== screen.width || image.height !== screen.height) {
      return `sizes differ: ${image.width}x${image.height} and ${screen.width}x${screen.height}`;
    }
    const height = rows || image.height;
    const scratch = document.createElement('canvas');
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const want = context.getImageData(0, 0, image.width, height).data;
    const got = screen.getContext('2d').getImageData(0, 0, screen.width, height).data;
    let differ = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) differ++;
    }
    return differ;
  }, data, rows);
}

// A click on a text cell, the button held as a hand holds it.
async function clickCell(row, col) {
  const box = await page.$eval('#screen', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left + c.clientLeft, y: r.top + c.clientTop, w: c.clientWidth, h: c.clientHeight };
  });
  await page.mouse.move(box.x + ((col - 0.5) * 8 * box.w) / 640, box.y + ((row - 0.5) * 16 * box.h) / 400);
  await page.mouse.down();
  await pause(100);
  await page.mouse.up();
  await settle();
}

const folderFile = (name) =>
  page.evaluate((p) => {
    try {
      return Array.from(FS.readFile(p));
    } catch (e) {
      return null;
    }
  }, FOLDER + '/' + name);

// A printout without the lines that tell how long the engine took.
const withoutTimes = (text) =>
  text.split('\n').filter((line) => !/msec|RUN TIME/.test(line)).join('\n');

before(async () => {
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'],
  });
  await open();
});

after(async () => {
  if (browser) await browser.close();
});

describe('the web page', () => {
  it('plots an example with F7 exactly as the native program draws it', async () => {
    await keys('F7', 'Enter');
    assert.equal(await differingPixels(rendered(path.join(source, 'examples/EXAMPLE.OUT'))), 0);
    if (process.env.LOBEMAP_PICTURE) {
      await page.screenshot({ path: process.env.LOBEMAP_PICTURE });
    }
    await keys('Escape');
  });

  it('opens menus and lists with the mouse as the window does', async () => {
    await clickCell(1, 3);
    await clickCell(3, 5);
    const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
    await page.mouse.move(box.x + box.width / 2, box.y + (9.5 * box.height) / 25);
    await page.mouse.wheel({ deltaY: 100 });
    await settle();
    // All but the status line, which names the folder.
    const native = played('click 1 3\nclick 3 5\nwheel 10 41 down');
    assert.equal(await differingPixels(native, 24 * 16), 0);
    await keys('Escape');
  });

  it('takes files brought in, refuses names it cannot use, and plots them', async () => {
    const incoming = path.join(work, 'incoming');
    fs.mkdirSync(incoming, { recursive: true });
    fs.copyFileSync(path.join(source, 'tests/fixtures/nec2/Y5REAL.OUT'), path.join(incoming, 'AAA.OUT'));
    fs.writeFileSync(path.join(incoming, 'notes.txt'), 'not a NEC file\n');
    const input = await page.$('#open');
    await input.uploadFile(path.join(incoming, 'AAA.OUT'), path.join(incoming, 'notes.txt'));
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    const message = await page.$eval('#message', (e) => e.textContent);
    assert.match(message, /Copied into \/home\/web_user\/lobemap: AAA\.OUT/);
    assert.match(message, /notes\.txt: LOBEMAP reads only \.OUT, \.PLD, \.NEC and \.INP files/);
    assert.equal(await folderFile('notes.txt'), null);

    // Dropped on the page: the same way in.
    const plotData = fs.readFileSync(path.join(source, 'examples/Y3REAL.PLD'), 'latin1');
    await page.evaluate((text) => {
      const files = new DataTransfer();
      files.items.add(new File([text], 'DROPPED.PLD'));
      window.dispatchEvent(new DragEvent('drop', { dataTransfer: files, cancelable: true }));
    }, plotData);
    await page.waitForFunction(() => /DROPPED\.PLD/.test(document.getElementById('message').textContent));
    assert.equal(Buffer.from(await folderFile('DROPPED.PLD')).toString('latin1'), plotData);

    // AAA.OUT comes first in the list.
    await keys('F7', 'Enter');
    assert.equal(await differingPixels(rendered(path.join(incoming, 'AAA.OUT'))), 0);
    await keys('Escape');
  });

  it('saves plot data and offers it for download, byte for byte the native file', async () => {
    const downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads, { recursive: true });
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

    await keys('F5', 'Enter');
    const link = await page.waitForSelector('#written a');
    assert.equal(await link.evaluate((a) => a.textContent), 'AAA.PLD');
    await link.click();
    const saved = path.join(downloads, 'AAA.PLD');
    for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await pause(100);

    const native = path.join(work, 'AAA.PLD');
    execFileSync(lobemap, ['pld', path.join(work, 'incoming', 'AAA.OUT'), '-o', native]);
    assert.deepEqual(fs.readFileSync(saved), fs.readFileSync(native));
  });

  it('runs the engine on a bundled deck with F9 as the native nec2c does', async () => {
    await keys('F9', 'Enter');
    await page.waitForFunction(() => document.getElementById('screen').height === 480, {
      timeout: 60000,
    });
    await settle();
    const printout = Buffer.from(await folderFile('YAGI3.OUT')).toString('latin1');
    const native = path.join(work, 'YAGI3.OUT');
    execFileSync('nec2c', ['-i', path.join(source, 'examples/YAGI3.NEC'), '-o', native]);
    assert.equal(withoutTimes(printout), withoutTimes(fs.readFileSync(native, 'latin1')));
    // The figures of the plot are those of the native run.
    assert.equal(await differingPixels(rendered(native)), 0);
    await keys('Escape');
  });

  it('ends a run at Esc, writing nothing, and stays live while the engine works', async () => {
    // A deck that keeps the engine busy for seconds: a long wire of many segments.
    const deck = path.join(work, 'incoming', 'BUSY.NEC');
    fs.writeFileSync(deck, ['CM busy', 'CE', 'GW1,1600,0,0,0,0,0,80,.001,', 'GE0',
      'FR0,1,0,0,7.0,', 'EX0,1,800,00,1.0,0.0,', 'RP0,19,1,1000,0,0,5,0,', 'EN', ''].join('\r\n'));
    await (await page.$('#open')).uploadFile(deck);
    await page.waitForFunction(() => /BUSY\.NEC/.test(document.getElementById('message').textContent));
    // BUSY.NEC comes first in the list of decks.
    await keys('F9', 'Enter');
    const framesBefore = await page.evaluate(() => Module.lobemap.frames);
    await pause(2500);
    // The status line counts the seconds: the page drew while the engine ran.
    assert.ok((await page.evaluate(() => Module.lobemap.frames)) > framesBefore);
    assert.ok(await page.evaluate(() => [...Module.lobemap.engine.jobs.values()].some((j) => j.status === -1)));
    await keys('Escape');
    await settle();
    assert.equal(await page.evaluate(() => [...Module.lobemap.engine.jobs.values()].length), 0);
    assert.equal(await folderFile('BUSY.OUT'), null);
  });

  it('keeps the folder across a reload and empties it back to the examples', async () => {
    await pause(500); // the folder is written to the browser's storage shortly after a change
    await page.close();
    await open();
    assert.notEqual(await folderFile('AAA.PLD'), null);
    assert.notEqual(await folderFile('AAA.OUT'), null);
    page.on('dialog', (dialog) => dialog.accept());
    await page.click('#reset');
    assert.equal(await folderFile('AAA.PLD'), null);
    assert.notEqual(await folderFile('EXAMPLE.OUT'), null);
  });

  it('ends at Ctrl+C after the farewell screen and offers to start again', async () => {
    assert.equal(await page.$eval('#ended', (e) => e.hidden), true);
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 10000 });
  });
});
