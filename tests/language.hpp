#pragma once

// The program's language in the tests. An in-process suite speaks the user's language, as the
// program does (LUNAWA_TEST_MAIN); a test about the Polish wording itself pins Polish for its
// duration, and a test that starts the program asks for the language its own texts are in.

#include "language/language.hpp"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTranslator>

namespace lunawa::test {

// The language the program chooses for this user when started without --language.
inline QString userLanguage() {
    return chooseLanguage({}, QLocale::system().uiLanguages());
}

// The arguments that start the program in `language`, whatever the environment says.
inline QStringList languageArguments(const QString& language) {
    return {QStringLiteral("--language"), language};
}

// The texts of `language` while it lives, the user's again after it.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& language) {
        useLanguage(*QCoreApplication::instance(), language);
    }
    ~ScopedLanguage() { useUserLanguage(*QCoreApplication::instance()); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    ScopedLanguage(ScopedLanguage&&) = delete;
    ScopedLanguage& operator=(ScopedLanguage&&) = delete;
};

// For a test of the Polish wording itself, the texts it was written in.
class PolishTexts : public ScopedLanguage {
public:
    PolishTexts() : ScopedLanguage(knownLanguages().first()) {}
};

// One embedded translation file read on its own, not through the application: what a language
// should show, to compare with what the application shows.
class Translation {
public:
    // `file` is "lunawa" for the program's texts, "qtbase" for Qt's own.
    Translation(const QString& file, const QString& language)
        : loaded_(translator_.load(file + u'_' + language, QStringLiteral(":/i18n"))) {}

    [[nodiscard]] bool loaded() const { return loaded_; }
    // The translation of `source`, or `source` itself where the file has none, as Qt shows it.
    [[nodiscard]] QString text(const char* context, const char* source) const {
        const QString translated = translator_.translate(context, source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }
    // Whether the file has a translation of `source` at all.
    [[nodiscard]] bool translates(const char* context, const char* source) const {
        return !translator_.translate(context, source).isEmpty();
    }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The program's text in `language`: its source for Polish, else its translation where there is
// one.
inline QString programText(const QString& language, const char* context, const char* source) {
    if (language == knownLanguages().first()) {
        return QString::fromUtf8(source);
    }
    return Translation(QStringLiteral("lunawa"), language).text(context, source);
}

// The key of a caption's mnemonic, the letter after '&', as xdotool names it: "m" for "Po&moc". A
// letter beyond ASCII is named by its Unicode keysym ("U043F" for "п"), which xdotool maps to a
// spare key code.
inline QString mnemonicLetter(const QString& caption) {
    const QChar letter = caption.at(caption.indexOf(u'&') + 1).toLower();
    if (letter.unicode() < 0x80) {
        return QString(letter);
    }
    return QStringLiteral("U%1").arg(letter.unicode(), 4, 16, QLatin1Char('0'));
}

// The same letter with Alt, which reaches the command from anywhere in the window.
inline QString mnemonicKey(const QString& caption) {
    return QStringLiteral("alt+") + mnemonicLetter(caption);
}

// The names by which tests/atspi_reader.py and tests/atspi_actions.py find the program's windows,
// menu items and buttons, and the keys that open "Pomoc" and end the program, in the language
// installed now: their NAMES argument.
inline QString scriptNames() {
    const auto text = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    // A menu item is read without the '&' of its Alt+letter.
    const auto item = [&text](const char* source) {
        return text("MainWindow", source).remove(u'&');
    };
    const QJsonObject names{
        {QStringLiteral("hint"), text("MainWindow", "Informacja")},
        {QStringLiteral("hint_ok"), text("QPlatformTheme", "OK")},
        {QStringLiteral("ok"), text("lunawa::FixedDialog", "OK")},
        {QStringLiteral("description"), text("DescriptionDialog", "Opis programu")},
        {QStringLiteral("about"), text("AboutDialog", "O programie")},
        {QStringLiteral("description_item"), item("&Opis programu")},
        {QStringLiteral("about_item"), item("O p&rogramie")},
        {QStringLiteral("quit_item"), item("Ko&niec")},
        {QStringLiteral("help_key"), mnemonicKey(text("MainWindow", "Po&moc"))},
        {QStringLiteral("quit_key"), mnemonicKey(text("MainWindow", "Ko&niec"))},
    };
    return QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact));
}

} // namespace lunawa::test
