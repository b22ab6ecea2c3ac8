#pragma once

// The language of the program's texts. Polish is the language they are written in; Ukrainian
// and English come as translations embedded in the program, with Qt's own texts (the OK button,
// a text field's menu) in the same language. Numbers are not affected: their decimal separator
// follows the user's locale, whatever the language.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace lunawa {

// The languages the program speaks, as ISO 639-1 codes; the first is the one its texts are
// written in.
inline const QStringList& knownLanguages() {
    static const QStringList codes{QStringLiteral("pl"), QStringLiteral("uk"),
                                   QStringLiteral("en")};
    return codes;
}

// The language for these command-line arguments and the user's UI languages, most preferred
// first ("uk-UA", "en"; QLocale::uiLanguages()). "--language CODE" or "--language=CODE" wins;
// otherwise the first UI language the program speaks; anything else gets Polish.
[[nodiscard]] QString chooseLanguage(const QStringList& arguments, const QStringList& uiLanguages);

// Installs the program's and Qt's translations into `app` for `language` (one of
// knownLanguages()), replacing any installed before; Polish needs none of the program's own.
void useLanguage(QCoreApplication& app, const QString& language);

// useLanguage(app, chooseLanguage(app's arguments, the system's UI languages)).
void useUserLanguage(QCoreApplication& app);

} // namespace lunawa
