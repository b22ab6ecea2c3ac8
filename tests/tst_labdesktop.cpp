// The lab's data where it goes on a desktop, with the real programs a class has: the table and a
// picture read back from the X clipboard by another program, the CSV opened by a spreadsheet
// under a Polish and an American locale, and the readings' file after the program is killed at
// random moments while readings are being added.

#include "app/labwindow.hpp"
#include "app/panelview.hpp"
#include "lab/labbook.hpp"
#include "language/language.hpp"
#include "model/readings.hpp"
#include "style/fonts.hpp"
#include "tests/language.hpp"
#include "tests/window.hpp"
#include "tests/xvfb.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace lunawa;
using test::ModalAnswers;
using test::Window;

namespace {

QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Runs a program to its end while this one's event loop runs, so that the clipboard this program
// owns can answer it; what it printed, or nothing when it failed.
std::optional<QByteArray>
runBeside(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
          int timeoutMs = 20000) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    const QDeadlineTimer deadline(timeoutMs);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(5);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        qWarning("%s did not end", qPrintable(program));
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The X clipboard as another program reads it, in the form `target`.
std::optional<QByteArray> clipboardAs(const char* target) {
    return runBeside(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"),
                                               QString::fromLatin1(target)});
}

// Saves the lab's table as CSV through its window's "Zapisz…", as a user does.
void saveTable(Window& w, const QString& path) {
    ModalAnswers answers(&w.form);
    answers.add([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                        Qt::Key_Return);
    });
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Zapisz1"))->click();
    QTRY_VERIFY(answers.settled());
}

// The cells of the first sheet of a flat OpenDocument spreadsheet: numbers as numbers, text as
// text, an empty cell as nothing.
struct Cell {
    std::optional<double> number;
    QString text;
};
using Sheet = std::vector<std::vector<Cell>>;

Sheet readSheet(const QByteArray& document) {
    Sheet sheet;
    QXmlStreamReader xml(document);
    Cell cell;
    int repeat = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("table:table-row")) {
            sheet.emplace_back();
        } else if (xml.isStartElement() &&
                   xml.qualifiedName() == QLatin1String("table:table-cell")) {
            const QXmlStreamAttributes a = xml.attributes();
            cell = {};
            if (a.value(QLatin1String("office:value-type")) == QLatin1String("float")) {
                cell.number = a.value(QLatin1String("office:value")).toDouble();
            }
            repeat = a.hasAttribute(QLatin1String("table:number-columns-repeated"))
                         ? a.value(QLatin1String("table:number-columns-repeated")).toInt()
                         : 1;
        } else if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("text:p")) {
            cell.text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table-cell") &&
                   !sheet.empty()) {
            for (int i = 0; i < std::min(repeat, 64); ++i) {
                sheet.back().push_back(cell);
            }
        } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table")) {
            break; // the first sheet only
        }
    }
    return sheet;
}

// The program itself on the test's display, its windows found and keys pressed with xdotool.
class Program {
public:
    explicit Program(const QString& dataHome) {
        env_ = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"}) {
            env_.remove(QString::fromLatin1(name));
        }
        env_.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    }

    bool start() {
        process_.setProcessEnvironment(env_);
        process_.start(QStringLiteral(LUNAWA_PROGRAM), {});
        return process_.waitForStarted(5000);
    }
    void kill() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Closes the start-up hint with Enter and gives the main window the keyboard; false when
    // either window did not come.
    bool ready() {
        const QString hint = window(QCoreApplication::translate("MainWindow", "Informacja"));
        if (hint.isEmpty() || !focus(hint) ||
            !xdotool({QStringLiteral("key"), QStringLiteral("Return")}) || !gone(hint)) {
            return false;
        }
        main_ = window(QStringLiteral("Lunawa"));
        return !main_.isEmpty() && pressInMain(QString());
    }
    // Presses `keys` (xdotool's names) in the main window; only gives it the keyboard when empty.
    bool pressInMain(const QString& keys) {
        if (!focus(main_)) {
            return false;
        }
        // The focus reaches the program's event loop a moment after the server has it.
        QThread::msleep(200);
        return keys.isEmpty() || xdotool({QStringLiteral("key"), keys}).has_value();
    }
    // "Koniec" by its Alt+letter; whether the program then ended of itself.
    bool quit() {
        if (!pressInMain(test::mnemonicKey(QCoreApplication::translate("MainWindow", "Ko&niec")))) {
            return false;
        }
        return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    // The program's window of this title, once it shows; empty after `wait` ms without it.
    [[nodiscard]] QString window(const QString& title, int wait = 20000) const {
        const QDeadlineTimer deadline(wait);
        do {
            const auto found =
                xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                         QString::number(process_.processId()), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), exactTitle(title)});
            if (found && !found->trimmed().isEmpty()) {
                return QString::fromLatin1(found->split('\n').first());
            }
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return {};
    }
    // Whether `window` is no longer shown, waiting for it a while.
    [[nodiscard]] bool gone(const QString& window) const {
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const auto state =
                xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                         QString::number(process_.processId()), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral(".*")});
            if (state && !state->split('\n').contains(window.toLatin1())) {
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }
    // Gives `window` the keyboard, as clicking it does where no window manager runs.
    bool focus(const QString& window) const {
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
            .has_value();
    }
    static std::optional<QByteArray> xdotool(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            return std::nullopt;
        }
        return process.readAllStandardOutput();
    }

private:
    QProcessEnvironment env_;
    QProcess process_;
    QString main_;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLabDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Each test starts in the C locale, whatever the user's, unless it sets its own.
    void init() { QLocale::setDefault(QLocale::c()); }
    void clipboardReadByAnotherProgram();
    void spreadsheetReadsNumbers_data();
    void spreadsheetReadsNumbers();
    void killedWhileRecording();
    void twoProgramsOneFile_data();
    void twoProgramsOneFile();
};

void TestLabDesktop::initTestCase() {
    for (const char* tool : {"xclip", "xdotool", "soffice"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh")
                                .arg(QString::fromLatin1(tool))));
    }
}

// What "Kopiuj" and "Kopiuj obraz" put on the clipboard, read by xclip: the table as UTF-8 text
// with tabs between the fields, and the panel as a PNG picture, pixel for pixel.
void TestLabDesktop::clipboardReadByAnotherProgram() {
    Window w;
    w.slider(Window::intensity)->setValue(10);
    w.slider(Window::voltage)->setValue(-12);
    w.trigger("DopiszPomiar1");
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Kopiuj1"))->click();
    const auto text = clipboardAs("UTF8_STRING");
    QVERIFY(text.has_value());
    const QStringList lines = QString::fromUtf8(*text).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3); // header, one reading, and the end of the last line
    QCOMPARE(lines.at(0).section(QLatin1Char('\t'), 0, 0), translated("DataTables", "λ [nm]"));
    QCOMPARE(lines.at(1), QStringLiteral("450\t6.67\t-0.60\t0.013\t"));

    auto* panel = w.child<PanelView>("rys2");
    emit panel->customContextMenuRequested(QPoint(5, 5));
    panel->findChildren<QMenu*>()
        .last()
        ->findChild<QAction*>(QStringLiteral("KopiujObraz1"))
        ->trigger();
    const auto targets = clipboardAs("TARGETS");
    QVERIFY(targets.has_value());
    QVERIFY2(targets->contains("image/png"), targets->constData());
    const auto png = clipboardAs("image/png");
    QVERIFY(png.has_value());
    QImage shown = panel->image();
    shown.setDevicePixelRatio(1);
    QCOMPARE(QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32), shown);
}

// The saved CSV opened as a spreadsheet opens it in each locale: LibreOffice Calc, with the
// separator of lists of that locale (';' in Poland, ',' in the USA) and the locale's numbers,
// reads the header as text and every figure as a number.
void TestLabDesktop::spreadsheetReadsNumbers_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("separator"); // as LibreOffice's CSV filter names it
    QTest::newRow("pl_PL") << "pl_PL" << int(';');
    QTest::newRow("en_US") << "en_US" << int(',');
}

void TestLabDesktop::spreadsheetReadsNumbers() {
    QFETCH(QString, locale);
    QFETCH(int, separator);
    QLocale::setDefault(QLocale(locale));
    Window w;
    const std::vector<Reading> readings{{380, -28, 10}, {500, -12, 5}, {600, 8, 3}};
    for (const Reading& r : readings) {
        w.slider(Window::intensity)->setValue(r.intensityStep);
        w.slider(Window::wavelength)->setValue(r.wavelength);
        w.slider(Window::voltage)->setValue(r.voltageStep);
        w.trigger("DopiszPomiar1");
    }
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("pomiary.csv"));
    saveTable(w, csv);
    QVERIFY(QFile::exists(csv));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8"));
    env.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    const auto converted = runBeside(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("lo")),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         // Field separator, text delimiter '"', UTF-8 (76), from the first line.
         QStringLiteral("--infilter=CSV:%1,34,76,1").arg(separator), QStringLiteral("--convert-to"),
         QStringLiteral("fods"), QStringLiteral("--outdir"), folder.path(), csv},
        env, 120000);
    QVERIFY2(converted.has_value(), "LibreOffice did not convert the file");
    const Sheet sheet = readSheet(fileBytes(folder.filePath(QStringLiteral("pomiary.fods"))));
    QVERIFY2(sheet.size() >= readings.size() + 1, "the sheet lacks rows");
    QCOMPARE(sheet.at(0).at(0).text, translated("DataTables", "λ [nm]"));
    QVERIFY(!sheet.at(0).at(0).number);
    const double workFunction = w.form.experiment().workFunction();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Reading& r = readings.at(i);
        const std::vector<Cell>& row = sheet.at(i + 1);
        QVERIFY(row.size() >= 4);
        const std::array<double, 4> figures{double(r.wavelength),
                                            std::round(r.frequency() * 100) / 100, r.voltage(),
                                            std::round(r.photocurrent(workFunction) * 1000) / 1000};
        for (std::size_t column = 0; column < figures.size(); ++column) {
            QVERIFY2(row.at(column).number.has_value(),
                     qPrintable(QStringLiteral("row %1, column %2 is text: \"%3\"")
                                    .arg(i + 1)
                                    .arg(column + 1)
                                    .arg(row.at(column).text)));
            QVERIFY2(std::abs(*row.at(column).number - figures.at(column)) < 1e-9,
                     qPrintable(QStringLiteral("row %1, column %2: %3, expected %4")
                                    .arg(i + 1)
                                    .arg(column + 1)
                                    .arg(*row.at(column).number)
                                    .arg(figures.at(column))));
        }
    }
}

// Killed 50 times at random moments while readings are being added, the program finds at every
// start a whole earlier state of its readings: those of the rounds before and a beginning of the
// last round's, never a file it cannot read.
void TestLabDesktop::killedWhileRecording() {
    QVERIFY(!xvfbDisplay().isEmpty());
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("Lunawa/readings.txt"));
    // Each round presses Right and records, ten times, then Left and records, ten times: the
    // intensity steps 1 to 10 and 9 to 0 at 450 nm and 0 V.
    std::vector<Reading> round;
    QStringList keys{QStringLiteral("--delay"), QStringLiteral("4")};
    for (int i = 1; i <= 20; ++i) {
        round.push_back({450, 0, i <= 10 ? i : 20 - i});
        keys << (i <= 10 ? QStringLiteral("Right") : QStringLiteral("Left"))
             << QStringLiteral("ctrl+d");
    }
    std::mt19937 random(20261215);
    std::vector<Reading> kept;
    int partial = 0; // rounds cut short in the middle
    for (int attempt = 1; attempt <= 50; ++attempt) {
        Program program(home.path());
        QVERIFY2(program.start(), "the program did not start");
        const QString hint = program.window(translated("MainWindow", "Informacja"));
        QVERIFY2(!hint.isEmpty(), qPrintable(QStringLiteral("round %1: no hint").arg(attempt)));
        // Whatever the last round left, the program read it: a file it could not read would
        // have been put aside now. A save cut short by the kill left its temporary, which the
        // program that holds the file now has removed: only the file and its lock remain.
        QStringList others =
            QDir(home.filePath(QStringLiteral("Lunawa"))).entryList(QDir::Files | QDir::Hidden);
        others.removeAll(QStringLiteral("readings.txt"));
        others.removeAll(QStringLiteral("readings.txt.lock"));
        QVERIFY2(others.isEmpty(),
                 qPrintable(QStringLiteral("round %1: %2").arg(attempt).arg(others.join(u", "))));
        QVERIFY(program.focus(hint));
        QVERIFY(Program::xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QVERIFY2(program.gone(hint),
                 qPrintable(QStringLiteral("round %1: the hint stays").arg(attempt)));
        const QString main = program.window(QStringLiteral("Lunawa"));
        QVERIFY(program.focus(main));
        // The focus reaches the program's event loop a moment after the server has it; a key
        // pressed before that would move a slider but would not yet be a shortcut of the window.
        QThread::msleep(200);

        QProcess typing;
        typing.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
        QThread::msleep(std::uniform_int_distribution<int>(0, 600)(random));
        program.kill();
        // The keys go on to their end, to no window: stopped halfway, xdotool could leave Ctrl
        // held down in the server for the next round's keys.
        typing.waitForFinished();

        const QByteArray text = fileBytes(file);
        const auto readings = parseSavedReadings(std::string_view(text.data(), text.size()));
        QVERIFY2(!QFile::exists(file) || readings.has_value(),
                 qPrintable(QStringLiteral("round %1 left a broken file:\n").arg(attempt) +
                            QString::fromUtf8(text.right(200))));
        const std::vector<Reading> now = readings.value_or(std::vector<Reading>{});
        QVERIFY2(now.size() >= kept.size() && now.size() <= kept.size() + round.size() &&
                     std::equal(kept.begin(), kept.end(), now.begin()) &&
                     std::equal(now.begin() + static_cast<std::ptrdiff_t>(kept.size()), now.end(),
                                round.begin()),
                 qPrintable(QStringLiteral("round %1: %2 readings, not the %3 before and a "
                                           "beginning of the round:\n")
                                .arg(attempt)
                                .arg(now.size())
                                .arg(kept.size()) +
                            QString::fromUtf8(text.right(400))));
        const auto added = now.size() - kept.size();
        partial += added > 0 && added < round.size() ? 1 : 0;
        kept = now;
    }
    qInfo("%zu readings kept in 50 rounds, %d rounds killed halfway through", kept.size(), partial);
    // The kills fell among the readings, not only before the first or after the last.
    QVERIFY(partial >= 10);
}

// Two copies of Lunawa on one user's readings, in every order of their starts, their first
// saves and their ends: "A" is the program itself, started, ended by "Koniec" or killed; "B" a
// main window of this test's own, whose windows it reads. Steps: "+" starts, "r" records a
// reading, "q" ends, "k" kills. The one that starts while the other holds the file shows that
// file's readings, says in its lab's window that another window keeps them, and never writes
// the file, also after the other has ended: its own readings would write over the other's.
// Whoever starts while no running copy holds the file takes it, a killed copy's lock included.
// After each step the file holds exactly the holder's readings. A copy starts second as in a
// lesson, an hour after the first.
void TestLabDesktop::twoProgramsOneFile_data() {
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char* name, const char* steps) {
        QTest::newRow(name) << QString::fromLatin1(steps).split(u' ');
    };
    row("the program second, before any file", "B+ A+ Br Ar Br Bq Ar Aq B+ Br");
    row("the program first, before any file", "A+ B+ Ar Br Ar Aq Br Bq B+ Br");
    row("the program first, ended while the other runs", "A+ Ar B+ Br Aq Br Bq A+ Ar Aq B+");
    row("the program second, the first ended while it runs", "B+ Br A+ Ar Bq Ar Aq B+ Br");
    row("killed before the other starts", "A+ Ar Ak B+ Br Bq");
    row("killed while the other runs", "A+ Ar B+ Br Ak Br Bq B+ Br");
    row("the program started after its kill", "A+ Ar Ak A+ Ar B+ Br Aq Bq");
}

void TestLabDesktop::twoProgramsOneFile() {
    QFETCH(QStringList, steps);
    QVERIFY(!xvfbDisplay().isEmpty());
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("Lunawa/readings.txt"));
    const QString elsewhere =
        translated("ReadingsFile", "Pomiary zapisuje inne okno programu Lunawa.");
    // What each copy should have, from the steps alone.
    struct Copy {
        bool running = false;
        bool holds = false;
        int readings = 0;
    };
    Copy a;
    Copy b;
    int kept = -1; // readings in the file; -1 while there is none
    std::unique_ptr<Program> program;
    std::unique_ptr<Window> window;
    const auto inFile = [&file]() -> int {
        if (!QFile::exists(file)) {
            return -1;
        }
        const QByteArray text = fileBytes(file);
        const auto readings = parseSavedReadings(std::string_view(text.data(), text.size()));
        return readings ? static_cast<int>(readings->size()) : -2;
    };
    for (const QString& step : steps) {
        Copy& self = step.at(0) == u'A' ? a : b;
        const Copy& other = step.at(0) == u'A' ? b : a;
        const QChar what = step.at(1);
        if (what == u'+') {
            if (other.running) {
                // The other copy has run for an hour, as in a lesson: its lock is that old.
                QFile lock(file + QStringLiteral(".lock"));
                QVERIFY(lock.open(QIODevice::ReadWrite) &&
                        lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
            }
            self.running = true;
            self.holds = !(other.running && other.holds);
            self.readings = std::max(kept, 0);
            if (step.at(0) == u'A') {
                program = std::make_unique<Program>(home.path());
                QVERIFY2(program->start() && program->ready(),
                         qPrintable(step + QStringLiteral(": the program did not come up")));
            } else {
                window = std::make_unique<Window>(std::make_unique<SeededRandom>(1),
                                                  test::Ticks::Live, file);
                window->trigger("Pomiary1");
            }
        } else if (what == u'r') {
            ++self.readings;
            kept = self.holds ? self.readings : kept;
            if (step.at(0) == u'A') {
                QVERIFY2(program->pressInMain(QStringLiteral("ctrl+d")), qPrintable(step));
            } else {
                window->trigger("DopiszPomiar1");
            }
        } else {
            self = {};
            if (step.at(0) == u'A') {
                if (what == u'q') {
                    QVERIFY2(program->quit(), qPrintable(step + QStringLiteral(": no clean end")));
                } else {
                    program->kill();
                }
                program.reset();
            } else {
                window.reset();
            }
        }
        // The program's saves come a moment after its keys; what should not change is given
        // the same while to show that it does not.
        const QDeadlineTimer deadline(step.at(0) == u'A' ? 5000 : 0);
        while (inFile() != kept && !deadline.hasExpired()) {
            QThread::msleep(20);
        }
        if (step.at(0) == u'A' && what == u'r' && !a.holds) {
            QThread::msleep(700);
        }
        QVERIFY2(inFile() == kept, qPrintable(QStringLiteral("after %1 of \"%2\": %3 readings in "
                                                             "the file, expected %4")
                                                  .arg(step, steps.join(u' '))
                                                  .arg(inFile())
                                                  .arg(kept)));
        if (window) {
            const LabBook& book = window->form.labBook();
            QVERIFY2(static_cast<int>(book.lab().readings().size()) == b.readings,
                     qPrintable(QStringLiteral("after %1: this window shows %2 readings, not %3")
                                    .arg(step)
                                    .arg(book.lab().readings().size())
                                    .arg(b.readings)));
            const auto* note =
                window->form.labWindow()->findChild<QLabel*>(QStringLiteral("uwagi1"));
            QVERIFY(note != nullptr);
            QVERIFY2(note->isVisibleTo(window->form.labWindow()) == !b.holds &&
                         note->text() == (b.holds ? QString() : elsewhere),
                     qPrintable(
                         QStringLiteral("after %1: the note says \"%2\"").arg(step, note->text())));
        }
    }
    if (program) {
        QVERIFY(program->quit());
    }
    window.reset();
    QStringList others =
        QDir(home.filePath(QStringLiteral("Lunawa"))).entryList(QDir::Files | QDir::Hidden);
    others.removeAll(QStringLiteral("readings.txt"));
    others.removeAll(QStringLiteral("readings.txt.lock")); // a killed copy's, taken over since
    QVERIFY2(others.isEmpty(), qPrintable(others.join(u", ")));
}

int main(int argc, char* argv[]) {
    // A real X clipboard: the window system of the private X server, not the offscreen one.
    if (qEnvironmentVariableIsEmpty("LUNAWA_XVFB_DISPLAY")) {
        qCritical("no private X server: run the test through scripts/with-xvfb.sh, as ctest does");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    registerFonts();
    useUserLanguage(app);
    TestLabDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_labdesktop.moc"
