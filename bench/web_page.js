// The web page's budgets, measured in Debian's Chromium against the native
// program: the first frame after loading the page from 127.0.0.1, an F7 plot
// in the page against the same plot drawn natively, and what the page
// transfers, gzipped. Run by `make bench-web` (tools/test-web.sh --bench).
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const url = process.env.LOBEMAP_URL;
const lobemap = process.env.LOBEMAP_BINARY;
const source = process.env.LOBEMAP_SOURCE;
const work = process.env.LOBEMAP_WORK;
const site = path.join(source, 'build-web/site');
const RUNS = 7;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu'],
  });
  const firstFrames = [], plots = [];
  // The biggest example: a plot's cost is reading and drawing it.
  const file = 'Y5REAL.OUT';
  for (let run = 0; run < RUNS; ++run) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 800 });
    await page.setCacheEnabled(run > 0);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.lobemap.firstFrame > 0);
    firstFrames.push(await page.evaluate(() => Module.lobemap.firstFrame));
    await pause(300);
    await page.keyboard.press('F7');
    await pause(300);
    // Down to the file in the list, then time from Enter to the plot on the canvas.
    const names = await page.evaluate(() => FS.readdir('/home/web_user/lobemap')
      .filter((n) => /\.OUT$/i.test(n)).sort());
    for (let i = 0; i < names.indexOf(file); ++i) await page.keyboard.press('ArrowDown');
    await pause(300);
    const took = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      const show = Module.lobemap.show;
      Module.lobemap.show = (pixels, width, height, textMode) => {
        show(pixels, width, height, textMode);
        if (!textMode) resolve(performance.now() - start);
      };
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter' }));
    }));
    plots.push(took);
    await page.close();
  }
  await browser.close();

  // Natively: the same file read, drawn and written as a picture.
  const natives = [];
  for (let run = 0; run < RUNS; ++run) {
    const start = process.hrtime.bigint();
    execFileSync(lobemap, ['render', '-o', path.join(work, 'native.png'),
      path.join(source, 'examples', file)]);
    natives.push(Number(process.hrtime.bigint() - start) / 1e6);
  }

  let gzipped = 0;
  for (const name of fs.readdirSync(site)) {
    gzipped += zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
  }
  const ms = (v) => v.toFixed(0) + ' ms';
  console.log(`first frame after loading the page: median ${ms(median(firstFrames))} ` +
    `(first load ${ms(firstFrames[0])}; budget 1000 ms)`);
  console.log(`F7 plot of ${file}: page ${ms(median(plots))}, native render ` +
    `${ms(median(natives))}: ${(median(plots) / median(natives)).toFixed(2)}x (budget 3x)`);
  console.log(`transfer, gzipped: ${(gzipped / 1024).toFixed(0)} KB (budget 4096 KB)`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
