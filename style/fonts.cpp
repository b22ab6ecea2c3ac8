#include "style/fonts.hpp"

#include <QDir>
#include <QFontDatabase>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace lunawa {

namespace {

// The Wine font package's folder: on Linux in the file system, under Wine through its Z: drive,
// which maps the host's root. Empty on Windows proper, whose Tahoma, Arial, Times New Roman and
// Verdana are the faces the layout was made with. Wine lists Tahoma under that name, but Qt does
// not find it there, so under Wine the program takes the same files as on Linux.
QString wineFontFolder() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr) {
        return {};
    }
    return QStringLiteral("Z:/usr/share/wine/fonts");
#elif defined(LUNAWA_EMBEDDED_FONTS)
    return QStringLiteral(":/fonts/wine");
#else
    return QStringLiteral("/usr/share/wine/fonts");
#endif
}

} // namespace

void registerFonts() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
#ifdef LUNAWA_EMBEDDED_FONTS
    // The faces the program carries besides Wine's (style/CMakeLists.txt), where no system has
    // them.
    const QDir embedded(QStringLiteral(":/fonts"));
    for (const QString& file : embedded.entryList(QDir::Files)) {
        QFontDatabase::addApplicationFont(embedded.filePath(file));
    }
#endif
    const QString folder = wineFontFolder();
    if (folder.isEmpty()) {
        return;
    }
    const QDir wineFonts(folder);
    for (const auto* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
        const QString path = wineFonts.filePath(QString::fromLatin1(file));
        if (QFile::exists(path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    // Fallbacks where the Wine fonts are missing.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont pixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    // Vertical hinting, asked for by name, on every system and screen. Windows' default
    // rendering snaps each glyph's advance to whole pixels, which at 11 px makes Tahoma's captions
    // up to a tenth wider than the faces' own widths ("Natężenie światła =" 106 px instead of 96,
    // past the value beside it); vertical hinting keeps the outlines crisp and the advances as
    // designed, the widths the layout has on Linux, where it is fontconfig's default (hintslight).
    // Left to the default, Qt 6.8 turns hinting off where it scales for a dense screen, and the
    // panels' digits at 2x would differ from the same panel drawn at 2x anywhere else.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

int pointsToPixels(int points) {
    // Rounded half up, as a 96-dpi screen turns points into cell heights.
    return (points * 96 + 36) / 72;
}

} // namespace lunawa
