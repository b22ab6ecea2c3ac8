#pragma once

// The private X server of a test that runs the program itself. ctest starts such a test through
// scripts/with-xvfb.sh, which serves it a display of its own.

#include <QString>
#include <QtGlobal>

// The private server's display (":3"); empty, with a warning, when the test runs without one.
// Use with QVERIFY(!xvfbDisplay().isEmpty()).
inline QString xvfbDisplay() {
    QString display = qEnvironmentVariable("LUNAWA_XVFB_DISPLAY");
    if (display.isEmpty()) {
        qWarning("no private X server: run the test through scripts/with-xvfb.sh, as ctest does");
    }
    return display;
}

// The extended regular expression by which `xdotool search --name` finds the windows titled
// `title` and no others.
inline QString exactTitle(const QString& title) {
    QString pattern(u'^');
    for (const QChar c : title) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) {
            pattern += u'\\';
        }
        pattern += c;
    }
    return pattern + u'$';
}
