// The language of the program's texts: which one it chooses, that choosing again leaves only the
// new one's texts, that Qt's own texts follow it, and the program itself choosing it from its
// environment and its command line; the teacher's commands, which answer in the user's language
// and say the same in every one.

#include "app/mainwindow.hpp"
#include "lab/cathodetexts.hpp"
#include "lab/teachercommands.hpp"
#include "language/language.hpp"
#include "tests/language.hpp"
#include "tests/testmain.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <utility>

#ifdef LUNAWA_PROGRAM
#include "tests/xvfb.hpp"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <set>
#endif

using namespace lunawa;
using test::ScopedLanguage;
using test::Translation;

namespace {

// Qt's texts that the program's windows show: a message box's buttons and the context menu of
// its read-only text fields (the description and the notice of "O programie").
struct QtTexts {
    QString ok;
    QString cancel;
    QString copy;
    QString selectAll;
};

QtTexts shownQtTexts() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QPlainTextEdit field(QStringLiteral("t"));
    field.setReadOnly(true);
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const auto action = [&menu](const char* name) {
        const auto* a = menu->findChild<QAction*>(QString::fromLatin1(name));
        // The menu adds the shortcut after a tab; the command itself is before it.
        return a != nullptr ? a->text().section(u'\t', 0, 0) : QString();
    };
    return {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text(),
            action("edit-copy"), action("select-all")};
}

// The same texts as Qt's translation file for `language` gives them.
QtTexts expectedQtTexts(const QString& language) {
    const Translation qt(QStringLiteral("qtbase"), language);
    return {qt.text("QPlatformTheme", "OK"), qt.text("QPlatformTheme", "Cancel"),
            qt.text("QWidgetTextControl", "&Copy"), qt.text("QWidgetTextControl", "Select All")};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void useLanguageLeavesOnlyTheLast_data();
    void useLanguageLeavesOnlyTheLast();
    void qtTextsDifferBetweenLanguages();
    void windowShowsTranslation_data();
    void windowShowsTranslation();
#ifdef LUNAWA_PROGRAM
    void programChoosesLanguage_data();
    void programChoosesLanguage();
    void teacherFindsMetalOfCode_data();
    void teacherFindsMetalOfCode();
    void teacherGetsCodesForClass();
    void teacherCommandRefused_data();
    void teacherCommandRefused();
    void teacherGetsKey_data();
    void teacherGetsKey();
    void helpAndVersion_data();
    void helpAndVersion();
#endif
};

void TestLanguage::chooseLanguage_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    const QStringList ukrainian{"uk-UA", "uk"};
    // The command line wins over the user's languages, in either form and with a region or an
    // encoding; a language the program does not speak gets Polish, as the user asked for none
    // of the others.
    QTest::newRow("--language uk") << QStringList{"--language", "uk"} << QStringList{"en"} << "uk";
    QTest::newRow("--language=en") << QStringList{"--language=en"} << ukrainian << "en";
    QTest::newRow("--language=uk-UA") << QStringList{"--language=uk-UA"} << QStringList{} << "uk";
    QTest::newRow("--language uk_UA.UTF-8")
        << QStringList{"--language", "uk_UA.UTF-8"} << QStringList{} << "uk";
    QTest::newRow("--language EN") << QStringList{"--language", "EN"} << QStringList{} << "en";
    QTest::newRow("--language pl over uk") << QStringList{"--language", "pl"} << ukrainian << "pl";
    QTest::newRow("unknown code") << QStringList{"--language=de"} << QStringList{"en"} << "pl";
    QTest::newRow("empty code") << QStringList{"--language="} << ukrainian << "pl";
    // Without a value the option asks for nothing: the user's languages decide.
    QTest::newRow("option without value") << QStringList{"--language"} << ukrainian << "uk";
    QTest::newRow("other arguments")
        << QStringList{"-platform", "xcb", "uk"} << QStringList{"en"} << "en";
    // The first of the user's languages that the program speaks, so a German user with English
    // as the second choice gets English rather than Polish.
    QTest::newRow("uk-UA, uk") << QStringList{} << ukrainian << "uk";
    QTest::newRow("de-DE, de, en-US")
        << QStringList{} << QStringList{"de-DE", "de", "en-US"} << "en";
    QTest::newRow("en-GB before uk") << QStringList{} << QStringList{"en-GB", "uk-UA"} << "en";
    QTest::newRow("pl-PL") << QStringList{} << QStringList{"pl-PL"} << "pl";
    QTest::newRow("C") << QStringList{} << QStringList{"C"} << "pl";
    QTest::newRow("none") << QStringList{} << QStringList{} << "pl";
    QTest::newRow("none spoken") << QStringList{} << QStringList{"de-DE", "fr"} << "pl";
}

void TestLanguage::chooseLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(lunawa::chooseLanguage(QStringList{QStringLiteral("lunawa")} + arguments, uiLanguages),
             chosen);
}

void TestLanguage::useLanguageLeavesOnlyTheLast_data() {
    QTest::addColumn<QStringList>("languages"); // chosen one after another
    QTest::newRow("uk") << QStringList{"uk"};
    QTest::newRow("en") << QStringList{"en"};
    QTest::newRow("uk, en") << QStringList{"uk", "en"};
    QTest::newRow("uk, en, pl") << QStringList{"uk", "en", "pl"};
    QTest::newRow("en, uk") << QStringList{"en", "uk"};
    QTest::newRow("pl, uk, uk") << QStringList{"pl", "uk", "uk"};
}

// Choosing a language again replaces the translations installed before: English, whose texts in
// Qt are the untranslated ones, and Polish, whose texts in the program are, show no text left
// from the language before them.
void TestLanguage::useLanguageLeavesOnlyTheLast() {
    QFETCH(QStringList, languages);
    const ScopedLanguage scope(languages.first());
    for (const QString& language : languages.mid(1)) {
        useLanguage(*QCoreApplication::instance(), language);
    }
    const QString last = languages.last();
    QVERIFY(Translation(QStringLiteral("qtbase"), last).loaded());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Informacja"),
             test::programText(last, "MainWindow", "Informacja"));
    QCOMPARE(QCoreApplication::translate("Units", "V"), test::programText(last, "Units", "V"));
    const QtTexts shown = shownQtTexts();
    const QtTexts expected = expectedQtTexts(last);
    QCOMPARE(shown.cancel, expected.cancel);
    QCOMPARE(shown.copy, expected.copy);
    QCOMPARE(shown.selectAll, expected.selectAll);
}

// Qt's own texts in the program's three languages: each its own, and only English as Qt writes
// it. "OK" is written so in all three (Qt's own translations say so); the other buttons and the
// text field's commands differ.
void TestLanguage::qtTextsDifferBetweenLanguages() {
    std::map<QString, QtTexts> shown;
    for (const QString& language : knownLanguages()) {
        const ScopedLanguage scope(language);
        shown[language] = shownQtTexts();
        QCOMPARE(shown[language].ok, expectedQtTexts(language).ok);
        QCOMPARE(shown[language].ok, QStringLiteral("OK"));
    }
    const QtTexts& pl = shown[QStringLiteral("pl")];
    const QtTexts& uk = shown[QStringLiteral("uk")];
    const QtTexts& en = shown[QStringLiteral("en")];
    QCOMPARE(en.cancel, QStringLiteral("Cancel"));
    QCOMPARE(en.copy, QStringLiteral("&Copy"));
    QCOMPARE(en.selectAll, QStringLiteral("Select All"));
    for (const auto& [a, b] : {std::pair{&pl, &en}, std::pair{&uk, &en}, std::pair{&pl, &uk}}) {
        QVERIFY2(a->cancel != b->cancel, qPrintable(a->cancel));
        QVERIFY2(a->copy != b->copy, qPrintable(a->copy));
        QVERIFY2(a->selectAll != b->selectAll, qPrintable(a->selectAll));
    }
}

void TestLanguage::windowShowsTranslation_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("object"); // the object's name in the window
    QTest::addColumn<QString>("source"); // its Polish text, in context MainWindow
    const std::pair<const char*, const char*> shown[] = {
        {"hint", "Informacja"},
        {"Pauza1", "&Pauza"},
        {"Koniec1", "Ko&niec"},
        {"Pomoc1", "Po&moc"},
        {"Opisprogramu1", "&Opis programu"},
        {"StaticText3", "Natężenie światła ="},
        {"StaticText4", "Napięcie ="},
        {"suwaklambda", "Długość fali"},
        {"rys2", "Charakterystyka prądowo-napięciowa"}};
    for (const char* language : {"uk", "en"}) {
        for (const auto& [object, source] : shown) {
            QTest::addRow("%s %s", language, object) << language << object << source;
        }
    }
}

// The window built in Ukrainian or English shows the translation in its hint's title, its menu,
// its labels and its controls' accessible names.
void TestLanguage::windowShowsTranslation() {
    QFETCH(QString, language);
    QFETCH(QString, object);
    QFETCH(QString, source);
    const QByteArray sourceText = source.toUtf8();
    const Translation translation(QStringLiteral("lunawa"), language);
    QVERIFY2(translation.loaded(), "the translation is not embedded");
    if (!translation.translates("MainWindow", sourceText.constData())) {
        QSKIP(qPrintable(
            QStringLiteral("lunawa_%1.ts has no translation of \"%2\" yet").arg(language, source)));
    }
    const QString expected = translation.text("MainWindow", sourceText.constData());
    QVERIFY(expected != source);

    const ScopedLanguage scope(language);
    MainWindow form(std::make_unique<SeededRandom>(1));
    QString text;
    if (object == QLatin1String("hint")) {
        text = form.hint()->windowTitle();
    } else if (auto* action = form.findChild<QAction*>(object)) {
        text = action->text();
    } else if (auto* menu = form.findChild<QMenu*>(object)) {
        text = menu->title();
    } else if (auto* label = form.findChild<QLabel*>(object)) {
        text = label->text();
    } else if (auto* widget = form.findChild<QWidget*>(object)) {
        text = widget->accessibleName();
    }
    QCOMPARE(text, expected);
}

#ifdef LUNAWA_PROGRAM

void TestLanguage::programChoosesLanguage_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value, beside DISPLAY
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANGUAGE=uk") << QStringList{"LANGUAGE=uk"} << QStringList{} << "uk";
    QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"} << QStringList{} << "en";
    QTest::newRow("LC_MESSAGES=uk_UA.UTF-8")
        << QStringList{"LC_MESSAGES=uk_UA.UTF-8"} << QStringList{} << "uk";
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C"} << QStringList{} << "pl";
    QTest::newRow("LANGUAGE=uk, --language en")
        << QStringList{"LANGUAGE=uk"} << QStringList{"--language", "en"} << "en";
    QTest::newRow("LANGUAGE=en, --language=xx")
        << QStringList{"LANGUAGE=en"} << QStringList{"--language=xx"} << "pl";
}

// The program itself, started on the test's X server: the title of its start-up hint is the
// chosen language's.
void TestLanguage::programChoosesLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, chosen);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is missing: run scripts/install-deps.sh");
    const QString display = xvfbDisplay();
    QVERIFY(!display.isEmpty());

    // The hint's title in each language; where two are the same the languages cannot be told
    // apart by it.
    QHash<QString, QString> titles;
    for (const QString& language : knownLanguages()) {
        titles.insert(test::programText(language, "MainWindow", "Informacja"), language);
    }
    if (titles.size() < knownLanguages().size()) {
        QSKIP("the translations do not translate \"Informacja\" yet");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : environment) {
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    env.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUNAWA_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(5000), "the program did not start");

    // The titles of the program's windows on the screen until one is a hint's.
    QString hint;
    const QDeadlineTimer deadline(20000);
    while (hint.isEmpty() && !deadline.hasExpired() && program.state() == QProcess::Running) {
        QProcess xdotool;
        QProcessEnvironment toolEnv = QProcessEnvironment::systemEnvironment();
        toolEnv.insert(QStringLiteral("DISPLAY"), display);
        xdotool.setProcessEnvironment(toolEnv);
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--pid"),
                       QString::number(program.processId()), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--name"), QStringLiteral("."),
                       QStringLiteral("getwindowname"), QStringLiteral("%@")});
        QVERIFY2(xdotool.waitForFinished(10000), "xdotool did not finish");
        for (const QByteArray& line : xdotool.readAllStandardOutput().split('\n')) {
            if (titles.contains(QString::fromUtf8(line))) {
                hint = QString::fromUtf8(line);
            }
        }
        QThread::msleep(50);
    }
    const QByteArray err = program.readAllStandardError();
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(!hint.isEmpty(),
             qPrintable(QStringLiteral("no start-up hint: ") + QString::fromLocal8Bit(err)));
    QCOMPARE(titles.value(hint), chosen);
}

namespace {

struct CommandRun {
    int status = -1;
    QString output;
    QString errors;
};

// The program run as a teacher's command, in `locale` and without any display: these commands
// must work on a machine without a desktop, over ssh.
CommandRun runCommand(const QStringList& arguments, const QString& locale = QStringLiteral("C")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("LC_ALL"), locale);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUNAWA_PROGRAM), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

void TestLanguage::teacherFindsMetalOfCode_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("pl") << "pl"
                        << "pl_PL.UTF-8";
    QTest::newRow("uk") << "uk"
                        << "uk_UA.UTF-8";
    QTest::newRow("en") << "en"
                        << "en_US.UTF-8";
}

// The metal of a code as typed, named in the user's language with the user's decimal separator:
// the same metal in every language, as the code's own table of metals has it.
void TestLanguage::teacherFindsMetalOfCode() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    for (const char* typed : {"K7QX", " k7-qx", "MXUQ", "55H8"}) {
        const std::optional<Cathode> cathode = cathodeOfCode(typed);
        QVERIFY(cathode);
        const CommandRun run =
            runCommand({QStringLiteral("--cathode-of"), QString::fromLatin1(typed)}, locale);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
        QString expected;
        {
            const ScopedLanguage scope(language);
            expected = QString::fromStdString(cathode->code) + QStringLiteral(": ") +
                       metalChoiceText(cathode->metal, QLocale(locale)) + QLatin1Char('\n');
        }
        QCOMPARE(run.output, expected);
        // The symbol, which no language translates, and the decimal separator of the locale.
        const MetalData& data = metalData(cathode->metal);
        QVERIFY(run.output.contains(QStringLiteral("(%1)").arg(QLatin1String(data.symbol))));
        QVERIFY(run.output.contains(QLocale(locale).toString(data.workFunction, 'f', 2)));
    }
}

// A class's codes: as many as asked, all different and valid, every metal that codes stand for
// among them about as often as any other, and another list at the next call.
void TestLanguage::teacherGetsCodesForClass() {
    const CommandRun first =
        runCommand({QStringLiteral("--cathode-codes"), QStringLiteral("1000")});
    QCOMPARE(first.status, 0);
    const QStringList codes = first.output.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(codes.size(), 1000);
    QCOMPARE(std::set<QString>(codes.begin(), codes.end()).size(), std::size_t{1000});
    std::map<Metal, int> perMetal;
    for (const QString& code : codes) {
        const std::optional<Cathode> cathode = cathodeOfCode(code.toStdString());
        QVERIFY2(cathode && QString::fromStdString(cathode->code) == code, qPrintable(code));
        ++perMetal[cathode->metal];
    }
    QCOMPARE(perMetal.size(), codedMetals().size());
    const int even = 1000 / static_cast<int>(codedMetals().size());
    for (const auto& [metal, count] : perMetal) {
        QVERIFY2(count >= even && count <= even + 1, qPrintable(QString::number(count)));
    }
    const CommandRun second =
        runCommand({QStringLiteral("--cathode-codes"), QStringLiteral("1000")});
    QCOMPARE(second.status, 0);
    QVERIFY(second.output != first.output);
}

void TestLanguage::teacherCommandRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("mistyped code") << QStringList{"--cathode-of", "K7QY"};
    QTest::newRow("swapped code") << QStringList{"--cathode-of", "7KQX"};
    QTest::newRow("no code") << QStringList{"--cathode-of"};
    QTest::newRow("no codes") << QStringList{"--cathode-codes", "0"};
    QTest::newRow("too many codes") << QStringList{"--cathode-codes", "10001"};
    QTest::newRow("not a number") << QStringList{"--cathode-codes", "sto"};
    QTest::newRow("no count") << QStringList{"--cathode-codes"};
    QTest::newRow("key without count") << QStringList{"--cathode-codes", "--key"};
}

// A wrong command says why on the error output and ends with status 2, printing nothing a
// script could take for an answer.
void TestLanguage::teacherCommandRefused() {
    QFETCH(QStringList, arguments);
    const CommandRun run = runCommand(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.output.isEmpty());
    QVERIFY(!run.errors.trimmed().isEmpty());
}

void TestLanguage::teacherGetsKey_data() {
    teacherFindsMetalOfCode_data();
}

// The key of a class's codes, as its sheet for the teacher has it: every code once, in the order
// of the codes, each with the metal its own table gives, in the user's language and with the
// user's decimal separator.
void TestLanguage::teacherGetsKey() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const CommandRun run = runCommand(
        {QStringLiteral("--cathode-codes"), QStringLiteral("120"), QStringLiteral("--key")},
        locale);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 120);
    QStringList codes;
    std::set<Metal> metals;
    const ScopedLanguage scope(language);
    for (const QString& line : lines) {
        const QString code = line.section(QStringLiteral(": "), 0, 0);
        const std::optional<Cathode> cathode = cathodeOfCode(code.toStdString());
        QVERIFY2(cathode && QString::fromStdString(cathode->code) == code, qPrintable(line));
        QCOMPARE(line.section(QStringLiteral(": "), 1),
                 metalChoiceText(cathode->metal, QLocale(locale)));
        codes << code;
        metals.insert(cathode->metal);
    }
    QStringList sorted = codes;
    sorted.sort();
    QCOMPARE(codes, sorted);
    sorted.removeDuplicates();
    QCOMPARE(sorted.size(), 120);
    QCOMPARE(metals.size(), codedMetals().size());
}

void TestLanguage::helpAndVersion_data() {
    teacherFindsMetalOfCode_data();
}

// --help and --version print in the user's language without any display and end with 0, the
// options the help names being the ones the program takes.
void TestLanguage::helpAndVersion() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const CommandRun help = runCommand({QStringLiteral("--help")}, locale);
    QCOMPARE(help.status, 0);
    QVERIFY2(help.errors.isEmpty(), qPrintable(help.errors));
    for (const char* option :
         {"--language", "--cathode-of", "--cathode-codes", "--key", "--help", "--version"}) {
        QVERIFY2(help.output.contains(QLatin1String(option)), option);
    }
    const ScopedLanguage scope(language);
    QCOMPARE(help.output, commandLineHelp() + QLatin1Char('\n'));
    const CommandRun version = runCommand({QStringLiteral("--version")}, locale);
    QCOMPARE(version.status, 0);
    QVERIFY(QRegularExpression(QStringLiteral("^Lunawa \\d+\\.\\d+\\.\\d+\n$"))
                .match(version.output)
                .hasMatch());
}
#endif

LUNAWA_TEST_MAIN(TestLanguage)

#include "tst_language.moc"
