// What the browser tests share: the site served on 127.0.0.1 by scripts/serve-web.py, Debian's
// Chromium started headless with a fresh profile, the page opened until the program's window
// stands, and the console watched for errors.
import puppeteer from 'puppeteer-core';
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const chromium = process.env.LUNAWA_CHROMIUM ?? '/usr/bin/chromium';

export async function startServer(site) {
    const server = spawn('python3', [path.join(here, '../../scripts/serve-web.py'), site, '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    const url = await new Promise((resolve, reject) => {
        server.once('exit', code => reject(new Error(`serve-web.py ended (${code})`)));
        server.stdout.on('data', data => {
            const match = /serving (\S+)/.exec(String(data));
            if (match) {
                resolve(match[1]);
            }
        });
    });
    const stopped = new Promise(resolve => server.on('exit', resolve));
    return {url: url.replace(/\/$/, ''), stop: () => server.kill(), stopped};
}

// Chromium needs --no-sandbox only where it runs as root, which its sandbox refuses.
export async function launch({language = 'pl-PL', width = 1024, height = 768, extra = []} = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), 'lunawa-chromium-'));
    const args = [
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run', '--disable-gpu', `--user-data-dir=${profile}`, `--lang=${language}`,
        `--window-size=${width},${height}`,
        // Nothing but the test's own server: a link the program opens goes nowhere.
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', ...extra,
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    const browser = await puppeteer.launch({
        executablePath: chromium, headless: true, args,
        defaultViewport: {width, height}, env: {...process.env, LANGUAGE: language},
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

// Every console error and uncaught exception of the page, kept for the last check.
export const consoleErrors = [];

// The browser's languages, as a visitor's browser gives them to the page (navigator.languages).
// wait: until the main window stands.
export async function openPage(browser, url,
                               {page = null, languages = ['pl-PL', 'pl'], wait = true} = {}) {
    page ??= await browser.newPage();
    if (!page.lunawaLanguages) {
        page.lunawaLanguages = languages;
        await page.evaluateOnNewDocument(list => {
            Object.defineProperty(navigator, 'languages', {get: () => list});
            Object.defineProperty(navigator, 'language', {get: () => list[0]});
        }, languages);
    }
    if (!page.lunawaWatched) {
        // Qt's windows live in a shadow tree of the screen's element.
        await page.evaluateOnNewDocument(() => {
            window.qtWindows = () => document.getElementById('qt-shadow-container')?.shadowRoot
                ?.querySelectorAll('.qt-window') ?? [];
        });
        page.lunawaWatched = true;
        page.on('console', message => {
            if (message.type() === 'error') {
                consoleErrors.push(`${url}: ${message.text()}`);
            }
        });
        page.on('pageerror', error => consoleErrors.push(`${url}: ${error?.message ?? error}`));
    }
    await page.goto(url);
    if (wait) {
        await waitForWindow(page, 'Lunawa');
    }
    return page;
}

// Qt draws each window into an element of its own, whose title bar holds the title as text.
export async function windowTitles(page) {
    return page.evaluate(() => [...qtWindows()]
        .filter(w => w.offsetParent !== null && getComputedStyle(w).visibility !== 'hidden')
        .map(w => w.querySelector('.window-name')?.textContent ?? ''));
}

export async function waitForWindow(page, title, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        if ((await windowTitles(page)).includes(title)) {
            return;
        }
        if (Date.now() > end) {
            throw new Error(`no window "${title}" within ${timeout} ms; ` +
                            `windows: ${JSON.stringify(await windowTitles(page))}`);
        }
        await sleep(100);
    }
}

export async function waitForNoWindow(page, title, timeout = 10000) {
    const end = Date.now() + timeout;
    while ((await windowTitles(page)).includes(title)) {
        if (Date.now() > end) {
            throw new Error(`window "${title}" still open after ${timeout} ms`);
        }
        await sleep(100);
    }
}

// The bounds of a window's element on the page, in CSS pixels.
export async function windowBox(page, title) {
    return page.evaluate(t => {
        const w = [...qtWindows()]
            .find(e => e.querySelector('.window-name')?.textContent === t);
        if (!w) {
            return null;
        }
        const r = w.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};
    }, title);
}

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
