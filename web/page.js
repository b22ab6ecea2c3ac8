// The page around the program: its language, the download with its progress, the readings kept
// in the browser, the scale for small screens, and the service worker for offline use.
'use strict';

(() => {
    // The program's files: PROGRAM.wasm and PROGRAM.js, whose entry is PROGRAM_entry.
    const programName = document.currentScript.dataset.program ?? 'lunawa';
    const known = ['pl', 'uk', 'en'];
    // The page's own sentences, before and around the program; the program's are its own.
    const texts = {
        pl: {
            loading: 'Wczytywanie programu…',
            noWasm: 'Ta przeglądarka nie uruchamia programów WebAssembly. Lunawa działa w nowszej ' +
                    'przeglądarce: Chromium, Chrome, Edge, Firefox lub Safari.',
            failed: 'Nie udało się uruchomić programu: ',
            accessibility: 'Włącz obsługę czytnika ekranu',
            accessibilityWay: 'Escape w programie, gdy nie ma w nim czego zamknąć, wraca do tego przycisku.',
        },
        uk: {
            loading: 'Завантаження програми…',
            noWasm: 'Цей браузер не запускає програм WebAssembly. Lunawa працює в новішому ' +
                    'браузері: Chromium, Chrome, Edge, Firefox або Safari.',
            failed: 'Не вдалося запустити програму: ',
            accessibility: 'Увімкнути підтримку екранного читача',
            accessibilityWay: 'Escape у програмі, коли в ній нічого закривати, повертає до цієї кнопки.',
        },
        en: {
            loading: 'Loading the program…',
            noWasm: 'This browser does not run WebAssembly programs. Lunawa runs in a newer ' +
                    'browser: Chromium, Chrome, Edge, Firefox or Safari.',
            failed: 'The program could not start: ',
            accessibility: 'Turn on screen reader support',
            accessibilityWay: 'Escape in the program, where it has nothing to close, comes back to this button.',
        },
    };
    // ?lang=pl|uk|en chooses; otherwise the program chooses from the browser's languages, as it
    // does from the desktop's. The page speaks the same one until the program says its own.
    const asked = new URLSearchParams(location.search).get('lang');
    const chosen = known.includes(asked) ? asked : null;
    const guess = chosen ?? (navigator.languages ?? [navigator.language])
        .map(name => name.split('-')[0].toLowerCase()).find(code => known.includes(code)) ?? 'pl';
    const say = texts[guess];
    document.documentElement.lang = guess;

    const status = document.getElementById('status');
    const message = document.getElementById('message');
    const progress = document.getElementById('progress');
    const screen = document.getElementById('screen');
    const reader = document.getElementById('reader');
    message.textContent = say.loading;
    reader.textContent = say.accessibility;
    reader.setAttribute('aria-description', say.accessibilityWay);

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        progress.hidden = true;
        message.textContent = say.noWasm;
        message.className = 'notice';
        return;
    }

    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(error =>
            console.warn('Lunawa: no offline copy:', error.message));
    }

    // The program's main window is 660 x 581 pixels inside a frame and title bar of 8 x 30 CSS
    // pixels, which do not scale; where the page is narrower or lower, every window is drawn
    // smaller by the same factor, at the device's full density, so it stays sharp.
    // The factor follows the page's size: when the browser's window is resized or a phone turned,
    // the program draws every window again at the new factor (up to 1 when there is room).
    const content = {width: 660, height: 581};
    const chrome = {width: 8, height: 30};
    const fitting = () => {
        const fit = Math.min(1, (innerWidth - chrome.width) / content.width,
                             (innerHeight - chrome.height) / content.height);
        return Math.max(0.4, Math.floor(fit * 100) / 100);
    };
    const scale = fitting();

    // At start Qt asks the browser about its camera, microphone and location, which the program
    // never uses, and its answer handler fails on Chromium's answers with an error on the console.
    // Without the permissions interface Qt asks nothing; the clipboard works without it.
    Object.defineProperty(navigator, 'permissions', {value: undefined, configurable: true});

    // The download, counted as it arrives; compiled from the same stream.
    const program = fetch(`${programName}.wasm`).then(response => {
        if (!response.ok) {
            throw new Error(`${programName}.wasm: ${response.status} ${response.statusText}`);
        }
        const total = Number(response.headers.get('Content-Length')) || 0;
        const encoded = response.headers.get('Content-Encoding');
        let received = 0;
        const counted = new ReadableStream({
            async start(controller) {
                const reader = response.body.getReader();
                for (;;) {
                    const {done, value} = await reader.read();
                    if (done) {
                        break;
                    }
                    received += value.length;
                    // A compressed transfer counts decompressed bytes against a compressed total.
                    if (total && !encoded) {
                        progress.max = total;
                        progress.value = Math.min(received, total);
                    }
                    controller.enqueue(value);
                }
                controller.close();
            },
        });
        return WebAssembly.compileStreaming(
            new Response(counted, {headers: {'Content-Type': 'application/wasm'}}));
    });

    // The readings' folder (the program's data folder under the home folder) lives in the
    // browser's IndexedDB. It is read in before the program starts and written out after each
    // save (persistFiles, which the program calls); a write takes the files of this tab whole,
    // so of two tabs the one that saved last wins. A lock file only ever binds one tab, whose
    // memory the file system is: one read back from an earlier visit is dropped.
    const dataFolder = '/home/web_user/.local/share';
    const keepFolder = instance => {
        const FS = instance.FS;
        FS.mkdirTree(dataFolder);
        FS.mount(FS.filesystems.IDBFS, {}, dataFolder);
        instance.addRunDependency('lunawa-readings');
        FS.syncfs(true, error => {
            if (error) {
                console.warn('Lunawa: the kept readings could not be read:', error);
            }
            const drop = folder => {
                for (const name of FS.readdir(folder)) {
                    const path = `${folder}/${name}`;
                    if (name === '.' || name === '..') {
                        continue;
                    }
                    if (FS.isDir(FS.stat(path).mode)) {
                        drop(path);
                    } else if (name.endsWith('.lock')) {
                        FS.unlink(path);
                    }
                }
            };
            drop(dataFolder);
            instance.removeRunDependency('lunawa-readings');
        });
        let running = false;
        let again = false;
        instance.persistFiles = () => {
            if (running) {
                again = true;
                return;
            }
            running = true;
            FS.syncfs(false, error => {
                running = false;
                if (error) {
                    console.warn('Lunawa: the readings could not be kept:', error);
                }
                if (again) {
                    again = false;
                    instance.persistFiles();
                }
            });
        };
    };

    // Qt gives the browser's accessibility tree the windows' controls only once its switch in
    // each window is on. The page's first element, in the page's language, turns them all on,
    // and the program has the keyboard back.
    const windows = () => screen.querySelector('#qt-shadow-container')?.shadowRoot;
    reader.addEventListener('click', () => {
        for (const button of windows()?.querySelectorAll('.qt-window-a11y-container > button') ??
                 []) {
            button.click();
        }
        reader.hidden = true;
        windows()?.querySelector('.qt-window:not(.inactive) canvas')?.focus();
    });
    // Once the program has the keyboard, Qt keeps Tab for its own controls. The page takes the
    // keys that lead to the switch before Qt sees them: Tab (either way) as the visit's first
    // key, and Escape wherever the program does not take it (Qt cancels the browser's default
    // for the keys it takes: a menu, a dialog closed). A Tab after other keys is the program's:
    // it may be answering a question. Where Qt's chain lets Tab go, onto its own unnamed switch
    // of a window, the page's named one takes the focus instead.
    let offered = false;
    addEventListener('keydown', event => {
        const first = !offered;
        offered = true;
        if (reader.hidden || event.ctrlKey || event.altKey || event.metaKey) {
            return;
        }
        if (event.key === 'Tab' && first) {
            event.preventDefault();
            event.stopImmediatePropagation();
            reader.focus();
        } else if (event.key === 'Escape' && document.activeElement !== reader) {
            setTimeout(() => {
                if (!event.defaultPrevented && !reader.hidden) {
                    reader.focus();
                }
            });
        }
    }, {capture: true});
    reader.addEventListener('focus', () => {
        offered = true;
    });

    // Qt writes a control's name as the text inside its element, which an <input> (a slider, a
    // check box) does not take for its name: the name is copied to aria-label. It gives a
    // slider's element its value alone, in the browser's default range of 0 to 100: the range
    // comes from the program (lunawaSliderRanges), by the element's id.
    let ranges = null;
    const named = root => {
        for (const input of root.querySelectorAll('.qt-window-a11y-container input')) {
            const name = input.textContent.trim();
            if (name && input.getAttribute('aria-label') !== name) {
                input.setAttribute('aria-label', name);
            }
            if (input.type === 'range' && !input.hasAttribute('min')) {
                ranges ??= window.lunawaPage.instance?.lunawaSliderRanges();
                const range = ranges?.[input.id];
                if (range) {
                    input.step = Number(range.step.toPrecision(9));
                    input.max = range.max;
                    input.min = range.min;
                    // The browser keeps the value it cut to its old range until the value is
                    // given again; as an attribute, which Qt's later values replace.
                    input.setAttribute('value', input.getAttribute('value'));
                }
            }
        }
    };
    const watchWindows = () => {
        const root = windows();
        if (!root) {
            // Qt makes its screen's element a little after the program has loaded.
            const waiting = new MutationObserver(() => {
                if (windows()) {
                    waiting.disconnect();
                    watchWindows();
                }
            });
            waiting.observe(screen, {childList: true, subtree: true});
            return;
        }
        root.addEventListener('focusin', event => {
            if (!reader.hidden && event.target.matches('.qt-window-a11y-container > button')) {
                reader.focus();
            }
        });
        new MutationObserver(() => named(root)).observe(root, {
            subtree: true, childList: true, characterData: true,
        });
    };

    window.lunawaPage = {language: guess, scale};
    const argumentsOf = chosen ? ['--language', chosen] : [];
    qtLoad({
        arguments: argumentsOf,
        preRun: [keepFolder],
        qt: {
            entryFunction: window[`${programName}_entry`],
            module: program,
            containerElements: [screen],
            environment: {QT_SCALE_FACTOR: String(scale)},
            // The program carries its fonts, the desktop's; the visitor's own would change the
            // captions' widths.
            localFonts: {requestPermission: false, familiesCollection: 'NoFontFamilies',
                         extraFamilies: []},
            onLoaded: () => {
                status.hidden = true;
                screen.classList.add('shown');
                reader.hidden = false;
                watchWindows();
            },
            onExit: exit => {
                status.hidden = false;
                progress.hidden = true;
                message.className = 'notice';
                message.textContent = say.failed + (exit.text ?? `exit ${exit.code}`);
                if (exit.crashed) {
                    console.error('Lunawa stopped:', exit.text);
                }
            },
        },
    }).then(instance => {
        // For a look from the browser's developer tools, and for the tests: the program's
        // files (instance.FS).
        window.lunawaPage.instance = instance;
        // After Qt's own handling of the resize, which gives its screen the page's new size: the
        // windows drawn at the new factor and placed on the page again.
        let pending = null;
        const refit = () => {
            clearTimeout(pending);
            pending = setTimeout(() => {
                window.lunawaPage.scale = fitting();
                instance.lunawaFitToPage(window.lunawaPage.scale / scale);
            }, 100);
        };
        addEventListener('resize', refit);
        window.screen.orientation?.addEventListener('change', refit);
    }).catch(error => {
        progress.hidden = true;
        message.className = 'notice';
        message.textContent = say.failed + error.message;
    });
})();
