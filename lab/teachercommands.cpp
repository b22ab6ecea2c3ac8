/*
 * Answers the command-line options that print something and end, without opening a window.
 * runTeacherCommand looks for such an option in the raw arguments first and returns nothing when
 * there is none, so the caller can go on to start the program. Otherwise it sets up the console,
 * an application object and the language, in that order, and hands over to cathodeOf or
 * codesForClass. Each path ends in print, whose result becomes the exit status: 0 for an answer, 2
 * for a wrong or missing value.
 */
#include "lab/teachercommands.hpp"

#include "lab/cathodetexts.hpp"
#include "lab/codesheets.hpp"
#include "language/language.hpp"
#include "model/cathode.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstdio>
#include <string_view>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace lunawa {

namespace {

// The program is a windowed one on Windows, started without a console of its own: its output
// goes to the console it was started from, in UTF-8, where it was not sent elsewhere.
void useParentConsole() {
#ifdef Q_OS_WIN
    // A null handle means that output was not redirected; a file or a pipe has a handle and is
    // left alone. Attaching does not redirect the C streams, so both are reopened on the console,
    // and the code page has to match the UTF-8 that print writes.
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        SetConsoleOutputCP(CP_UTF8);
    }
#endif
}

// Hands status back unchanged, so that a caller can write its message and return in one statement.
int print(std::FILE* to, const QString& text, int status) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
    return status;
}

int cathodeOf(const QString& typed) {
    const std::optional<Cathode> cathode = cathodeOfCode(typed.toStdString());
    if (!cathode) {
        return print(stderr,
                     QCoreApplication::translate("TeacherCommands", "„%1” nie jest kodem katody.")
                         .arg(typed),
                     2);
    }
    return print(stdout,
                 QStringLiteral("%1: %2").arg(QString::fromStdString(cathode->code),
                                              metalChoiceText(cathode->metal, QLocale())),
                 0);
}

int codesForClass(const QString& typed, bool withKey) {
    bool number = false;
    const int count = typed.toInt(&number);
    // toInt clears number for text such as "12a" or an empty one, so these are refused along with
    // 0 and counts over the limit. In the message the typed text is filled in last, so a "%1" in
    // it is not taken for a place to fill.
    if (!number || count < 1 || count > maxClassCodes) {
        return print(
            stderr,
            QCoreApplication::translate(
                "TeacherCommands", "Liczba kodów musi być liczbą całkowitą od 1 do %1, a nie „%2”.")
                .arg(maxClassCodes)
                .arg(typed),
            2);
    }
    const std::vector<std::string> codes = freshClassCodes(count);
    QString lines;
    if (withKey) {
        for (const CodeKeyEntry& entry : codeKey(codes)) {
            lines += keyLine(entry) + QLatin1Char('\n');
        }
    } else {
        for (const std::string& code : codes) {
            lines += QString::fromStdString(code) + QLatin1Char('\n');
        }
    }
    // print adds a line break of its own; without this the list would end in an empty line.
    lines.chop(1);
    return print(stdout, lines, 0);
}

} // namespace

QString commandLineHelp() {
    return QCoreApplication::translate(
        "TeacherCommands",
        "Użycie: lunawa [OPCJA]\n"
        "Symulacja zjawiska fotoelektrycznego zewnętrznego.\n"
        "\n"
        "  --language KOD              język programu: pl, uk albo en\n"
        "  --cathode-of KOD            metal, który kryje kod katody od nauczyciela\n"
        "  --cathode-codes LICZBA      tyle różnych kodów katod, jeden w wierszu\n"
        "  --cathode-codes LICZBA --key\n"
        "                              kody z kluczem: kod, metal i praca wyjścia\n"
        "  --help                      ten opis\n"
        "  --version                   wersja programu");
}

std::optional<int> runTeacherCommand(int argc, char* argv[]) {
    constexpr std::string_view of = "--cathode-of";
    constexpr std::string_view codes = "--cathode-codes";
    constexpr std::string_view key = "--key";
    constexpr std::string_view help = "--help";
    constexpr std::string_view version = "--version";
    // The first of the four options wins, wherever it stands: in "lunawa --language uk
    // --cathode-of KOD" at stops at 3. Comparing with a string_view compares the text, not the
    // pointers.
    int at = 1;
    while (at < argc && argv[at] != of && argv[at] != codes && argv[at] != help &&
           argv[at] != version) {
        ++at;
    }
    if (at == argc) {
        return std::nullopt;
    }
    useParentConsole();
    // arguments() and the translations below need a living application object, and the language
    // has to be chosen before the first text is translated.
    QCoreApplication app(argc, argv);
    useUserLanguage(app);
    const QStringList arguments = QCoreApplication::arguments();
    const QString& command = arguments.at(at);
    // data() serves as a C string here only because these views cover whole literals, which end in
    // a null character. Help and version are answered before the check for a value, as they take
    // none.
    if (command == QLatin1String(help.data())) {
        return print(stdout, commandLineHelp(), 0);
    }
    if (command == QLatin1String(version.data())) {
        return print(stdout, QStringLiteral("Lunawa " LUNAWA_VERSION), 0);
    }
    if (at + 1 >= arguments.size()) {
        return print(
            stderr,
            command == QLatin1String(of.data())
                ? QCoreApplication::translate("TeacherCommands", "Użycie: lunawa --cathode-of KOD")
                : QCoreApplication::translate("TeacherCommands",
                                              "Użycie: lunawa --cathode-codes LICZBA [--key]"),
            2);
    }
    const QString& value = arguments.at(at + 1);
    if (command == QLatin1String(of.data())) {
        return cathodeOf(value);
    }
    // The key option counts anywhere among the arguments, but the number has to follow its option
    // directly: "--cathode-codes --key 5" is refused, as "--key" is read as the number.
    return codesForClass(value, arguments.contains(QLatin1String(key.data())));
}

} // namespace lunawa
