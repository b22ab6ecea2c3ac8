// make bench-web: the page's budgets, measured (a benchmark, never a test).
//   node web/test/bench-web.mjs SITE BASELINE_SITE
// - download: what the page fetches before its first paint, gzip-compressed at level 9 as a web
//   server would send it, and raw;
// - first paint: navigation to the first frame with the program's main window drawn, against
//   the bare window of bench/baseline.cpp built and served the same way, side by side, five
//   times each, alternating; the medians;
// - animation: with the light on, how often the scene's picture changes over 10 s, and the
//   longest gap between two changes (a frame dropped when it is over 60 ms, one and a half of
//   the program's 40 ms).
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, openPage, sleep, startServer, waitForNoWindow, waitForWindow} from './harness.mjs';

const [site, baselineSite] = process.argv.slice(2).map(p => path.resolve(p));
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from navigation to the first animation frame with a drawn window titled title
// (any window where title is null: the bare window opens full-screen, without its title bar).
async function firstPaint(browser, url, title) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(wanted => {
        window.firstPaint = new Promise(resolve => {
            const look = () => {
                const windows = document.getElementById('qt-shadow-container')?.shadowRoot
                    ?.querySelectorAll('.qt-window') ?? [];
                const drawn = [...windows].some(w =>
                    (wanted === null || w.querySelector('.window-name')?.textContent === wanted) &&
                    w.querySelector('canvas')?.width > 0);
                drawn ? resolve(performance.now()) : requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
        });
    }, title);
    const fetched = [];
    page.on('response', response => fetched.push(new URL(response.url()).pathname));
    await page.goto(url);
    const ms = await page.evaluate(() => window.firstPaint);
    const before = [...fetched];
    await page.close();
    return {ms, fetched: before};
}

const program = await startServer(site);
const baseline = await startServer(baselineSite);
const browser = await launch();
try {
    const times = {program: [], baseline: []};
    let fetched = [];
    for (let i = 0; i < 5; ++i) {
        // A fresh cache for each: a first visit.
        const context = await browser.createBrowserContext();
        const p = await firstPaint(context, program.url + '/?lang=pl', 'Lunawa');
        times.program.push(p.ms);
        fetched = p.fetched;
        await context.close();
        const c2 = await browser.createBrowserContext();
        times.baseline.push((await firstPaint(c2, baseline.url + '/', null)).ms);
        await c2.close();
    }
    let raw = 0;
    let gzip = 0;
    const files = [...new Set(fetched)].filter(f => f.startsWith('/'));
    for (const f of files) {
        const file = path.join(site, f === '/' ? 'index.html' : decodeURIComponent(f));
        try {
            const bytes = readFileSync(file);
            raw += bytes.length;
            gzip += gzipSync(bytes, {level: 9}).length;
        } catch {
            // An address that is not a file of the site (none expected).
        }
    }
    const mb = n => (n / 1e6).toFixed(2);
    console.log(`bench-web: download before the first paint: ${mb(gzip)} MB gzip-compressed ` +
                `(${mb(raw)} MB raw), ${files.length} files: ${files.join(' ')}`);
    const p = median(times.program);
    const b = median(times.baseline);
    console.log(`bench-web: first paint: program ${p.toFixed(0)} ms, bare window ` +
                `${b.toFixed(0)} ms (medians of 5; ${(p / b).toFixed(2)}x); program ` +
                `${times.program.map(t => t.toFixed(0)).join(' ')}, bare ` +
                `${times.baseline.map(t => t.toFixed(0)).join(' ')}`);

    // The animation: the light on from the keyboard, then every frame of the scene compared
    // with the one before.
    const page = await openPage(browser, program.url + '/?lang=pl');
    await waitForWindow(page, 'Informacja');
    await page.keyboard.press('Enter');
    await waitForNoWindow(page, 'Informacja');
    for (let i = 0; i < 5; ++i) {
        await page.keyboard.press('PageUp');
    }
    await sleep(500);
    const run = await page.evaluate(() => new Promise(resolve => {
        const canvas = [...document.getElementById('qt-shadow-container').shadowRoot
            .querySelectorAll('.qt-window')].find(w =>
            w.querySelector('.window-name')?.textContent === 'Lunawa').querySelector('canvas');
        const context = canvas.getContext('2d', {willReadFrequently: true});
        const ratio = canvas.width / canvas.getBoundingClientRect().width;
        // The scene's picture: 300 x 310 at (8, 40) in the window's canvas, below the menu.
        const sample = () => {
            const data = context.getImageData(10 * ratio, 42 * ratio, 296 * ratio, 300 * ratio).data;
            let h = 0;
            for (let i = 0; i < data.length; i += 16) {
                h = (h * 31 + data[i] + data[i + 1] * 7 + data[i + 2] * 13) | 0;
            }
            return h;
        };
        const changes = [];
        let last = sample();
        const start = performance.now();
        const frame = now => {
            const h = sample();
            if (h !== last) {
                changes.push(now);
                last = h;
            }
            if (now - start < 10000) {
                requestAnimationFrame(frame);
            } else {
                resolve({changes, seconds: (now - start) / 1000});
            }
        };
        requestAnimationFrame(frame);
    }));
    const gaps = run.changes.slice(1).map((t, i) => t - run.changes[i]);
    console.log(`bench-web: animation: ${(run.changes.length / run.seconds).toFixed(1)} ` +
                `frames a second over ${run.seconds.toFixed(1)} s, the longest gap ` +
                `${Math.max(...gaps).toFixed(0)} ms, ${gaps.filter(g => g > 60).length} ` +
                'gaps over 60 ms');
    await page.close();
} finally {
    await browser.close();
    program.stop();
    baseline.stop();
}
