// The lab's paper: the student's report and the class's codes saved as PDF from "Pomiary" as a
// user saves them, read back by poppler's pdftotext; the report printed through a CUPS spooler of
// the test's own with a virtual printer that writes PDF files. Under Wine, where no pdftotext
// runs, the report goes into LUNAWA_PAPER_OUT with the texts it must hold, and
// scripts/test-windows.sh reads it back.

#include "app/labwindow.hpp"
#include "app/mainwindow.hpp"
#include "lab/cathodetexts.hpp"
#include "lab/datatables.hpp"
#include "lab/labbook.hpp"
#include "language/numbers.hpp"
#include "tests/language.hpp"
#include "tests/testmain.hpp"
#include "tests/window.hpp"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <memory>
#include <set>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace lunawa;
using test::ModalAnswers;
using test::Window;

namespace {

// The stopping voltage's step at `lambda` for a cathode of work function `w` (eV), nearest to
// -(1239 / lambda - w) V in steps of 0.05 V.
int stoppingStep(int lambda, double w) {
    return static_cast<int>(std::lround(-(1239.0 / lambda - w) / 0.05));
}

// Readings at five wavelengths from 360 nm to just short of the threshold, each at its stopping
// voltage, recorded by the main window's command.
void recordSeries(Window& w, double workFunction) {
    w.trigger("Pomiary1");
    const double threshold = 1239.0 / workFunction; // nm
    for (int i = 0; i < 5; ++i) {
        const int lambda = 360 + static_cast<int>(i * (threshold - 370.0) / 4.0);
        w.slider(Window::intensity)->setValue(8);
        w.slider(Window::wavelength)->setValue(lambda);
        w.slider(Window::voltage)->setValue(stoppingStep(lambda, workFunction));
        w.trigger("DopiszPomiar1");
    }
}

LabWindow* lab(const Window& w) {
    return w.form.labWindow();
}

QPushButton* labButton(const Window& w, const char* name) {
    return lab(w)->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clicks `buttons` of the open dialog in turn, each dialog a click opens being answered by the
// next answers before the next click, then closes it: a click that opens nothing leaves an
// answer unused rather than a dialog open.
ModalAnswers::Answer clickThenClose(const QStringList& buttons) {
    return [buttons](QWidget* modal) {
        ModalAnswers::later(modal, [buttons, modal] {
            for (const QString& name : buttons) {
                if (auto* button = modal->findChild<QPushButton*>(name)) {
                    button->click();
                    QVERIFY2(ModalAnswers::closedOver(modal), qPrintable(name));
                }
            }
            modal->close();
        });
    };
}

// Answers a file dialog: `path` typed whole into its name field, then Enter.
ModalAnswers::Answer saveAs(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog != nullptr, qPrintable("not a file dialog: " + modal->windowTitle()));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) { // the path refused: closed, so that the test fails, not waits
            dialog->reject();
            QFAIL(qPrintable(QStringLiteral("the file dialog refused ") + path));
        }
    };
}

// A PDF's text as pdftotext gives it, its lines laid out as on the page; empty when it cannot
// be read.
QString pdfText(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

int pdfPages(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {path});
    tool.waitForFinished(30000);
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(tool.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Whether `text` holds `words` in this order on one line, with any spaces between them.
bool hasLine(const QString& text, const QStringList& words) {
    QStringList escaped;
    for (const QString& word : words) {
        escaped << QRegularExpression::escape(word);
    }
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                                  QStringLiteral("(\\s|$)"),
                              QRegularExpression::MultilineOption)
        .match(text)
        .hasMatch();
}

// Every metal's name, found as a whole word in `text`.
QStringList metalNamesIn(const QString& text) {
    QStringList found;
    for (const MetalData& data : metals()) {
        const QString name = metalName(data.metal);
        if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                               QRegularExpression::CaseInsensitiveOption |
                                   QRegularExpression::UseUnicodePropertiesOption)
                .match(text)
                .hasMatch()) {
            found << name;
        }
    }
    return found;
}

// What a report of the lab in `w` must say: each reading's row as the table shows it, h, W and
// f0 as the window gives them.
struct Expected {
    std::vector<QStringList> rows;
    QStringList results;
};

Expected expectedReport(const Window& w) {
    Expected expected;
    const QAbstractItemModel* model =
        lab(w)->findChild<QTableView*>(QStringLiteral("tabela1"))->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList words{QString::number(row + 1)};
        for (int column = 0; column < 4; ++column) {
            words << model->index(row, column).data().toString();
        }
        expected.rows.push_back(words);
    }
    for (const char* name : {"wynikh", "wynikW", "wynikf0"}) {
        expected.results << lab(w)->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    return expected;
}

#ifndef Q_OS_WIN
// A CUPS spooler of the test's own: cupsd in a private configuration listening on a socket in
// a temporary folder, with one printer, cups-pdf's virtual one, which writes each job as a PDF
// file into the folder its configuration names for the job's user.
class PrivateCups {
public:
    static constexpr const char* printer = "LunawaPDF";

    // Why it could not start; empty once it runs.
    QString start() {
        if (!folder_.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        for (const char* tool : {"cupsd", "lpadmin", "lpstat"}) {
            if (QStandardPaths::findExecutable(
                    QString::fromLatin1(tool),
                    {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                    .isEmpty()) {
                return QStringLiteral("%1 is missing: install cups (scripts/install-deps.sh)")
                    .arg(QLatin1String(tool));
            }
        }
        const QString backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        if (!QFile::exists(backend) || !QFile::exists(ppd)) {
            return QStringLiteral("cups-pdf is missing: install printer-driver-cups-pdf "
                                  "(scripts/install-deps.sh)");
        }
        const QString root = folder_.path();
        // The filters run as CUPS's own user, which must reach the spool and temporary folders.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        for (const char* sub : {"etc", "spool", "cache", "state", "tmp", "log"}) {
            QDir(root).mkdir(QString::fromLatin1(sub));
        }
        if (::chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777) != 0) {
            return QStringLiteral("could not open the spooler's temporary folder to its filters");
        }
        socket_ = root + QStringLiteral("/cups.sock");
        write(root + QStringLiteral("/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                  .arg(socket_));
        write(root + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                             "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                             "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                  .arg(root));
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(QStringLiteral("cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"),
                       root + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                       root + QStringLiteral("/cups-files.conf")});
        if (!daemon_.waitForStarted(10000)) {
            return QStringLiteral("cupsd did not start: ") + daemon_.errorString();
        }
        const QDeadlineTimer deadline(20000);
        while (!QFile::exists(socket_) && !deadline.hasExpired() &&
               daemon_.state() == QProcess::Running) {
            QThread::msleep(50);
        }
        if (!QFile::exists(socket_)) {
            return QStringLiteral("cupsd made no socket: ") +
                   QString::fromLocal8Bit(daemon_.readAll()) + log();
        }
        const QString added =
            run(QStringLiteral("lpadmin"),
                {QStringLiteral("-h"), socket_, QStringLiteral("-p"), QLatin1String(printer),
                 QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd,
                 QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo"),
                 QStringLiteral("-E")});
        if (!added.isEmpty()) {
            return QStringLiteral("lpadmin could not add the printer: ") + added;
        }
        // Qt's CUPS plugin and the command-line tools find the server here.
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        return {};
    }

    ~PrivateCups() {
        if (daemon_.state() == QProcess::Running) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(10000)) {
                daemon_.kill();
                daemon_.waitForFinished(5000);
            }
        }
        qunsetenv("CUPS_SERVER");
    }

    // Where cups-pdf writes the jobs of this user: its configuration's Out, ~/PDF by default.
    static QString outputFolder() {
        QString out = QStringLiteral("${HOME}/PDF");
        QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (conf.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(conf.readAll()).split(u'\n')) {
                if (line.startsWith(QStringLiteral("Out "))) {
                    out = line.mid(4).trimmed();
                }
            }
        }
        return out.replace(QStringLiteral("${HOME}"), QDir::homePath())
            .replace(QStringLiteral("${USER}"), qEnvironmentVariable("USER"));
    }

    [[nodiscard]] QString log() const {
        QFile file(folder_.path() + QStringLiteral("/log/error_log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(2000))
                                              : QString();
    }

    // Whether every job has left the queue, within `ms`.
    bool waitForJobs(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"),
                         {QStringLiteral("-h"), socket_, QStringLiteral("-o")});
            lpstat.waitForFinished(10000);
            if (lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().trimmed().isEmpty()) {
                return true;
            }
            QThread::msleep(200);
        }
        return false;
    }

private:
    static void write(const QString& path, const QString& text) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    static QString run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        if (!process.waitForFinished(20000)) {
            return tool + QStringLiteral(" did not finish");
        }
        return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAll());
    }

    QTemporaryDir folder_;
    QString socket_;
    QProcess daemon_;
};
#endif

} // namespace

class TestPaper : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reportReadsBack_data();
    void reportReadsBack();
    void fullTableStaysOnOnePage();
    void classCodesReadBack();
    void reportPrintsThroughSpooler();

private:
    // The report of the lab in `w` saved as a user saves it, at `path`.
    static void saveReport(Window& w, const QString& path);
    // Whether a PDF can be read back here; under Wine the script reads it.
    static bool readable() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }
};

void TestPaper::initTestCase() {
#ifndef Q_OS_WIN
    QVERIFY2(readable(), "pdftotext is missing: install poppler-utils (scripts/install-deps.sh)");
#endif
}

void TestPaper::saveReport(Window& w, const QString& path) {
    ModalAnswers answers(&w.form);
    answers.add(clickThenClose({QStringLiteral("ZapiszPDF1")}));
    answers.add(saveAs(path));
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        labButton(w, "Raport1")->click(); // Qt's minimal platform, under Wine, activates no window
    } else {
        lab(w)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lab(w)));
        QTest::keySequence(lab(w), QKeySequence::Print); // Ctrl+P, as "Raport…" says
    }
    QTRY_VERIFY2(answers.settled(), qPrintable(answers.titles().join(u',')));
}

void TestPaper::reportReadsBack_data() {
    QTest::addColumn<QString>("code"); // the series' cathode from this code; the standard if none
    QTest::addColumn<bool>("reveal");
    QTest::newRow("standard cathode") << QString() << false;
    QTest::newRow("hidden cathode") << QStringLiteral("K7QX") << false;
    QTest::newRow("cathode shown") << QStringLiteral("K7QX") << true;
}

// The report of a series, saved as PDF under a Polish folder name: every reading's row, h, W and
// f0 as the window shows them, h's difference in per cent, the cathode as the window names it,
// and, while the cathode is hidden, neither its metal nor its work function.
void TestPaper::reportReadsBack() {
    QFETCH(QString, code);
    QFETCH(bool, reveal);
    Window w;
    Cathode cathode;
    if (!code.isEmpty()) {
        cathode = *cathodeOfCode(code.toStdString());
        cathode.revealed = reveal;
        w.form.labBook().setCathode(cathode);
    }
    recordSeries(w, cathode.workFunction());
    QVERIFY(w.form.labBook().lab().fit()->planckUncertainty);

    QTemporaryDir scratch;
    const QByteArray out = qgetenv("LUNAWA_PAPER_OUT");
    // Absolute in the system's form: a path from the Linux side is on Wine's drive Z:.
    const QString root =
        QFileInfo(out.isEmpty() ? scratch.path() : QString::fromLocal8Bit(out)).absoluteFilePath();
    const QString folder = root + QStringLiteral("/Pomiary ąęśł");
    QVERIFY(QDir().mkpath(folder));
    const QString path =
        folder + QStringLiteral("/sprawozdanie %1.pdf").arg(QTest::currentDataTag());
    QFile::remove(path);
    saveReport(w, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));

    const Expected expected = expectedReport(w);
    QStringList mustHold{cathodeCaption(cathode)};
    const double h = w.form.labBook().lab().fit()->planck;
    const double deviation = (h - 6.626) / 6.626 * 100.0;
    mustHold << (deviation > 0 ? QStringLiteral("+") : QString()) + fixedNumber(deviation, 1) +
                    QStringLiteral(" %");
    mustHold << expected.results;
    if (!readable()) {
        // Under Wine: the texts it must hold beside it, one a line, for the script to look for.
        QStringList lines = mustHold;
        for (const QStringList& row : expected.rows) {
            lines << row.join(u' ');
        }
        QFile list(path + QStringLiteral(".expected"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(lines.join(u'\n').toUtf8() + '\n');
        return;
    }
    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    QCOMPARE(pdfPages(path), 1);
    const QString flat = text.simplified();
    for (const QString& piece : mustHold) {
        QVERIFY2(flat.contains(piece.simplified()),
                 qPrintable(piece + QStringLiteral(" in\n") + text));
    }
    for (const QStringList& row : expected.rows) {
        QVERIFY2(hasLine(text, row), qPrintable(row.join(u' ') + QStringLiteral(" in\n") + text));
    }
    const QStringList names = metalNamesIn(text);
    if (cathode.hidden()) {
        QVERIFY2(names.isEmpty(), qPrintable(names.join(u',')));
        QVERIFY(!flat.contains(workFunctionValue(cathode.workFunction())));
        QVERIFY(flat.contains(code));
    } else {
        QCOMPARE(names, QStringList{metalName(cathode.metal)});
    }
}

// A class's long series still fits its one page: the rows that do not fit are counted in a line
// under the table, the results and the method stay on the page.
void TestPaper::fullTableStaysOnOnePage() {
    if (!readable()) {
        QSKIP("read back by scripts/test-windows.sh under Wine");
    }
    Window w;
    w.trigger("Pomiary1");
    for (int i = 0; i < 60; ++i) {
        w.slider(Window::wavelength)->setValue(360 + 3 * i);
        w.slider(Window::voltage)->setValue(stoppingStep(360 + 3 * i, 2.14));
        w.trigger("DopiszPomiar1");
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    saveReport(w, path);
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path);
    const Expected expected = expectedReport(w);
    QVERIFY(hasLine(text, expected.rows.front()));
    QVERIFY(!hasLine(text, expected.rows.back()));
    const QRegularExpressionMatch more = QRegularExpression(QStringLiteral("\\((\\d+)\\)"))
                                             .match(text.section(expected.rows.front().at(1), 1));
    QVERIFY2(more.hasMatch(), qPrintable(text));
    int shown = 0;
    for (const QStringList& row : expected.rows) {
        shown += hasLine(text, row) ? 1 : 0;
    }
    QCOMPARE(shown + more.captured(1).toInt(), 60);
    for (const QString& result : expected.results) {
        QVERIFY2(text.simplified().contains(result.simplified()), qPrintable(result));
    }
    QVERIFY(text.contains(QCoreApplication::translate("Report", "Metoda")));
}

// "Kody dla klasy…" for a class of 30: slips on two pages with the 30 codes and nothing of any
// metal, and a key with the same 30 codes, each with the metal and work function its code
// stands for.
void TestPaper::classCodesReadBack() {
    if (!readable()) {
        QSKIP("pdftotext does not run under Wine");
    }
    Window w;
    w.trigger("Pomiary1");
    QTemporaryDir scratch;
    const QByteArray out = qgetenv("LUNAWA_PAPER_OUT"); // kept there, to be looked at
    const QDir folder(out.isEmpty() ? scratch.path() : QString::fromLocal8Bit(out));
    const QString slips = folder.filePath(QStringLiteral("slips.pdf"));
    const QString key = folder.filePath(QStringLiteral("key.pdf"));
    QFile::remove(slips);
    QFile::remove(key);
    ModalAnswers answers(&w.form);
    answers.add([](QWidget* modal) {
        auto* ask = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(ask != nullptr && ask->objectName() == QLatin1String("liczbakodow"),
                 qPrintable(modal->objectName()));
        auto* count = ask->findChild<QSpinBox*>();
        QVERIFY(count != nullptr);
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("30"));
        QTest::keyClick(count, Qt::Key_Return);
    });
    answers.add(clickThenClose({QStringLiteral("ZapiszPDF1"), QStringLiteral("ZapiszPDF2")}));
    answers.add(saveAs(slips));
    answers.add(saveAs(key));
    labButton(w, "Kody1")->click();
    QTRY_VERIFY2(answers.settled(), qPrintable(answers.titles().join(u',')));

    const QRegularExpression codeShape(QStringLiteral("\\b[A-Z0-9]{4}\\b"));
    const QString keyText = pdfText(key);
    std::set<QString> keyCodes;
    std::set<Metal> keyMetals;
    for (const QString& line : keyText.split(u'\n')) {
        // Each table's row: code, metal (symbol), W; two tables side by side.
        for (QRegularExpressionMatchIterator it = codeShape.globalMatch(line); it.hasNext();) {
            const QString code = it.next().captured();
            const std::optional<Cathode> cathode = cathodeOfCode(code.toStdString());
            if (!cathode) {
                continue;
            }
            const MetalData& data = metalData(cathode->metal);
            QVERIFY2(
                hasLine(line, QStringList{code, metalName(data.metal),
                                          QStringLiteral("(%1)").arg(QLatin1String(data.symbol))} +
                                  workFunctionValue(data.workFunction).split(u' ')),
                qPrintable(line));
            keyCodes.insert(code);
            keyMetals.insert(cathode->metal);
        }
    }
    QCOMPARE(keyCodes.size(), std::size_t{30});
    QCOMPARE(keyMetals.size(), codedMetals().size());

    QCOMPARE(pdfPages(slips), 2);
    const QString slipText = pdfText(slips);
    std::set<QString> slipCodes;
    for (QRegularExpressionMatchIterator it = codeShape.globalMatch(slipText); it.hasNext();) {
        const QString code = it.next().captured();
        if (cathodeOfCode(code.toStdString())) {
            slipCodes.insert(code);
        }
    }
    QCOMPARE(slipCodes, keyCodes);
    QVERIFY2(metalNamesIn(slipText).isEmpty(), qPrintable(slipText));
    QVERIFY2(!slipText.contains(QStringLiteral("eV")), qPrintable(slipText));
}

// "Drukuj…" to a printer of a real spooler: the job goes through CUPS to cups-pdf, and the
// PDF file it writes holds the report's text.
void TestPaper::reportPrintsThroughSpooler() {
#ifdef Q_OS_WIN
    QSKIP("CUPS is the spooler of Linux");
#else
    PrivateCups cups;
    const QString why = cups.start();
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("CUPS could not start: ") + why));
    const QDir out(PrivateCups::outputFolder());
    const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    // cups-pdf takes PostScript and makes the PDF again from it: the page keeps every glyph,
    // but the text read back from it keeps the Unicode of a page's ASCII letters and figures
    // only where the page is in a Latin script. Of a Ukrainian page even the figures come back
    // as other characters; of a Polish one only the letters outside ASCII (ą, ±, λ) are lost. The
    // report is printed in Polish, and its table's rows and its results' figures are compared.
    const test::PolishTexts polish;
    Window w;
    recordSeries(w, 2.14);
    ModalAnswers answers(&w.form);
    answers.add(clickThenClose({QStringLiteral("Drukuj1")}));
    answers.add([](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        QVERIFY2(dialog != nullptr, qPrintable(modal->metaObject()->className()));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers != nullptr);
        const int index = printers->findText(QLatin1String(PrivateCups::printer));
        QVERIFY2(index >= 0, "the spooler's printer is not in the print dialog");
        printers->setCurrentIndex(index);
        QTimer::singleShot(0, dialog, &QDialog::accept);
    });
    labButton(w, "Raport1")->click();
    QTRY_VERIFY2(answers.settled(), qPrintable(answers.titles().join(u',')));
    QVERIFY2(cups.waitForJobs(60000),
             qPrintable(QStringLiteral("the job stayed in the queue\n") + cups.log()));

    QString printed;
    const QDeadlineTimer deadline(30000);
    while (printed.isEmpty() && !deadline.hasExpired()) {
        for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (!before.contains(name)) {
                printed = out.filePath(name);
            }
        }
        QThread::msleep(100);
    }
    QVERIFY2(!printed.isEmpty(), qPrintable(QStringLiteral("cups-pdf wrote nothing into ") +
                                            out.path() + u'\n' + cups.log()));
    const QString text = pdfText(printed);
    const int pages = pdfPages(printed);
    QFile::remove(printed);
    QCOMPARE(pages, 1);
    const Expected expected = expectedReport(w);
    const QRegularExpression figures(QStringLiteral("[0-9][0-9,.\\-]*"));
    for (const QString& result : expected.results) {
        for (QRegularExpressionMatchIterator it = figures.globalMatch(result); it.hasNext();) {
            const QString figure = it.next().captured();
            QVERIFY2(text.contains(figure), qPrintable(figure + u'\n' + text));
        }
    }
    for (const QStringList& row : expected.rows) {
        QVERIFY2(hasLine(text, row), qPrintable(row.join(u' ') + u'\n' + text));
    }
#endif
}

LUNAWA_TEST_MAIN(TestPaper)

#include "tst_paper.moc"
