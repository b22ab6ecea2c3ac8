// make test-web: the browser build's page in Debian's Chromium, headless, driven through
// puppeteer-core, served on 127.0.0.1 by a server started here.
//   node web/test/test-web.mjs SITE DESKTOP_BUILD [NAME...]
// Runs every check below, or those NAMEd, and ends with a failure for each that failed; the
// page's console must stay free of errors throughout. Pictures of the page go to
// $LUNAWA_WEB_SHOTS (build-web/shots) for a look.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {
    consoleErrors, launch, openPage, sleep, startServer, waitForNoWindow, waitForWindow,
    windowBox, windowTitles,
} from './harness.mjs';

const site = path.resolve(process.argv[2] ?? 'build-web/site');
const desktop = path.resolve(process.argv[3] ?? 'build');
const only = process.argv.slice(4);
const shots = process.env.LUNAWA_WEB_SHOTS ?? path.join(path.dirname(site), 'shots');
mkdirSync(shots, {recursive: true});

const readingsPath = '/home/web_user/.local/share/Lunawa/readings.txt';
const readings = page => page.evaluate(p => {
    const FS = window.lunawaPage.instance.FS;
    return FS.analyzePath(p).exists ? FS.readFile(p, {encoding: 'utf8'}) : null;
}, readingsPath);
// The program is up once its instance is there; the hint is its first window over the main one.
const ready = async page => {
    await page.waitForFunction(() => window.lunawaPage?.instance, {timeout: 30000});
    await waitForWindow(page, 'Informacja');
};
// A key as the keyboard gives it, with one modifier before a '+': 'Enter', 'Alt+o', 'Shift+Tab'.
const press = async (page, key) => {
    const [modifier, name] = key.length > 1 && key.includes('+') ? key.split('+') : [null, key];
    if (modifier) {
        await page.keyboard.down(modifier);
    }
    await page.keyboard.press(name);
    if (modifier) {
        await page.keyboard.up(modifier);
    }
};
const closeHint = async page => {
    await press(page, 'Enter');
    await waitForNoWindow(page, 'Informacja');
};
// "Pomiary" opened from the menu (Alt+O).
const openLab = async page => {
    await press(page, 'Alt+o');
    await waitForWindow(page, 'Pomiary');
};
// A reading recorded in "Pomiary" (Alt+D) and kept in the browser's storage: the file's text,
// once it is no longer `before`.
const record = async (page, before) => {
    await openLab(page);
    await press(page, 'Alt+d');
    await page.waitForFunction(
        (p, b) => {
            const FS = window.lunawaPage.instance.FS;
            return FS.analyzePath(p).exists && FS.readFile(p, {encoding: 'utf8'}) !== b;
        },
        {timeout: 10000}, readingsPath, before);
    return readings(page);
};
// What the main window shows, as pixels: a picture of its element.
const picture = async (page, title = 'Lunawa') => {
    const box = await windowBox(page, title);
    return page.screenshot({clip: box, encoding: 'binary'});
};
const differs = (a, b) => Buffer.compare(a, b) !== 0;
// The panels as the desktop's renderers draw them at start (tests/webpanels.cpp): each one's
// name and place in the main window's client area, its pixels in FOLDER/NAME.rgba.
const desktopPanels = folder => execFileSync(path.join(desktop, 'tests/webpanels'), [folder],
                                             {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']})
    .trim().split('\n').map(line => {
        const [name, x, y, width, height] = line.split(' ').map((v, i) => (i ? Number(v) : v));
        return {name, x, y, width, height};
    });
// The whole main window inside the page, its canvas at the device's density; its bounds.
const fitsAt = async (page, view) => {
    const main = await windowBox(page, 'Lunawa');
    assert.ok(main.x >= 0 && main.y >= 0 && main.x + main.width <= view.width &&
              main.y + main.height <= view.height,
              `the window fits ${view.width} x ${view.height}: ${JSON.stringify(main)}`);
    const ratio = await page.evaluate(() => {
        const c = [...qtWindows()].find(w =>
            w.querySelector('.window-name')?.textContent === 'Lunawa').querySelector('canvas');
        return c.width / c.getBoundingClientRect().width;
    });
    assert.equal(ratio, view.deviceScaleFactor, 'the canvas has the device\'s pixels');
    return main;
};
// A page whose files go out as downloads. Chromium would ask where with its own save dialog
// (showSaveFilePicker), which a headless browser refuses; without it the file is a download, as
// in every other browser.
const downloadingPage = async (browser, url) => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        delete window.showSaveFilePicker;
        delete window.showOpenFilePicker;
        delete window.showDirectoryPicker;
    });
    await openPage(browser, url, {page});
    return page;
};
// Downloads of `page` go to `folder` from now on.
const downloadTo = async (page, folder) => {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
};
// The path of the first file ending in `ending` downloaded to `folder`, once it is there.
const downloaded = async (folder, ending) => {
    const end = Date.now() + 10000;
    let files = [];
    while (!(files = readdirSync(folder).filter(f => f.endsWith(ending))).length) {
        assert.ok(Date.now() < end, `no ${ending} file downloaded within 10 s`);
        await sleep(100);
    }
    await sleep(200);
    return path.join(folder, files[0]);
};

const checks = {
    // The hint stands over the main window, centred, and closes with Enter; then the light,
    // from the keyboard alone, starts the animation, which did not run before.
    async start(browser, url) {
        const page = await openPage(browser, url + '?lang=pl');
        await ready(page);
        await page.screenshot({path: path.join(shots, 'start.png')});
        const main = await windowBox(page, 'Lunawa');
        const hint = await windowBox(page, 'Informacja');
        const centre = b => [b.x + b.width / 2, b.y + b.height / 2];
        assert.ok(Math.abs(centre(main)[0] - centre(hint)[0]) < 8,
                  `the hint is centred: ${JSON.stringify([main, hint])}`);
        // The main window at its own size in the middle of the page, not full-screen.
        const view = page.viewport();
        assert.ok(main.width < view.width && main.width > 600, `main window ${main.width} wide`);
        assert.ok(Math.abs(centre(main)[0] - view.width / 2) < 8, 'the window is centred');
        await closeHint(page);
        const still = [await picture(page)];
        await sleep(300);
        still.push(await picture(page));
        assert.ok(!differs(...still), 'nothing moves before the light is on');
        // The intensity slider has the focus once the hint is closed.
        for (let i = 0; i < 5; ++i) {
            await page.keyboard.press('PageUp');
        }
        await sleep(300);
        const moving = [await picture(page)];
        await sleep(200);
        moving.push(await picture(page));
        await page.screenshot({path: path.join(shots, 'light.png')});
        assert.ok(differs(...moving), 'the electrons fly once the light is on');
        await page.close();
    },

    // The three panels at start, as the page shows them at 1x, against the desktop's renderers
    // drawing the same settings (tests/webpanels.cpp).
    async pixels(browser, url) {
        const folder = mkdtempSync(path.join(tmpdir(), 'lunawa-panels-'));
        try {
            const lines = desktopPanels(folder);
            const page = await openPage(browser, url + '?lang=pl');
            await ready(page);
            await closeHint(page);
            await sleep(300);
            const report = [];
            for (const {name, x, y, width, height} of lines) {
                const expected = readFileSync(path.join(folder, `${name}.rgba`));
                const shown = Buffer.from(await page.evaluate((x, y, w, h) => {
                    const canvas = [...qtWindows()].find(e =>
                        e.querySelector('.window-name')?.textContent === 'Lunawa')
                        .querySelector('canvas');
                    const ratio = canvas.width / canvas.getBoundingClientRect().width;
                    if (ratio !== 1) {
                        return null;
                    }
                    return [...canvas.getContext('2d').getImageData(x, y, w, h).data];
                }, x, y, width, height));
                assert.equal(shown.length, expected.length, `${name}: the page is at 1x`);
                let differing = 0;
                const box = {left: width, top: height, right: -1, bottom: -1};
                for (let i = 0; i < expected.length; i += 4) {
                    if (expected[i] !== shown[i] || expected[i + 1] !== shown[i + 1] ||
                        expected[i + 2] !== shown[i + 2]) {
                        ++differing;
                        const px = (i / 4) % width;
                        const py = Math.floor(i / 4 / width);
                        box.left = Math.min(box.left, px);
                        box.right = Math.max(box.right, px);
                        box.top = Math.min(box.top, py);
                        box.bottom = Math.max(box.bottom, py);
                    }
                }
                report.push(`${name} ${differing} of ${width * height} pixels differ` +
                            (differing ? ` in ${JSON.stringify(box)}` : ''));
            }
            // The same faces through the same FreeType settings: not one pixel differs, text
            // included.
            assert.ok(report.every(r => / 0 of /.test(r)), report.join('; '));
            await page.close();
        } finally {
            rmSync(folder, {recursive: true, force: true});
        }
    },

    // The description (F1) opens over the main window, and its link opens in a new tab.
    async description(browser, url) {
        const page = await openPage(browser, url + '?lang=pl');
        await ready(page);
        await closeHint(page);
        await page.keyboard.press('F1');
        await waitForWindow(page, 'Opis programu');
        const box = await windowBox(page, 'Opis programu');
        const opened = new Promise(resolve => browser.once('targetcreated', resolve));
        // The link, at the dialog's lower left.
        await page.mouse.click(box.x + 96, box.y + box.height - 22);
        const tab = await Promise.race([opened, sleep(5000).then(() => null)]);
        assert.ok(tab, 'the link opened no tab');
        assert.match(tab.url(), /feynmanlectures/, 'the tab shows the link\'s address');
        await (await tab.page())?.close();
        assert.deepEqual((await windowTitles(page)).sort(), ['Lunawa', 'Opis programu']);
        await page.close();
    },

    // The lab's dialogs, which the program answers without holding up the page: a question
    // answered No and then Yes, a teacher's code refused, mended and taken, which asks before
    // the series' readings go, and the report saved as a PDF download.
    async dialogs(browser, url) {
        const downloads = mkdtempSync(path.join(tmpdir(), 'lunawa-downloads-'));
        try {
            const page = await downloadingPage(browser, url + '?lang=pl');
            await ready(page);
            const alt = async key => {
                await page.keyboard.down('Alt');
                await page.keyboard.press(key);
                await page.keyboard.up('Alt');
            };
            // Yes, the button before the question's default No.
            const yes = async () => {
                await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                await page.keyboard.up('Shift');
                await page.keyboard.press('Space');
            };
            const changed = (before, timeout = 10000) => page.waitForFunction((p, k) => {
                const FS = window.lunawaPage.instance.FS;
                return FS.analyzePath(p).exists && FS.readFile(p, {encoding: 'utf8'}) !== k;
            }, {timeout}, readingsPath, before);
            // The file's lines of readings: wavelength, voltage step, intensity step.
            const readingLines = text => text.split('\n').filter(l => /^\d+ -?\d+ \d+$/.test(l));
            const named = async title =>
                (await windowTitles(page)).filter(t => t === title).length;
            await page.keyboard.press('Enter');
            await waitForNoWindow(page, 'Informacja');
            for (let i = 0; i < 5; ++i) {
                await page.keyboard.press('PageUp');
            }
            await alt('o');
            await waitForWindow(page, 'Pomiary');
            await alt('d');
            await changed(null);
            const one = await readings(page);

            await alt('w');
            await waitForWindow(page, 'Wyczyść');
            await page.keyboard.press('Enter'); // No
            await waitForNoWindow(page, 'Wyczyść');
            await sleep(300);
            assert.equal(await readings(page), one, 'No keeps the readings');

            // "Nieznana…", the choice's last entry.
            await alt('a');
            await page.keyboard.press('End');
            await waitForWindow(page, 'Nieznana katoda');
            await page.keyboard.type('ZZZZ');
            await page.keyboard.press('Enter');
            for (const end = Date.now() + 10000; (await named('Nieznana katoda')) < 2;) {
                assert.ok(Date.now() < end, 'no warning over the code\'s dialog');
                await sleep(100);
            }
            await page.keyboard.press('Enter'); // the warning read
            for (const end = Date.now() + 10000; (await named('Nieznana katoda')) !== 1;) {
                assert.ok(Date.now() < end, 'the code\'s dialog did not stay alone');
                await sleep(100);
            }
            await page.keyboard.type('K7QX'); // over the refused code, selected
            await page.keyboard.press('Enter');
            await waitForWindow(page, 'Katoda'); // a new series: the reading would go
            await yes();
            await waitForNoWindow(page, 'Katoda');
            await waitForNoWindow(page, 'Nieznana katoda');
            await changed(one);
            const coded = await readings(page);
            assert.match(coded, /cathode code K7QX/, coded);
            assert.equal(readingLines(one).length, 1, one);
            assert.deepEqual(readingLines(coded), [], 'the old series is gone');

            // The report of a reading on the new cathode, saved as a PDF download.
            await alt('d');
            await changed(coded);
            await downloadTo(page, downloads);
            await alt('r');
            await waitForWindow(page, 'Raport');
            await page.screenshot({path: path.join(shots, 'report.png')});
            await alt('p');
            const pdf = await downloaded(downloads, '.pdf');
            assert.equal(readFileSync(pdf).subarray(0, 5).toString('latin1'), '%PDF-', pdf);
            await page.keyboard.press('Escape');
            await waitForNoWindow(page, 'Raport');

            const reported = await readings(page);
            assert.equal(readingLines(reported).length, 1, reported);
            await alt('w');
            await waitForWindow(page, 'Wyczyść');
            await yes();
            await waitForNoWindow(page, 'Wyczyść');
            await changed(reported);
            assert.deepEqual(readingLines(await readings(page)), [], 'Yes clears the readings');
            await page.close();
        } finally {
            rmSync(downloads, {recursive: true, force: true});
        }
    },

    // The program's language from the browser's, or from ?lang=, and the page's with it.
    async languages(browser, url) {
        const cases = [
            {languages: ['pl-PL'], query: '', lang: 'pl', hint: 'Informacja', title: /symulacja/},
            {languages: ['uk-UA', 'en-US'], query: '', lang: 'uk', hint: 'Інформація',
             title: /моделювання/},
            {languages: ['en-GB'], query: '', lang: 'en', hint: 'Information', title: /simulation/},
            {languages: ['de-DE', 'fr'], query: '', lang: 'pl', hint: 'Informacja',
             title: /symulacja/},
            {languages: ['en-US'], query: '?lang=uk', lang: 'uk', hint: 'Інформація',
             title: /моделювання/},
            {languages: ['uk-UA'], query: '?lang=pl', lang: 'pl', hint: 'Informacja',
             title: /symulacja/},
        ];
        for (const c of cases) {
            const page = await openPage(browser, url + c.query, {languages: c.languages});
            await page.waitForFunction(() => window.lunawaPage?.instance, {timeout: 30000});
            await waitForWindow(page, c.hint);
            const seen = await page.evaluate(() => [document.documentElement.lang, document.title]);
            assert.equal(seen[0], c.lang, `${c.languages} ${c.query}: <html lang>`);
            assert.match(seen[1], c.title, `${c.languages} ${c.query}: title`);
            await page.close();
        }
    },

    // A reading recorded in the lab is in the browser's storage and back after a reload; the
    // table goes out as a CSV download and to the clipboard, both as on the desktop.
    async lab(browser, url) {
        const downloads = mkdtempSync(path.join(tmpdir(), 'lunawa-downloads-'));
        try {
            await browser.defaultBrowserContext().overridePermissions(url, [
                'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
            const page = await downloadingPage(browser, url + '?lang=pl');
            await ready(page);
            await closeHint(page);
            assert.equal(await readings(page), null, 'a fresh browser has no readings');
            for (let i = 0; i < 5; ++i) {
                await press(page, 'PageUp');
            }
            const kept = await record(page, null);
            await page.screenshot({path: path.join(shots, 'lab.png')});

            // The CSV file, downloaded where the browser saves downloads.
            await downloadTo(page, downloads);
            await press(page, 'Alt+z');
            const csv = readFileSync(await downloaded(downloads, '.csv'), 'utf8');
            assert.ok(csv.startsWith('\ufeff'), 'the CSV file starts with its byte order mark');
            const rows = csv.slice(1).split('\r\n').filter(row => row);
            assert.ok(rows.length >= 2, `a header and a reading: ${JSON.stringify(rows)}`);
            // The Polish table: values with a decimal comma, so the cells are parted by ';'.
            assert.ok(rows.every(r => r.split(';').length === rows[0].split(';').length),
                      `every row has the header's cells: ${JSON.stringify(rows)}`);
            assert.ok(rows[0].split(';').length > 2, `cells parted by ';': ${rows[0]}`);
            assert.match(rows[1], /\d,\d/, `decimal commas: ${rows[1]}`);

            // The clipboard: the same table, cells parted by tabs.
            await press(page, 'Alt+k');
            await sleep(500);
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            const copiedRows = copied.split(/\r?\n/).filter(row => row);
            assert.equal(copiedRows.length, rows.length, `the clipboard's rows: ${copied}`);
            assert.deepEqual(copiedRows[1].split('\t'), rows[1].split(';'),
                             'the clipboard holds the downloaded reading');

            // Back after a reload, in the file and in the program, which keeps them still: a
            // second reading is added to the first.
            await page.reload();
            await ready(page);
            assert.equal(await readings(page), kept, 'the readings are back after a reload');
            await closeHint(page);
            await press(page, 'PageDown');
            const both = (await record(page, kept)).trim().split('\n');
            assert.equal(both.length, kept.trim().split('\n').length + 1,
                         `a second reading kept after the reload: ${both}`);
            await page.close();
        } finally {
            rmSync(downloads, {recursive: true, force: true});
        }
    },

    // Once visited, the page comes up with the network cut: its server stopped.
    async offline(browser) {
        const own = await startServer(site);
        const page = await openPage(browser, own.url + '/?lang=pl');
        await ready(page);
        await page.waitForFunction(async () => {
            const registration = await navigator.serviceWorker.ready;
            return registration.active?.state === 'activated' &&
                navigator.serviceWorker.controller !== null;
        }, {timeout: 30000});
        own.stop();
        await own.stopped;
        await page.reload();
        await ready(page);
        await page.close();
    },

    // The switch that turns on Qt's elements for screen readers, with its name in the page's
    // language, is where the first Tab goes, also while the program has the keyboard; Tab inside
    // the program stays there, and Escape leads back to the switch. Once it is on, the keyboard
    // is the program's again and the sliders are in Chromium's accessibility tree with their
    // names and their spoken values, which follow the keys.
    async accessibility(browser, url) {
        const open = async () => {
            const page = await openPage(browser, url + '?lang=pl');
            await ready(page);
            const cdp = await page.createCDPSession();
            const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
                .filter(n => !n.ignored)
                .map(n => ({role: n.role?.value, name: n.name?.value ?? '',
                            description: n.description?.value ?? '', value: n.value?.value,
                            focused: n.properties?.some(p => p.name === 'focused' &&
                                                        p.value.value)}));
            return {page, tree};
        };
        const sliders = nodes => nodes.filter(n => n.role === 'slider');
        const onSwitch = page => page.evaluate(() => document.activeElement?.id === 'reader');
        const theSwitch = {role: 'button', name: 'Włącz obsługę czytnika ekranu', value: undefined,
                           description: 'Escape w programie, gdy nie ma w nim czego zamknąć, ' +
                               'wraca do tego przycisku.', focused: true};
        const switchFocused = async (tree, what) => assert.deepEqual(
            (await tree()).find(n => n.focused && n.role !== 'RootWebArea'), theSwitch, what);

        // Tab either way as the visit's first key is on the switch; after another key (the
        // hint closed) it is the program's, which may be answering a question with it.
        for (const {before, key, there} of [{before: [], key: 'Tab', there: true},
                                            {before: [], key: 'Shift+Tab', there: true},
                                            {before: ['Enter'], key: 'Tab', there: false}]) {
            const {page, tree} = await open();
            assert.deepEqual(sliders(await tree()), [], 'no slider before the switch');
            assert.equal(await onSwitch(page), false, 'the program has the keyboard at start');
            for (const other of before) {
                await press(page, other);
            }
            await press(page, key);
            const what = `${key} after ${JSON.stringify(before)}`;
            if (there) {
                await switchFocused(tree, `${what} is on the switch`);
            } else {
                await waitForNoWindow(page, 'Informacja');
                assert.equal(await onSwitch(page), false, `${what} is the program's`);
            }
            await page.close();
        }

        const {page, tree} = await open();
        await press(page, 'Tab');
        // On into the program; the hint's Tab, let go by Qt, comes back to the switch.
        await press(page, 'Tab');
        assert.equal(await onSwitch(page), false, 'the second Tab is in the program');
        await press(page, 'Tab');
        await switchFocused(tree, 'the hint lets Tab go to the switch');
        // The hint closed with Enter; the main window's controls keep Tab, both ways, and
        // Escape leaves them for the switch.
        await press(page, 'Tab');
        await closeHint(page);
        for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab',
                           'Shift+Tab']) {
            await press(page, key);
            assert.equal(await onSwitch(page), false, `${key} in the program stays there`);
        }
        await press(page, 'Escape');
        await page.waitForFunction(() => document.activeElement?.id === 'reader',
                                   {timeout: 2000});
        await switchFocused(tree, 'Escape leads to the switch');
        await press(page, 'Enter');
        await page.waitForFunction(() => document.getElementById('reader').hidden,
                                   {timeout: 2000});
        await sleep(500);
        const found = sliders(await tree());
        assert.deepEqual(found.map(n => n.name), ['Natężenie światła', 'Napięcie', 'Długość fali'],
                         `the sliders' names: ${JSON.stringify(found)}`);
        assert.deepEqual(found.map(n => n.description),
                         ['0 procent', '0,00 wolta, prąd równy zeru', '450 nanometrów'],
                         'the sliders\' spoken values at start');
        // Their quantities, in their own ranges: percent, volts, nanometres.
        assert.deepEqual(found.map(n => n.value), [0, 0, 450], 'the sliders\' values at start');
        // Back on the intensity slider, as after the hint.
        await press(page, 'PageUp');
        await sleep(300);
        const moved = sliders(await tree());
        assert.notDeepEqual(moved.map(n => n.description), found.map(n => n.description),
                            `a key after the switch reaches the program: ${JSON.stringify(moved)}`);
        assert.ok(moved[0].value > 0, `the intensity's value follows: ${moved[0].value}`);
        // A dialog made while the switch is on opens whole, its controls in the tree: the
        // description (F1), whose texts are set before its window is on the page.
        const errors = consoleErrors.length;
        await press(page, 'F1');
        await waitForWindow(page, 'Opis programu');
        await sleep(300);
        const buttons = (await tree()).filter(n => n.role === 'button').map(n => n.name);
        assert.ok(buttons.includes('OK'), `the description's OK in the tree: ${buttons}`);
        assert.deepEqual(consoleErrors.slice(errors), [], 'no error while the dialog opened');
        await page.close();
    },

    // A phone held sideways: the whole window, drawn smaller, fits the page, at twice the
    // density so that it stays sharp, and a finger's tap on the hint's button, where it is drawn,
    // closes it.
    async small(browser, url) {
        const page = await browser.newPage();
        await page.setViewport({width: 640, height: 360, deviceScaleFactor: 2, hasTouch: true});
        await openPage(browser, url + '?lang=pl', {page});
        await ready(page);
        const main = await fitsAt(page, {width: 640, height: 360, deviceScaleFactor: 2});
        await page.screenshot({path: path.join(shots, 'small.png')});
        assert.ok(main.height > 300, `and is not smaller than it must be: ${main.height}`);
        const hint = await windowBox(page, 'Informacja');
        const factor = await page.evaluate(() => window.lunawaPage.scale);
        await page.touchscreen.tap(hint.x + hint.width - 55 * factor,
                                   hint.y + hint.height - 25 * factor);
        await waitForNoWindow(page, 'Informacja');
        await page.close();
    },

    // The browser's window made small after the start, as a phone turned: every window drawn
    // again smaller, sharp, the hint still over the main window and its button where it is
    // drawn; the room back, and the window is at 1x again, the same pixels as at a start there.
    async resize(browser, url) {
        const large = {width: 1024, height: 768, deviceScaleFactor: 1};
        const reference = await browser.newPage();
        await reference.setViewport(large);
        await openPage(browser, url + '?lang=pl', {page: reference});
        await ready(reference);
        await closeHint(reference);
        const start = await windowBox(reference, 'Lunawa');
        const expected = await picture(reference);
        await reference.close();

        const page = await browser.newPage();
        await page.setViewport(large);
        await openPage(browser, url + '?lang=pl', {page});
        await ready(page);
        const scaled = async to => {
            await page.setViewport(to);
            await page.waitForFunction(s => window.lunawaPage.scale !== s, {timeout: 5000},
                                       await page.evaluate(() => window.lunawaPage.scale));
            await sleep(300);
        };
        const phone = {width: 640, height: 360, deviceScaleFactor: 2};
        await scaled(phone);
        await page.screenshot({path: path.join(shots, 'resized.png')});
        const main = await fitsAt(page, phone);
        assert.ok(main.height > 300, `not smaller than it must be: ${main.height}`);
        const hint = await windowBox(page, 'Informacja');
        const centre = b => [b.x + b.width / 2, b.y + b.height / 2];
        assert.ok(Math.abs(centre(main)[0] - centre(hint)[0]) < 8 &&
                  Math.abs(centre(main)[1] - centre(hint)[1]) < 40,
                  `the hint over the main window: ${JSON.stringify([main, hint])}`);
        // The hint's button, at its lower right, drawn smaller by the page's factor.
        const factor = await page.evaluate(() => window.lunawaPage.scale);
        await page.mouse.click(hint.x + hint.width - 55 * factor,
                               hint.y + hint.height - 25 * factor);
        await waitForNoWindow(page, 'Informacja');

        await scaled(large);
        const back = await fitsAt(page, large);
        assert.deepEqual([back.width, back.height], [start.width, start.height],
                         'the window at its size at the start');
        assert.ok(Math.abs(centre(back)[0] - large.width / 2) < 2 &&
                  Math.abs(centre(back)[1] - large.height / 2) < 2,
                  `centred on the page again: ${JSON.stringify(back)}`);
        assert.ok(!differs(await picture(page), expected), 'the same pixels as at the start');
        await page.close();
    },

    // A browser without WebAssembly gets a sentence in its language instead of the program.
    async noWebAssembly(browser, url) {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(() => {
            delete window.WebAssembly;
        });
        await openPage(browser, url + '?lang=uk', {page, wait: false});
        await page.waitForFunction(
            () => document.getElementById('message').className === 'notice', {timeout: 10000});
        const text = await page.$eval('#message', e => e.textContent);
        assert.match(text, /WebAssembly/);
        assert.match(text, /браузер/, `in Ukrainian: ${text}`);
        assert.deepEqual(await windowTitles(page), [], 'no window');
        await page.close();
    },

    // A finger alone: a tap on the intensity slider's groove switches the light on.
    async touch(browser, url) {
        const page = await browser.newPage();
        await page.setViewport({width: 1024, height: 768, hasTouch: true, isMobile: false});
        await openPage(browser, url + '?lang=pl', {page});
        await ready(page);
        const hint = await windowBox(page, 'Informacja');
        // The hint's only button, at its lower right.
        await page.touchscreen.tap(hint.x + hint.width - 55, hint.y + hint.height - 25);
        await waitForNoWindow(page, 'Informacja');
        const main = await windowBox(page, 'Lunawa');
        const before = await picture(page);
        // The intensity slider's groove, right of its handle, in the window's first column.
        await page.touchscreen.tap(main.x + 110, main.y + 392);
        await sleep(500);
        const a = await picture(page);
        await sleep(200);
        const b = await picture(page);
        assert.ok(differs(before, a) && differs(a, b), 'a tap on the slider lit the lamp');
        await page.close();
    },

    // "Pomiary" beside the main window where the page has room for both, and over the scene
    // where it has not, never over the characteristic; always on the page. At the start, and
    // again when the page is made the other size.
    async labPlace(browser, url) {
        const folder = mkdtempSync(path.join(tmpdir(), 'lunawa-panels-'));
        let characteristic;
        try {
            characteristic = desktopPanels(folder).find(p => p.name === 'rys2');
        } finally {
            rmSync(folder, {recursive: true, force: true});
        }
        const wide = {width: 1400, height: 800, beside: true};
        const narrow = {width: 800, height: 700, beside: false};
        const placed = async (page, {width, height, beside}, when) => {
            await page.screenshot({path: path.join(shots, `lab-${width}-${when}.png`)});
            const main = await windowBox(page, 'Lunawa');
            const lab = await windowBox(page, 'Pomiary');
            const seen = `${width} x ${height} ${when}: ${JSON.stringify({main, lab})}`;
            for (const box of [main, lab]) {
                assert.ok(box.x >= 0 && box.x + box.width <= width && box.y >= 0 &&
                          box.y + box.height <= height, `both on the page, ${seen}`);
            }
            if (beside) {
                assert.ok(lab.x >= main.x + main.width, `beside the main window, ${seen}`);
            } else {
                const client = await page.evaluate(() => [...qtWindows()].find(w =>
                    w.querySelector('.window-name')?.textContent === 'Lunawa')
                    .querySelector('canvas').getBoundingClientRect().x);
                assert.ok(lab.x < main.x + main.width && lab.x + lab.width > main.x,
                          `over the main window, ${seen}`);
                assert.ok(lab.x + lab.width <= client + characteristic.x,
                          `clear of the characteristic, ${seen}`);
            }
        };
        for (const [first, then] of [[wide, narrow], [narrow, wide]]) {
            const page = await browser.newPage();
            await page.setViewport({width: first.width, height: first.height});
            await openPage(browser, url + '?lang=pl', {page});
            await ready(page);
            await closeHint(page);
            await openLab(page);
            await sleep(300);
            await placed(page, first, 'at the start');
            await page.setViewport({width: then.width, height: then.height});
            await sleep(600);
            await placed(page, then, 'after a resize');
            await page.close();
        }
    },
};

const server = await startServer(site);
const failed = [];
try {
    for (const [name, check] of Object.entries(checks)) {
        if (only.length && !only.includes(name)) {
            continue;
        }
        // A fresh browser for each check: its storage, its service worker, its clipboard.
        const browser = await launch();
        const t = Date.now();
        try {
            await check(browser, server.url + '/');
            console.log(`test-web: ${name} passed (${Date.now() - t} ms)`);
        } catch (error) {
            failed.push(name);
            console.log(`test-web: ${name} FAILED: ${error.stack ?? error}`);
        } finally {
            await browser.close();
        }
    }
} finally {
    server.stop();
}
if (consoleErrors.length) {
    failed.push('console');
    console.log(`test-web: console FAILED, errors on the page:\n  ${consoleErrors.join('\n  ')}`);
} else {
    console.log('test-web: console passed, no error on the page');
}
if (failed.length) {
    console.log(`test-web: FAILED: ${failed.join(', ')}`);
    process.exit(1);
}
console.log('test-web: all checks passed');
