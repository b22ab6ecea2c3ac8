// node web/test/dom.mjs SITE [QUERY]: the page's element tree once the program runs, to see
// what Qt made of the windows (a tool for writing the tests, not a test).
import {openPage, startServer, launch} from './harness.mjs';

const server = await startServer(process.argv[2]);
const browser = await launch();
try {
    const page = await openPage(browser, server.url + '/' + (process.argv[3] ?? ''), {wait: false});
    await new Promise(r => setTimeout(r, 6000));
    console.log(await page.evaluate(() => {
        const walk = (e, depth) => {
            const name = e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') +
                (typeof e.className === 'string' && e.className ? '.' + e.className.split(' ').join('.') : '');
            const label = e.getAttribute('aria-label') ?? e.getAttribute('role') ?? '';
            const text = e.children.length === 0 ? e.textContent.trim().slice(0, 40) : '';
            return '  '.repeat(depth) + name + (label ? ` [${label}]` : '') + (text ? ` "${text}"` : '') +
                '\n' + [...e.children].map(c => walk(c, depth + 1)).join('');
        };
        return walk(document.body, 0) +
            [...qtWindows()].map(w => walk(w, 1)).join('');
    }));
} finally {
    await browser.close();
    server.stop();
}
