#include "app/projector.hpp"

#include "app/mainwindow.hpp"

#include <QGuiApplication>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#include <QScreen>
#include <array>
#include <cmath>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lunawa {

namespace {

// The menu bar above the client area at 1x, in logical px.
constexpr int menuBarHeight = 16;
// The frame a window manager adds, in device px, before the window has one to measure: a title
// bar and borders as the common desktops draw them, a little generously.
constexpr QMargins assumedFrame{8, 40, 8, 8};
// Set on the start at the fitting scale, which keeps its scale.
constexpr const char* fittedVariable = "LUNAWA_SCALE_FITTED";

} // namespace

double fittingScale(QSize window, QMargins frame, QSize available, double requested) {
    if (requested <= 1.0) {
        return requested;
    }
    const auto fits = [&](double scale) {
        return std::ceil(window.width() * scale) + frame.left() + frame.right() <=
                   available.width() &&
               std::ceil(window.height() * scale) + frame.top() + frame.bottom() <=
                   available.height();
    };
    if (fits(requested)) {
        return requested;
    }
    for (const double scale : {2.0, 1.5}) {
        if (scale < requested && fits(scale)) {
            return scale;
        }
    }
    return 1.0;
}

void startAtFittingScale(char** argv) {
#ifdef Q_OS_WASM
    // The page scales the window to the browser's; there is no process to start again.
    static_cast<void>(argv);
    return;
#endif
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double requested = asked.toDouble(&number);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!number || requested <= 1.0 || screen == nullptr ||
        qEnvironmentVariableIsSet(fittedVariable)) {
        return;
    }
    // The free area in device pixels: Qt gives it in the logical pixels of the scale asked for.
    const QSize available = screen->availableGeometry().size() * screen->devicePixelRatio();
    const double platformRatio = screen->devicePixelRatio() / requested;
    const QSize window(MainWindow::clientSize.width(),
                       MainWindow::clientSize.height() + menuBarHeight);
    const double scale = fittingScale(window * platformRatio, assumedFrame, available, requested);
    if (scale == requested) {
        return;
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    qputenv(fittedVariable, "1");
#ifdef Q_OS_UNIX
    // The same process, so that whatever waits for it (a desktop's start-up notice, a script)
    // goes on waiting for this one.
    ::execv("/proc/self/exe", argv);
#endif
#if QT_CONFIG(process)
    // Where that is not at hand, a new process with the same arguments; this one ends.
    QStringList arguments;
    for (char** a = argv + 1; *a != nullptr; ++a) {
        arguments << QString::fromLocal8Bit(*a);
    }
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments)) {
        std::exit(0);
    }
#endif
    // Else at the scale asked for, as before (a browser's page, which has no processes, fits
    // the window to itself).
}

} // namespace lunawa
