// The desktop's three panels at start, for the browser's test of the same pixels (web/test/):
//   webpanels FOLDER
// writes FOLDER/rys1.rgba ... (the picture each panel shows at 1x, 8-bit RGBA rows) and prints
// one line for each: its name, where it stands in the main window's client area, and its size.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; the language and the
// numbers are Polish, as the page's with ?lang=pl in a Polish browser.
#include "app/mainwindow.hpp"
#include "app/panelview.hpp"
#include "language/language.hpp"
#include "style/fonts.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: webpanels FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunawa"));
    lunawa::registerFonts();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    lunawa::useLanguage(app, QStringLiteral("pl"));
    const QTemporaryDir data;
    MainWindow form({}, nullptr, data.filePath(QStringLiteral("readings.txt")));
    QCoreApplication::processEvents();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* name : {"rys1", "rys2", "rys3"}) {
        const auto* view = form.findChild<PanelView*>(QString::fromLatin1(name));
        if (view == nullptr) {
            std::fprintf(stderr, "webpanels: no panel %s\n", name);
            return 1;
        }
        const QImage picture = view->image().convertToFormat(QImage::Format_RGBA8888);
        QFile file(out.filePath(QString::fromLatin1(name) + QStringLiteral(".rgba")));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "webpanels: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        for (int y = 0; y < picture.height(); ++y) {
            file.write(reinterpret_cast<const char*>(picture.constScanLine(y)),
                       qsizetype(picture.width()) * 4);
        }
        const QPoint at = view->mapTo(&form, QPoint());
        std::printf("%s %d %d %d %d\n", name, at.x(), at.y(), picture.width(), picture.height());
    }
    return 0;
}
