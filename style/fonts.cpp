#include "fonts.hpp"

#include <QDir>
#include <QFontDatabase>

namespace lunawa {

void registerFonts() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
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
    return font;
}

int pointsToPixels(int points) {
    // Rounded half up, as a 96-dpi screen turns points into cell heights.
    return (points * 96 + 36) / 72;
}

} // namespace lunawa
