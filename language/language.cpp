#include "language/language.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace lunawa {

namespace {

// "uk-UA", "uk_UA.UTF-8", "UK" -> "uk".
QString primaryLanguage(const QString& name) {
    return name.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
}

} // namespace

QString chooseLanguage(const QStringList& arguments, const QStringList& uiLanguages) {
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString asked;
        if (arguments[i] == option && i + 1 < arguments.size()) {
            asked = arguments[i + 1];
        } else if (arguments[i].startsWith(option + u'=')) {
            asked = arguments[i].mid(option.size() + 1);
        } else {
            continue;
        }
        const QString code = primaryLanguage(asked);
        return knownLanguages().contains(code) ? code : knownLanguages().first();
    }
    for (const QString& name : uiLanguages) {
        QString code = primaryLanguage(name);
        if (knownLanguages().contains(code)) {
            return code;
        }
    }
    return knownLanguages().first();
}

void useLanguage(QCoreApplication& app, const QString& language) {
    // The translators live as children of the application; a second call replaces them.
    for (auto* old : app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const auto install = [&app](const QString& file) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file, QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    };
    install(QStringLiteral("qtbase_") + language);
    if (language != knownLanguages().first()) {
        install(QStringLiteral("lunawa_") + language);
    }
}

void useUserLanguage(QCoreApplication& app) {
    useLanguage(app,
                chooseLanguage(QCoreApplication::arguments(), QLocale::system().uiLanguages()));
}

} // namespace lunawa
