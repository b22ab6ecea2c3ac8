#pragma once

// A private X server for tests that run the program itself. Xvfb writes its display number to
// the given descriptor once it accepts clients, so parallel runs never clash; without -noreset
// it resets whenever its last client leaves and refuses connections meanwhile.

#include <QProcess>
#include <QSize>
#include <QTest>

// Starts `xvfb` with one screen of `size` pixels; on success `display` is its name (":3"). Use
// with QVERIFY(startXvfb(...)).
inline bool startXvfb(QProcess& xvfb, QString& display, QSize size = {800, 600}) {
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
    if (!xvfb.waitForStarted(5000)) {
        qWarning("Xvfb is missing: run scripts/install-deps.sh");
        return false;
    }
    while (!xvfb.canReadLine()) {
        if (!xvfb.waitForReadyRead(10000)) {
            qWarning("Xvfb did not report its display");
            return false;
        }
    }
    display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine().trimmed());
    return true;
}
