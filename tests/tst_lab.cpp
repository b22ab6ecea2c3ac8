// The lab, as a class uses it: readings recorded from the main window into "Pomiary", h and W
// fitted through the window, the table's marks, removing and clearing, the readings kept from
// one session to the next and never lost, and tables and pictures taken out; the cathode chosen
// by name or hidden behind a teacher's code, the hidden metal found by measuring and told
// nowhere until it is shown.

#include "app/exporter.hpp"
#include "app/labwindow.hpp"
#include "app/mainwindow.hpp"
#include "app/panelview.hpp"
#include "dialogs/labhelpdialog.hpp"
#include "lab/cathodetexts.hpp"
#include "lab/labbook.hpp"
#include "panels/descriptions.hpp"
#include "panels/panels.hpp"
#include "tests/language.hpp"
#include "tests/testmain.hpp"
#include "tests/window.hpp"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace lunawa;
using test::highlight;
using test::ModalAnswers;
using test::Window;

namespace {

QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// The readings a class takes: at each wavelength the voltage step nearest its stopping voltage,
// -(1239 / lambda - 2.14) V, found on the characteristic to one step of 0.05 V.
struct Setting {
    int lambda;
    int pU;
    int pI;
};

int stoppingStep(int lambda) {
    return static_cast<int>(std::lround(-(1239.0 / lambda - 2.14) / 0.05));
}

void set(Window& w, const Setting& s) {
    w.slider(Window::intensity)->setValue(s.pI);
    w.slider(Window::wavelength)->setValue(s.lambda);
    w.slider(Window::voltage)->setValue(s.pU);
}

// Records a reading by the main window's command (its key, tried in recordingFromEitherWindow,
// needs a window with the keyboard, which Qt's minimal platform under Wine never gives).
void record(Window& w, const Setting& s) {
    set(w, s);
    w.trigger("DopiszPomiar1");
}

QTableView* table(const Window& w) {
    return w.form.labWindow()->findChild<QTableView*>(QStringLiteral("tabela1"));
}

QString cell(const Window& w, int row, int column, int role = Qt::DisplayRole) {
    const QAbstractItemModel* model = table(w)->model();
    return model->data(model->index(row, column), role).toString();
}

QString labLabel(const Window& w, const char* name) {
    return w.form.labWindow()->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// A command of a panel's context menu, opened as a right click opens it.
QAction* panelCommand(QWidget* panel, const char* command) {
    emit panel->customContextMenuRequested(QPoint(10, 10));
    const auto menus = panel->findChildren<QMenu*>(QStringLiteral("menu_") + panel->objectName());
    return menus.isEmpty() ? nullptr : menus.last()->findChild<QAction*>(command);
}

// Answers a file dialog: the picture's density at `density` (unless negative), then `path`,
// then Save.
ModalAnswers::Answer saveAs(const QString& path, int density = -1) {
    return [path, density](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog != nullptr, qPrintable("not a file dialog: " + modal->windowTitle()));
        if (density >= 0) {
            auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("gestosc1"));
            QVERIFY(choice != nullptr && choice->isVisible());
            choice->setCurrentIndex(density);
        }
        // Typed whole into the name field, as a user may type a path.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// A folder named in Polish, as a teacher names it; on Windows the name goes through the system's
// UTF-16 calls.
QString polishFolder() {
    return QStringLiteral("Pomiary ąęśł");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows "code" of a data table: a code of each metal codes stand for, from a class's list as a
// teacher hands it out.
void addCodePerMetal(std::uint64_t seed) {
    QTest::addColumn<QString>("code");
    std::set<Metal> seen;
    for (const std::string& code : classCodes(70, seed)) {
        const Metal metal = cathodeOfCode(code)->metal;
        if (seen.insert(metal).second) {
            QTest::newRow(metalData(metal).key.data()) << QString::fromStdString(code);
        }
    }
}

QComboBox* cathodeChoice(const Window& w) {
    return w.form.labWindow()->findChild<QComboBox*>(QStringLiteral("katoda1"));
}

// Takes the choice's entry at `index` as a user does, by the list or the arrow keys.
void choose(const Window& w, int index) {
    QComboBox* choice = cathodeChoice(w);
    choice->setCurrentIndex(index);
    emit choice->activated(index);
}

int entryOf(const Window& w, Metal metal) {
    return cathodeChoice(w)->findData(static_cast<int>(metal));
}

// Answers a question box `name` by `button`, checking that it defaults to No: every question of
// the lab's would throw readings or a secret away on a hasty Enter.
ModalAnswers::Answer answerQuestion(const char* name, QMessageBox::StandardButton button) {
    return [name, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box != nullptr && box->objectName() == QLatin1String(name),
                 qPrintable(modal->objectName()));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        box->button(button)->click();
    };
}

// Types a teacher's code into the dialog of "Nieznana…" and confirms it.
ModalAnswers::Answer typeCode(const QString& code) {
    return [code](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(dialog != nullptr && dialog->objectName() == QLatin1String("kodkatody"),
                 qPrintable(modal->objectName()));
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        QTest::keyClicks(field, code);
        // Confirmed after this answer returns: a wrong code's warning comes up over the dialog,
        // and the answers' poll answers it only once it is free again.
        QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Return); });
    };
}

// The lab's window on a hidden cathode from `code`, as a class sets it; `more` answers what
// comes after the code (the question whether to start a new series).
void useCode(Window& w, const QString& code, std::vector<ModalAnswers::Answer> more = {}) {
    w.trigger("Pomiary1");
    ModalAnswers answers(&w.form);
    answers.add(typeCode(code));
    for (auto& answer : more) {
        answers.add(std::move(answer));
    }
    choose(w, cathodeChoice(w)->count() - 1); // "Nieznana…", the last entry
    QTRY_VERIFY(answers.settled());
}

// The characteristic at the present light as the window copies it: the photocurrent at every
// voltage step, from -2 V up.
std::vector<double> copiedCharacteristic(QWidget* characteristic) {
    QAction* copy = panelCommand(characteristic, "KopiujDane1");
    if (copy == nullptr) {
        return {};
    }
    copy->trigger();
    std::vector<double> currents;
    for (const QString& line : QGuiApplication::clipboard()->text().split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        bool number = false;
        fields.first().toDouble(&number);
        if (number && fields.size() >= 2) {
            currents.push_back(fields.at(1).toDouble());
        }
    }
    return currents;
}

// The first number of a result's text, "W = 2.31 ± 0.04 eV", and the one after its ±.
std::pair<double, double> resultNumbers(const QString& text) {
    static const QRegularExpression numbers(QStringLiteral("(-?\\d+[.,]\\d+)"));
    std::vector<double> found;
    for (auto it = numbers.globalMatch(text); it.hasNext();) {
        found.push_back(it.next().captured(1).replace(u',', u'.').toDouble());
    }
    return {found.empty() ? 0.0 : found.at(0), found.size() < 2 ? 0.0 : found.at(1)};
}

// Every text that a user, or a screen reader, can get at in a window: captions, titles, tips,
// the entries shown, and the whole accessible tree. A choice counts by its shown entry: its list
// names every cathode it offers, the hidden one among them.
QStringList reachableTexts(QWidget* window) {
    QStringList texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->windowTitle() << widget->toolTip() << widget->statusTip()
              << widget->whatsThis() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* choice = qobject_cast<QComboBox*>(widget)) {
            texts << choice->currentText();
        }
    }
    std::vector<QAccessibleInterface*> stack{QAccessible::queryAccessibleInterface(window)};
    while (!stack.empty()) {
        QAccessibleInterface* node = stack.back();
        stack.pop_back();
        if (node == nullptr) {
            continue;
        }
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
            texts << node->text(kind);
        }
        if (qobject_cast<QComboBox*>(node->object()) != nullptr) {
            continue; // its list, as above
        }
        for (int i = 0; i < node->childCount(); ++i) {
            stack.push_back(node->child(i));
        }
    }
    texts.removeAll(QString());
    return texts;
}

// What would give a metal away: its name in each of the program's languages, as a word, and its
// work function as the program writes it, with either decimal separator.
QList<QRegularExpression> giveaways(Metal metal) {
    const MetalData& data = metalData(metal);
    QList<QRegularExpression> found;
    for (const QString& language : knownLanguages()) {
        const test::ScopedLanguage scope(language);
        found << QRegularExpression(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(metalName(metal))),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::UseUnicodePropertiesOption);
    }
    const QString hundredths = QString::number(data.workFunction, 'f', 2);
    const QString thousandths = QString::number(data.workFunction, 'f', 3);
    for (const QString& number : {hundredths, thousandths}) {
        // Not as a part of a longer number, nor negative: caesium's 1.95 is also a step of the
        // voltage slider, -1.95 V.
        for (const QString& written : {number, QString(number).replace(u'.', u',')}) {
            found << QRegularExpression(
                QStringLiteral("(?<![-\\d.,])%1(?!\\d)").arg(QRegularExpression::escape(written)));
        }
    }
    found << QRegularExpression(QStringLiteral("\\(%1\\)").arg(QLatin1String(data.symbol)));
    return found;
}

} // namespace

class TestLab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useHighlight(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void fitThroughTheWindow();
    void results_data();
    void results();
    void recordingFromEitherWindow();
    void marks_data();
    void marks();
    void removeAndClear();
    void keyboard();
    void readingsKeptBetweenSessions();
    void unreadableFileSetAside();
    void secondProgramLeavesTheFileAlone();
    void keepingProblemShownUntilMended();
    void tableOut_data();
    void tableOut();
    void saveFailureSaysWhy_data();
    void saveFailureSaysWhy();
    void panelPictures_data();
    void panelPictures();
    void panelData_data();
    void panelData();
    void cathodeByName();
    void cathodeFromCode();
    void studentNamesHiddenMetal_data();
    void studentNamesHiddenMetal();
    void hiddenCathodeNotTold_data();
    void hiddenCathodeNotTold();
    void cathodeKeptBetweenSessions_data();
    void cathodeKeptBetweenSessions();

    // Each change on disk at once, and what the next session shows.
    void everyChangeKeptAtOnce_data();
    void everyChangeKeptAtOnce();
    // The codes as typed into the window.
    void codeTypedIntoTheWindow_data();
    void codeTypedIntoTheWindow();
    // The cathode changed while the light is on.
    void cathodeChangedUnderTheLight_data();
    void cathodeChangedUnderTheLight();
    // The table as it is seen and heard.
    void tableSeenAndHeard_data();
    void tableSeenAndHeard();
    // What the export dialogs propose.
    void exportDefaults_data();
    void exportDefaults();
    void pictureDensityProposed_data();
    void pictureDensityProposed();
    void undoByKeys();
    void meterAsTheTableRecords();
    void readingLeftOutOfTheFit();
    void helpByF1();
    void studentReadsTheMeter_data();
    void studentReadsTheMeter();
};

// Five wavelengths, each at the voltage step nearest its stopping voltage, give Planck's constant
// within 3 % of 6.626 10^-34 J s and the work function within 0.1 eV of 2.14 eV.
void TestLab::fitThroughTheWindow() {
    Window w;
    for (const int lambda : {380, 420, 460, 500, 540}) {
        record(w, {lambda, stoppingStep(lambda), 10});
    }
    QCOMPARE(table(w)->model()->rowCount(), 5);
    const auto fit = w.form.labBook().lab().fit();
    QVERIFY(fit.has_value());
    QVERIFY2(std::abs(fit->planck / 6.626 - 1.0) < 0.03, qPrintable(QString::number(fit->planck)));
    QVERIFY2(std::abs(fit->workFunction - 2.14) < 0.1,
             qPrintable(QString::number(fit->workFunction)));
    // The window shows the same numbers, to two decimals in the user's locale, with their
    // uncertainties.
    const QString h = labLabel(w, "wynikh");
    QVERIFY2(h.contains(QLocale().toString(fit->planck, 'f', 2)) && h.contains(QStringLiteral("±")),
             qPrintable(h));
    QVERIFY2(labLabel(w, "wynikW").contains(QLocale().toString(fit->workFunction, 'f', 2)),
             qPrintable(labLabel(w, "wynikW")));
    QVERIFY2(labLabel(w, "wynikf0").contains(QLocale().toString(*fit->thresholdFrequency, 'f', 2)),
             qPrintable(labLabel(w, "wynikf0")));
    // The plot shows a red point for every reading and the fitted line in the curves' colour.
    const QImage plot = w.form.labWindow()->findChild<PanelView*>(QStringLiteral("rys4"))->image();
    QImage expected = scaledPicture(fitSize, 1);
    drawFit(expected, fitPlot(w.form.labBook().lab().plotPoints(), fit), QColor::fromRgb(highlight),
            QLocale());
    QCOMPARE(plot, expected);
}

// What the results say for as many readings as there are: nothing without two frequencies, no
// uncertainties with two readings, uncertainties from three on.
void TestLab::results_data() {
    QTest::addColumn<QList<int>>("wavelengths");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("uncertainties");
    QTest::newRow("none") << QList<int>{} << false << false;
    QTest::newRow("one") << QList<int>{400} << false << false;
    QTest::newRow("two at one wavelength") << QList<int>{400, 400} << false << false;
    QTest::newRow("two") << QList<int>{400, 500} << true << false;
    QTest::newRow("three") << QList<int>{400, 450, 500} << true << true;
}

void TestLab::results() {
    QFETCH(QList<int>, wavelengths);
    QFETCH(bool, line);
    QFETCH(bool, uncertainties);
    Window w;
    w.trigger("Pomiary1");
    for (const int lambda : wavelengths) {
        record(w, {lambda, stoppingStep(lambda), 5});
    }
    for (const char* name : {"wynikh", "wynikW", "wynikf0"}) {
        QCOMPARE(labLabel(w, name) == QStringLiteral("—"), !line);
    }
    QCOMPARE(labLabel(w, "wynikh").contains(QStringLiteral("±")), uncertainties);
    QCOMPARE(labLabel(w, "wynikW").contains(QStringLiteral("±")), uncertainties);
    // The plot's description says as much to a screen reader.
    const QString described =
        w.form.labWindow()->findChild<PanelView*>(QStringLiteral("rys4"))->accessibleDescription();
    QCOMPARE(described.contains(QStringLiteral("10^-34")), line);
    QCOMPARE(described.contains(QStringLiteral("±")), uncertainties);
}

// "Pomiary" is the fifth command of the menu bar, before "Pomoc". The reading's key works from the
// main window, which keeps the keyboard while the lab's window comes up, and from the lab's
// window, where its button does the same; closed and opened again, the window keeps its readings.
void TestLab::recordingFromEitherWindow() {
    Window w;
    const QList<QAction*> bar = w.form.menuBar()->actions();
    QCOMPARE(bar.size(), 5);
    QCOMPARE(bar.at(3)->objectName(), QStringLiteral("Pomiary1"));
    QCOMPARE(bar.at(3)->text(), translated("MainWindow", "P&omiary"));
    QCOMPARE(bar.at(4)->objectName(), QStringLiteral("Pomoc1Action"));
    QVERIFY(w.form.labWindow() == nullptr); // nothing made until it is needed
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    set(w, {450, -12, 10});
    w.slider(Window::voltage)->setFocus();
    QTest::keyClick(w.slider(Window::voltage), Qt::Key_D, Qt::ControlModifier);
    LabWindow* lab = w.form.labWindow();
    QVERIFY(lab != nullptr && lab->isVisible());
    QCOMPARE(lab->parentWidget(), &w.form);
    QCOMPARE(QApplication::activeWindow(), &w.form);
    QCOMPARE(QApplication::focusWidget(), w.slider(Window::voltage));

    set(w, {500, -4, 3});
    lab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab));
    QTest::keyClick(table(w), Qt::Key_D, Qt::ControlModifier);
    lab->findChild<QPushButton*>(QStringLiteral("Dopisz1"))->click();
    const std::vector<Reading> expected{{450, -12, 10}, {500, -4, 3}, {500, -4, 3}};
    QCOMPARE(w.form.labBook().lab().readings(), expected);
    // The newest selected, alone; the focus stays where it was, so the table's current row, which
    // a screen reader takes for the focus, stays too.
    const QModelIndexList selected = table(w)->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 2);
    QCOMPARE(table(w)->currentIndex().row(), -1);

    lab->close();
    QVERIFY(!lab->isVisible());
    w.trigger("Pomiary1");
    QVERIFY(lab->isVisible());
    QCOMPARE(w.form.labWindow(), lab);
    QCOMPARE(table(w)->model()->rowCount(), 3);
}

// A reading more than one step of 0.05 V off its stopping voltage is tinted and says which way
// the voltage should go; at 450 nm the stopping voltage is -0.613 V.
void TestLab::marks_data() {
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("pU");
    QTest::addColumn<QString>("mark");
    QTest::newRow("-0.60 V, at it") << 450 << -12 << QString();
    QTest::newRow("-0.70 V, below") << 450 << -14 << translated("DataTables", "↑ zwiększ U");
    QTest::newRow("-0.50 V, above") << 450 << -10 << translated("DataTables", "↓ zmniejsz U");
    QTest::newRow("600 nm, no emission") << 600 << 0 << translated("DataTables", "brak emisji");
}

void TestLab::marks() {
    QFETCH(int, lambda);
    QFETCH(int, pU);
    QFETCH(QString, mark);
    Window w;
    record(w, {lambda, pU, 10});
    QCOMPARE(cell(w, 0, 4), mark);
    const QAbstractItemModel* model = table(w)->model();
    const QVariant tint = model->data(model->index(0, 0), Qt::BackgroundRole);
    QCOMPARE(tint.isValid(), !mark.isEmpty());
    QCOMPARE(cell(w, 0, 4, Qt::ToolTipRole).isEmpty(), mark.isEmpty());
    QCOMPARE(cell(w, 0, 0), QString::number(lambda));
}

// "Usuń pomiar" removes the selected readings, the others keep their order; "Wyczyść" asks, and
// clears only when the answer is yes.
void TestLab::removeAndClear() {
    Window w;
    for (const int lambda : {400, 420, 440, 460}) {
        record(w, {lambda, 0, 1});
    }
    LabWindow* lab = w.form.labWindow();
    auto* remove = lab->findChild<QPushButton*>(QStringLiteral("Usun1"));
    table(w)->clearSelection();
    QVERIFY(!remove->isEnabled());
    table(w)->selectRow(1);
    table(w)->selectionModel()->select(table(w)->model()->index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(remove->isEnabled());
    remove->click();
    const std::vector<Reading> left{{400, 0, 1}, {440, 0, 1}};
    QCOMPARE(w.form.labBook().lab().readings(), left);
    table(w)->selectRow(0);
    if (QGuiApplication::platformName() == QLatin1String("minimal")) { // no window has the keys
        remove->click();
    } else {
        lab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lab));
        table(w)->setFocus();
        QTest::keyClick(table(w), Qt::Key_Delete);
    }
    QCOMPARE(w.form.labBook().lab().readings().size(), std::size_t(1));

    auto* clear = lab->findChild<QPushButton*>(QStringLiteral("Wyczysc1"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        ModalAnswers answers(&w.form);
        answers.add([answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr && box->defaultButton() == box->button(QMessageBox::No));
            box->button(answer)->click();
        });
        clear->click();
        QTRY_VERIFY(answers.settled());
        QCOMPARE(w.form.labBook().lab().readings().size(), answer == QMessageBox::No ? 1U : 0U);
    }
    QVERIFY(!clear->isEnabled());
}

// The lab's window from the keyboard: Tab goes as the eye does and round again, past "Pokaż
// katodę" while there is nothing to show, and the cathode's caption and each button have an Alt
// letter of their own in the language the test runs in.
void TestLab::keyboard() {
    Window w;
    record(w, {450, -12, 10});
    LabWindow* lab = w.form.labWindow();
    table(w)->selectRow(0); // so that "Usuń pomiar" is enabled and takes the focus
    QSet<QChar> letters;
    for (const char* name : {"opis_katoda1", "Pokaz1", "Dopisz1", "Usun1", "Wyczysc1", "Kopiuj1",
                             "Zapisz1", "Raport1", "Kody1"}) {
        const auto* control = lab->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control != nullptr, name);
        const auto* label = qobject_cast<const QLabel*>(control);
        const QString caption =
            label != nullptr ? label->text() : qobject_cast<const QPushButton*>(control)->text();
        const qsizetype amp = caption.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
        const QChar letter = caption.at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(caption));
        letters.insert(letter);
    }
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    lab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab));
    lab->findChild<QPushButton*>(QStringLiteral("Dopisz1"))->setFocus();
    for (const char* name : {"Usun1", "Wyczysc1", "tabela1", "Kopiuj1", "Zapisz1", "Raport1",
                             "Kody1", "rys4", "katoda1", "Dopisz1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != nullptr, name);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// The readings recorded through the window are the next session's table (the file's keeping
// itself: tst_labbook).
void TestLab::readingsKeptBetweenSessions() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data/readings.txt"));
    {
        Window w(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
        record(w, {380, -30, 10});
        record(w, {540, -3, 4});
        record(w, {600, 0, 1});
        w.trigger("Pomiary1");
        table(w)->selectRow(2);
        w.form.labWindow()->removeSelected();
    }
    Window again(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
    again.trigger("Pomiary1");
    const std::vector<Reading> kept{{380, -30, 10}, {540, -3, 4}};
    QCOMPARE(again.form.labBook().lab().readings(), kept);
    QCOMPARE(table(again)->model()->rowCount(), 2);
    QCOMPARE(table(again)->model()->index(1, 0).data().toString(), QStringLiteral("540"));
}

// A file that cannot be read is said once, after the start-up hint, in the words of the lab
// book's notice (which names the file it was put aside as: tst_labbook).
void TestLab::unreadableFileSetAside() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("lunawa-readings 1\n450 -12 1");
    }
    MainWindow form(std::make_unique<SeededRandom>(1), nullptr, path);
    QVERIFY(!form.labBook().startNotice().isEmpty());
    ModalAnswers answers(&form);
    QString said;
    answers.add([&said](QWidget* modal) {
        said = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    QVERIFY(form.findChild<QMessageBox*>(QStringLiteral("odczyt")) == nullptr);
    form.hint()->close();
    QTRY_VERIFY(answers.settled());
    QCOMPARE(said, form.labBook().startNotice());
}

// A second Lunawa started while the first keeps the file tells its user in the lab's window that
// its readings will not be kept; the first says nothing.
void TestLab::secondProgramLeavesTheFileAlone() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    Window first(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
    record(first, {450, -12, 10});
    Window second(std::make_unique<SeededRandom>(2), test::Ticks::Live, path);
    first.trigger("Pomiary1");
    second.trigger("Pomiary1");
    const auto note = [](const Window& w) {
        return w.form.labWindow()->findChild<QLabel*>(QStringLiteral("uwagi1"));
    };
    QVERIFY(note(first)->isHidden());
    QVERIFY(!note(second)->isHidden());
    QCOMPARE(note(second)->text(), second.form.labBook().keepingProblem());
    QCOMPARE(table(second)->model()->rowCount(), 1);
}

// A save that fails is told in the lab's window, the readings stay, and the note goes once the
// file can be written again.
void TestLab::keepingProblemShownUntilMended() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    Window w(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
    record(w, {450, -12, 10});
    auto* note = w.form.labWindow()->findChild<QLabel*>(QStringLiteral("uwagi1"));
    QVERIFY(note->isHidden());
    // A folder where the file should be: it cannot be written over.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    record(w, {500, -8, 10});
    QCOMPARE(w.form.labBook().lab().readings().size(), std::size_t(2));
    QVERIFY(!note->isHidden());
    QVERIFY2(note->text().contains(QDir::toNativeSeparators(path)), qPrintable(note->text()));
    QVERIFY(QDir().rmdir(path));
    record(w, {540, -3, 10});
    QVERIFY(note->isHidden());
    QCOMPARE(parseSavedReadings(fileBytes(path).toStdString())->size(), std::size_t(3));
}

// "Kopiuj" puts the table on the clipboard as tab-separated lines; "Zapisz…" writes it as CSV:
// UTF-8 with a byte-order mark, the locale's decimal separator, ';' between fields where that is
// a comma, and lines ended by CR LF. Under pl_PL: "-0,60"; under C: "-0.60".
void TestLab::tableOut_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("rows"); // with '|' between fields
    QTest::addColumn<QString>("separator");
    QTest::newRow("C") << "C" << QStringList{"450|6.67|-0.60|0.013|", "600|5.00|0.00|0.000|"}
                       << ",";
    QTest::newRow("pl_PL") << "pl_PL"
                           << QStringList{"450|6,67|-0,60|0,013|", "600|5,00|0,00|0,000|"} << ";";
}

void TestLab::tableOut() {
    QFETCH(QString, locale);
    QFETCH(QStringList, rows);
    QFETCH(QString, separator);
    QLocale::setDefault(QLocale(locale));
    Window w;
    record(w, {450, -12, 10});
    record(w, {600, 0, 10});
    QStringList header;
    for (const char* column : {"λ [nm]", "f [10^14 Hz]", "U [V]", "I [j.u.]", "Uwagi"}) {
        header << translated("DataTables", column);
    }
    QStringList lines{header.join(QLatin1Char('|'))};
    lines << rows;
    lines.last() += translated("DataTables", "brak emisji");

    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Kopiuj1"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             lines.join(QLatin1Char('\n')).replace(QLatin1Char('|'), QLatin1Char('\t')) +
                 QLatin1Char('\n'));

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(polishFolder()));
    const QString path = folder.filePath(polishFolder() + QStringLiteral("/klasa 2b.csv"));
    ModalAnswers answers(&w.form);
    answers.add(saveAs(path));
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Zapisz1"))->click();
    QTRY_VERIFY(answers.settled());
    QCOMPARE(answers.titles(), QStringList{translated("Exporter", "Zapisz")});
    const QString text = lines.join(QStringLiteral("\r\n")).replace(QLatin1Char('|'), separator) +
                         QStringLiteral("\r\n");
    QCOMPARE(fileBytes(path), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

// A save to a place that cannot be written says why, names the place, and leaves the readings and
// any file there as they were.
void TestLab::saveFailureSaysWhy_data() {
    QTest::addColumn<QString>("place"); // under a fresh folder
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("named");
    QTest::newRow("folder missing")
        << "missing/pomiary.csv" << translated("FileWriting", "Folder „%1” nie istnieje.")
        << "missing";
    QTest::newRow("a file for a folder")
        << "plik.txt/pomiary.csv" << translated("FileWriting", "„%1” nie jest folderem.")
        << "plik.txt";
}

void TestLab::saveFailureSaysWhy() {
    QFETCH(QString, place);
    QFETCH(QString, why);
    QFETCH(QString, named);
    QTemporaryDir folder;
    {
        QFile file(folder.filePath(QStringLiteral("plik.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("zostaje\n");
    }
    Window w;
    record(w, {450, -12, 10});
    ModalAnswers answers(&w.form);
    answers.add(saveAs(folder.filePath(place)));
    QString informative;
    answers.add([&informative](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        informative = box->informativeText();
        box->close();
    });
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Zapisz1"))->click();
    QTRY_VERIFY(answers.settled());
    QCOMPARE(informative, why.arg(QDir::toNativeSeparators(folder.filePath(named))));
    QCOMPARE(w.form.labBook().lab().readings().size(), std::size_t(1));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("plik.txt"))), QByteArray("zostaje\n"));
}

// Each panel's "Zapisz obraz…" writes the panel drawn afresh at 1, 2 or 3 times the density,
// pixel for pixel, marked with its density; "Kopiuj obraz" copies it as the screen shows it.
void TestLab::panelPictures_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("scale");
    for (const QString& panel :
         {QStringLiteral("rys1"), QStringLiteral("rys2"), QStringLiteral("rys3")}) {
        for (const int scale : {1, 2, 3}) {
            QTest::addRow("%s at %d×", qPrintable(panel), scale) << panel << scale;
        }
    }
}

void TestLab::panelPictures() {
    QFETCH(QString, panel);
    QFETCH(int, scale);
    Window w(11, test::Ticks::Held);
    w.run(QStringLiteral("I7 L430 U-9 E M5 E M3"));
    QVERIFY(!w.electrons().empty());
    auto* view = w.child<PanelView>(panel.toLatin1().constData());

    QImage expected = scaledPicture(view->size(), scale);
    const QColor curves = QColor::fromRgb(highlight);
    const double workFunction = w.form.experiment().workFunction();
    if (panel == QLatin1String("rys1")) {
        drawScene(expected, {w.electrons(), w.pI(), w.pU(), w.lambda(), nullptr});
    } else if (panel == QLatin1String("rys2")) {
        drawCharacteristic(
            expected, {PhotocurrentCurve(w.pI(), w.lambda(), workFunction), w.pU() / 20.0}, curves);
    } else {
        drawEnergy(expected, energyPlot(w.lambda(), workFunction), curves, QLocale());
    }
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(polishFolder()));
    const QString path = folder.filePath(polishFolder() + QStringLiteral("/panel.png"));
    ModalAnswers answers(&w.form);
    answers.add(saveAs(path, scale - 1));
    panelCommand(view, "ZapiszObraz1")->trigger();
    QTRY_VERIFY(answers.settled());
    const QImage saved(path);
    QCOMPARE(saved.size(), view->size() * scale);
    expected.setDevicePixelRatio(1); // a file has pixels, not logical ones
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(saved.dotsPerMeterX(), qRound(96 * scale / 0.0254));
    // The next picture's dialog offers the density saved at, whatever the panel.
    ModalAnswers again(&w.form);
    int offered = -1;
    again.add([&offered](QWidget* modal) {
        const auto* choice = modal->findChild<QComboBox*>(QStringLiteral("gestosc1"));
        offered = choice != nullptr ? choice->currentIndex() : -2;
        qobject_cast<QDialog*>(modal)->reject();
    });
    panelCommand(w.child<PanelView>("rys1"), "ZapiszObraz1")->trigger();
    QTRY_VERIFY(again.settled());
    QCOMPARE(offered, scale - 1);

    panelCommand(view, "KopiujObraz1")->trigger();
    QImage shown = view->image();
    shown.setDevicePixelRatio(1);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
}

// "Kopiuj dane" and "Zapisz dane…" on the two plots: the characteristic at the present light at
// every voltage step, and the energy line over the plot's range with the present point, the
// numbers as the plots have them (at 450 nm, 50 % and 0 V the current is 0.374, Kmax 0.613 eV).
void TestLab::panelData_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("rows");           // lines of numbers
    QTest::addColumn<QStringList>("first");  // the first line of numbers
    QTest::addColumn<QStringList>("marked"); // the line with the present point
    QTest::addColumn<QStringList>("last");
    QTest::newRow("characteristic, C")
        << "rys2"
        << "C" << 81 << QStringList{"-2.00", "0.000", ""} << QStringList{"0.00", "0.374", "0.374"}
        << QStringList{"2.00", "0.500", ""};
    QTest::newRow("characteristic, pl_PL")
        << "rys2"
        << "pl_PL" << 81 << QStringList{"-2,00", "0,000", ""}
        << QStringList{"0,00", "0,374", "0,374"} << QStringList{"2,00", "0,500", ""};
    // Every 0.1 from 3.0 to 8.5, the threshold 5.18, the end 8.57 at 350 nm and 6.67 at 450 nm.
    QTest::newRow("energy, C") << "rys3"
                               << "C" << 59 << QStringList{"3.00", "0.000", ""}
                               << QStringList{"6.67", "0.613", "0.613"}
                               << QStringList{"8.57", "1.400", ""};
}

void TestLab::panelData() {
    QFETCH(QString, panel);
    QFETCH(QString, locale);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, last);
    QLocale::setDefault(QLocale(locale));
    Window w;
    set(w, {450, 0, 5});
    auto* view = w.child<PanelView>(panel.toLatin1().constData());
    panelCommand(view, "KopiujDane1")->trigger();
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    // The lines of numbers are those after the header, the last line that names units.
    const qsizetype header =
        lines.indexOf(QRegularExpression(QStringLiteral("[^-0-9].*\\[.*\\].*")));
    QVERIFY(header >= 0);
    lines = lines.mid(header + 1);
    QCOMPARE(lines.size(), rows);
    const auto fields = [](const QString& line) { return line.split(QLatin1Char('\t')); };
    QCOMPARE(fields(lines.first()), first);
    QCOMPARE(fields(lines.last()), last);
    QStringList withPoint;
    for (const QString& line : lines) {
        if (!fields(line).last().isEmpty()) {
            withPoint << line;
        }
    }
    QCOMPARE(withPoint.size(), 1);
    QCOMPARE(fields(withPoint.first()), marked);

    // The same table in a file, as the lab's table is written.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dane.csv"));
    ModalAnswers answers(&w.form);
    answers.add(saveAs(path));
    panelCommand(view, "ZapiszDane1")->trigger();
    QTRY_VERIFY(answers.settled());
    const QString separator = QLocale().decimalPoint() == QLatin1String(",") ? ";" : ",";
    const QString csv = QString::fromUtf8(fileBytes(path).mid(3));
    QVERIFY2(csv.contains(marked.join(separator) + QStringLiteral("\r\n")), qPrintable(csv));
    QCOMPARE(csv.count(QStringLiteral("\r\n")),
             QGuiApplication::clipboard()->text().count(QLatin1Char('\n')));
}

// A metal chosen by name: with readings in the table the lab asks first, and No keeps the series
// and the cathode; Yes starts a new series on the metal, whose work function the experiment, the
// plots and the results then follow.
void TestLab::cathodeByName() {
    Window w;
    record(w, {450, -12, 10});
    QVERIFY(w.form.labWindow() != nullptr);
    const int potassium = entryOf(w, Metal::potassium);
    QVERIFY(potassium > 0);
    QCOMPARE(cathodeChoice(w)->currentIndex(), entryOf(w, Metal::standard));
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        ModalAnswers answers(&w.form);
        answers.add(answerQuestion("zmianakatody", button));
        choose(w, potassium);
        QTRY_VERIFY(answers.settled());
    }
    QVERIFY(w.form.labBook().lab().readings().empty());
    QCOMPARE(w.form.labBook().lab().cathode(), (Cathode{Metal::potassium, {}, false}));
    QCOMPARE(w.form.experiment().workFunction(), 2.29);
    QCOMPARE(cathodeChoice(w)->currentIndex(), potassium);
    QCOMPARE(cathodeChoice(w)->currentText(), metalChoiceText(Metal::potassium));
    QVERIFY(!w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Pokaz1"))->isEnabled());

    QImage energy = scaledPicture(energySize, 1);
    drawEnergy(energy, energyPlot(450, 2.29), QColor::fromRgb(highlight), QLocale());
    QCOMPARE(w.panel("rys3"), energy);
    QImage characteristic = scaledPicture(characteristicSize, 1);
    drawCharacteristic(characteristic, {PhotocurrentCurve(10, 450, 2.29), -0.6},
                       QColor::fromRgb(highlight));
    QCOMPARE(w.panel("rys2"), characteristic);

    // An empty series changes without asking; its results show the cathode's own W beside the fit.
    choose(w, entryOf(w, Metal::sodium));
    QCOMPARE(w.form.labBook().lab().cathode().metal, Metal::sodium);
    for (const int lambda : {400, 450}) {
        record(w, {lambda, static_cast<int>(std::lround(-(1239.0 / lambda - 2.36) / 0.05)), 10});
    }
    QVERIFY2(labLabel(w, "wynikW").endsWith(workFunctionValue(2.36) + u')'),
             qPrintable(labLabel(w, "wynikW")));
}

// "Nieznana…" takes a teacher's code as typed; a code with a mistake is refused, and the dialog
// stays with the code selected, to be mended or typed over; cancelled, the cathode stays. The
// hidden cathode is named by its code alone, "Pokaż katodę" shows it after asking, and the
// readings stay.
void TestLab::cathodeFromCode() {
    Window w;
    useCode(w, QStringLiteral("k7q-y"),
            {[](QWidget* modal) {
                 auto* box = qobject_cast<QMessageBox*>(modal);
                 if (box == nullptr) {
                     QFAIL("no message box after a wrong code");
                 }
                 QCOMPARE(box->objectName(), QStringLiteral("zlykod"));
                 QVERIFY(box->text().contains(QStringLiteral("k7q-y")));
                 box->button(QMessageBox::Ok)->click();
             },
             [](QWidget* modal) {
                 auto* dialog = qobject_cast<QInputDialog*>(modal);
                 if (dialog == nullptr) {
                     QFAIL("the code's dialog closed after a wrong code");
                 }
                 auto* field = dialog->findChild<QLineEdit*>();
                 QCOMPARE(field->selectedText(), QStringLiteral("k7q-y"));
                 dialog->reject();
             }});
    QVERIFY(w.form.labBook().lab().cathode().standard());
    QCOMPARE(cathodeChoice(w)->currentIndex(), entryOf(w, Metal::standard));

    useCode(w, QStringLiteral(" k7-qx"));
    const Cathode hidden = *cathodeOfCode("K7QX");
    QCOMPARE(w.form.labBook().lab().cathode(), hidden);
    QCOMPARE(w.form.experiment().workFunction(), metalData(hidden.metal).workFunction);
    QCOMPARE(cathodeChoice(w)->currentText(), translated("Cathodes", "nieznana (%1)").arg("K7QX"));
    auto* reveal = w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Pokaz1"));
    QVERIFY(reveal->isEnabled());
    record(w, {400, -10, 10});

    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        ModalAnswers answers(&w.form);
        answers.add(answerQuestion("pokazpytanie", button));
        reveal->click();
        QTRY_VERIFY(answers.settled());
        QCOMPARE(w.form.labBook().lab().cathode().hidden(), button == QMessageBox::No);
    }
    QCOMPARE(w.form.labBook().lab().readings().size(), std::size_t{1});
    QVERIFY(!reveal->isEnabled());
    QVERIFY2(cathodeChoice(w)->currentText().contains(metalChoiceText(hidden.metal)),
             qPrintable(cathodeChoice(w)->currentText()));
    QVERIFY(cathodeChoice(w)->currentText().contains(QStringLiteral("K7QX")));
}

void TestLab::studentNamesHiddenMetal_data() {
    addCodePerMetal(2027);
}

// A group's exercise through the windows: it finds the threshold wavelength, where the
// characteristic stays flat however strong the light, and at five wavelengths from 350 nm to it
// the voltage at which the photocurrent falls to 1 % of saturation, to one step of the slider;
// it records each reading, reads W with its uncertainty off the lab's results, which holds the
// metal's within two uncertainties, and names the metal of the list nearest to it. That is the
// metal wherever the list has no other within 0.1 eV; rubidium and potassium, 0.03 eV apart,
// and calcium and lithium, 0.06 eV, are closer than readings to a step of 0.05 V can tell, and
// there it is one of the two. Shown, the cathode's W stands beside the fitted one.
void TestLab::studentNamesHiddenMetal() {
    QFETCH(QString, code);
    Window w;
    useCode(w, code);
    const Metal truth = w.form.labBook().lab().cathode().metal;
    auto* characteristic = w.child<PanelView>("rys2");
    set(w, {350, 0, 10});
    int threshold = 350;
    for (int lambda = 350; lambda <= 760; ++lambda) {
        w.slider(Window::wavelength)->setValue(lambda);
        const std::vector<double> currents = copiedCharacteristic(characteristic);
        QCOMPARE(currents.size(), std::size_t{81});
        if (currents.back() <= 0.0) {
            break;
        }
        threshold = lambda;
    }
    QVERIFY2(threshold > 350, "no emission at 350 nm");
    for (int k = 0; k < 5; ++k) {
        const int lambda = static_cast<int>(std::lround(350 + k * (threshold - 350) / 4.0));
        w.slider(Window::wavelength)->setValue(lambda);
        const std::vector<double> currents = copiedCharacteristic(characteristic);
        const double level = 0.01 * currents.back();
        const auto nearest =
            std::min_element(currents.begin(), currents.end(), [level](double a, double b) {
                return std::abs(a - level) < std::abs(b - level);
            });
        w.slider(Window::voltage)->setValue(static_cast<int>(nearest - currents.begin()) - 40);
        w.child<QAction>("DopiszPomiar1")->trigger();
    }
    QCOMPARE(w.form.labBook().lab().readings().size(), std::size_t{5});
    const auto [fitted, uncertainty] = resultNumbers(labLabel(w, "wynikW"));
    const double truthW = metalData(truth).workFunction;
    QVERIFY2(std::abs(fitted - truthW) < 0.1, qPrintable(labLabel(w, "wynikW")));
    QVERIFY2(uncertainty > 0.0, qPrintable(labLabel(w, "wynikW")));
    // Within two uncertainties of the fit, and named as the metal of the list nearest to it.
    QVERIFY2(std::abs(fitted - truthW) <= 2.0 * uncertainty, qPrintable(labLabel(w, "wynikW")));
    const Metal named = *std::min_element(codedMetals().begin(), codedMetals().end(),
                                          [fitted = fitted](Metal a, Metal b) {
                                              return std::abs(metalData(a).workFunction - fitted) <
                                                     std::abs(metalData(b).workFunction - fitted);
                                          });
    bool alone = true;
    for (const Metal metal : codedMetals()) {
        alone = alone && (metal == truth || std::abs(metalData(metal).workFunction - truthW) > 0.1);
    }
    if (alone) {
        QCOMPARE(named, truth);
    } else {
        QVERIFY(std::abs(metalData(named).workFunction - truthW) <= 0.1);
    }

    ModalAnswers answers(&w.form);
    answers.add(answerQuestion("pokazpytanie", QMessageBox::Yes));
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Pokaz1"))->click();
    QTRY_VERIFY(answers.settled());
    QVERIFY2(labLabel(w, "wynikW").contains(workFunctionValue(truthW)),
             qPrintable(labLabel(w, "wynikW")));
}

void TestLab::hiddenCathodeNotTold_data() {
    addCodePerMetal(1);
}

// While the cathode is hidden, neither its metal's name in any language nor its work function is
// in the windows' texts, their accessible trees, the readings' file or anything copied; the
// energy plot has its point but not its line. Once shown, the same search finds the metal.
void TestLab::hiddenCathodeNotTold() {
    QFETCH(QString, code);
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    Window w(std::make_unique<SeededRandom>(3), test::Ticks::Live, path);
    useCode(w, code);
    const Metal metal = w.form.labBook().lab().cathode().metal;
    // Readings away from their stopping voltages: a fit through them is no measurement of W.
    for (const int lambda : {360, 380, 400}) {
        record(w, {lambda, 0, 10});
    }
    w.slider(Window::wavelength)->setValue(380);
    // Everything but the copied characteristic, whose first column is every step of the voltage
    // slider, caesium's 1.95 V among them, and that column alone.
    const auto everything = [&w, &path] {
        QStringList texts = reachableTexts(&w.form) + reachableTexts(w.form.labWindow());
        texts << QString::fromUtf8(fileBytes(path));
        w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Kopiuj1"))->click();
        texts << QGuiApplication::clipboard()->text();
        QAction* energy = panelCommand(w.child<PanelView>("rys3"), "KopiujDane1");
        QAction* characteristic = panelCommand(w.child<PanelView>("rys2"), "KopiujDane1");
        if (energy != nullptr && characteristic != nullptr) {
            energy->trigger();
            texts << QGuiApplication::clipboard()->text();
            characteristic->trigger();
            for (const QString& line : QGuiApplication::clipboard()->text().split(u'\n')) {
                texts << line.section(u'\t', 1);
            }
        }
        return texts.join(u'\n');
    };
    const auto told = [metal](const QString& texts) {
        QStringList found;
        for (const QRegularExpression& giveaway : giveaways(metal)) {
            const QRegularExpressionMatch match = giveaway.match(texts);
            if (match.hasMatch()) {
                found << texts.mid(std::max<qsizetype>(0, match.capturedStart() - 30), 60);
            }
        }
        return found;
    };
    const QString hidden = everything();
    QVERIFY2(told(hidden).isEmpty(), qPrintable(told(hidden).join(QStringLiteral(" | "))));
    QVERIFY(hidden.contains(translated("Cathodes", "Katoda: %1")
                                .arg(translated("Cathodes", "nieznana (%1)").arg(code))));
    QImage energy = scaledPicture(energySize, 1);
    drawEnergy(energy, energyPlot(380, metalData(metal).workFunction, false),
               QColor::fromRgb(highlight), QLocale());
    QCOMPARE(w.panel("rys3"), energy);

    ModalAnswers answers(&w.form);
    answers.add(answerQuestion("pokazpytanie", QMessageBox::Yes));
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Pokaz1"))->click();
    QTRY_VERIFY(answers.settled());
    QVERIFY(!told(everything()).isEmpty());
    drawEnergy(energy, energyPlot(380, metalData(metal).workFunction), QColor::fromRgb(highlight),
               QLocale());
    QCOMPARE(w.panel("rys3"), energy);
}

void TestLab::cathodeKeptBetweenSessions_data() {
    QTest::addColumn<QString>("code"); // empty: barium chosen by name
    QTest::addColumn<bool>("reveal");
    QTest::newRow("by name") << QString() << false;
    QTest::newRow("hidden") << "K7QX" << false;
    QTest::newRow("shown") << "K7QX" << true;
}

// The series' cathode comes back with its readings at the next start, hidden or shown as it was.
void TestLab::cathodeKeptBetweenSessions() {
    QFETCH(QString, code);
    QFETCH(bool, reveal);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    Cathode kept;
    {
        Window w(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
        if (code.isEmpty()) {
            w.trigger("Pomiary1");
            choose(w, entryOf(w, Metal::barium));
        } else {
            useCode(w, code);
        }
        if (reveal) {
            ModalAnswers answers(&w.form);
            answers.add(answerQuestion("pokazpytanie", QMessageBox::Yes));
            w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Pokaz1"))->click();
            QTRY_VERIFY(answers.settled());
        }
        record(w, {380, -20, 10});
        kept = w.form.labBook().lab().cathode();
        QVERIFY(!kept.standard());
        QCOMPARE(kept.hidden(), !code.isEmpty() && !reveal);
    }
    Window w(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
    QCOMPARE(w.form.labBook().lab().cathode(), kept);
    QCOMPARE(w.form.labBook().lab().readings(), (std::vector<Reading>{{380, -20, 10}}));
    QCOMPARE(w.form.experiment().workFunction(), kept.workFunction());
    w.trigger("Pomiary1");
    QCOMPARE(cathodeChoice(w)->currentText(), cathodeText(kept));
}

// The changes a class makes, one after another, each read back from the file at once: a save
// left out after any one of them shows here, not hidden by the next change's save. The row's
// last change is the one before the program is started again, which shows the same readings and
// cathode, in its table and its choice.
struct KeptState {
    SavedSeries series;
    QString choice; // the cathode's choice as shown, in Polish with a decimal point
};

void TestLab::everyChangeKeptAtOnce_data() {
    QTest::addColumn<int>("changes");
    const char* names[] = {"a reading",        "a second reading", "a removal",
                           "a clear",          "a reading again",  "potassium by name",
                           "a teacher's code", "a hidden reading", "the metal shown"};
    for (int i = 0; i < 9; ++i) {
        QTest::addRow("%d: %s", i + 1, names[i]) << i + 1;
    }
}

void TestLab::everyChangeKeptAtOnce() {
    QFETCH(int, changes);
    const test::PolishTexts texts;
    QLocale::setDefault(QLocale::c());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    const Reading a{450, -12, 10};
    const Reading b{380, -30, 5};
    const Reading c{500, -7, 3};
    const Reading d{400, -10, 10};
    const Cathode potassium{Metal::potassium, {}, false};
    const Cathode hidden{Metal::sodium, "K7QX", false}; // K7QX stands for sodium
    const Cathode shown{Metal::sodium, "K7QX", true};
    const QString standardText = QStringLiteral("standardowa, W = 2.14 eV");
    const QString potassiumText = QStringLiteral("potas (K), W = 2.29 eV");
    const QString hiddenText = QStringLiteral("nieznana (K7QX)");
    const QString shownText = QStringLiteral("sód (Na), W = 2.36 eV, kod K7QX");
    // Built one by one: GCC 12 warns falsely of a string in a list of nested braces.
    std::vector<KeptState> after;
    const auto then = [&after](const Cathode& cathode, const std::vector<Reading>& readings,
                               const QString& choice) {
        after.push_back({SavedSeries{cathode, readings}, choice});
    };
    then(Cathode{}, {a}, standardText);
    then(Cathode{}, {a, b}, standardText);
    then(Cathode{}, {b}, standardText);
    then(Cathode{}, {}, standardText);
    then(Cathode{}, {c}, standardText);
    then(potassium, {}, potassiumText);
    then(hidden, {}, hiddenText);
    then(hidden, {d}, hiddenText);
    then(shown, {d}, shownText);
    {
        Window w(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
        w.trigger("Pomiary1");
        LabWindow* lab = w.form.labWindow();
        const std::vector<std::function<void()>> change{
            [&] {
                record(w, {a.wavelength, a.voltageStep, a.intensityStep});
            },
            [&] {
                record(w, {b.wavelength, b.voltageStep, b.intensityStep});
            },
            [&] {
                table(w)->selectRow(0);
                lab->findChild<QPushButton*>(QStringLiteral("Usun1"))->click();
            },
            [&] {
                ModalAnswers answers(&w.form);
                answers.add(answerQuestion("wyczyscpytanie", QMessageBox::Yes));
                lab->findChild<QPushButton*>(QStringLiteral("Wyczysc1"))->click();
                QTRY_VERIFY(answers.settled());
            },
            [&] {
                record(w, {c.wavelength, c.voltageStep, c.intensityStep});
            },
            [&] {
                ModalAnswers answers(&w.form);
                answers.add(answerQuestion("zmianakatody", QMessageBox::Yes));
                choose(w, entryOf(w, Metal::potassium));
                QTRY_VERIFY(answers.settled());
            },
            [&] { useCode(w, QStringLiteral("K7QX")); },
            [&] {
                record(w, {d.wavelength, d.voltageStep, d.intensityStep});
            },
            [&] {
                ModalAnswers answers(&w.form);
                answers.add(answerQuestion("pokazpytanie", QMessageBox::Yes));
                lab->findChild<QPushButton*>(QStringLiteral("Pokaz1"))->click();
                QTRY_VERIFY(answers.settled());
            },
        };
        for (int i = 0; i < changes; ++i) {
            change.at(static_cast<std::size_t>(i))();
            if (QTest::currentTestFailed()) {
                return;
            }
            const QByteArray kept = fileBytes(path);
            const auto series = parseSavedSeries(kept.toStdString());
            QVERIFY2(series == std::optional(after.at(static_cast<std::size_t>(i)).series),
                     qPrintable(QStringLiteral("after change %1 the file holds:\n%2")
                                    .arg(i + 1)
                                    .arg(QString::fromUtf8(kept))));
        }
    }
    const KeptState& last = after.at(static_cast<std::size_t>(changes - 1));
    Window again(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
    again.trigger("Pomiary1");
    QCOMPARE(table(again)->model()->rowCount(), static_cast<int>(last.series.readings.size()));
    for (std::size_t row = 0; row < last.series.readings.size(); ++row) {
        QCOMPARE(cell(again, static_cast<int>(row), 0),
                 QString::number(last.series.readings.at(row).wavelength));
    }
    QCOMPARE(cathodeChoice(again)->currentText(), last.choice);
    QCOMPARE(again.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Pokaz1"))->isEnabled(),
             last.series.cathode.hidden());
    QCOMPARE(again.form.experiment().workFunction(),
             metalData(last.series.cathode.metal).workFunction);
}

// A code typed into the window's dialog as a pupil types it: small letters and spaces are
// forgiven, a look-alike is refused with a message that quotes what was typed, and the cathode
// stays.
void TestLab::codeTypedIntoTheWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("small letters") << "k7qx" << true;
    QTest::newRow("spaces around") << "  K7QX  " << true;
    QTest::newRow("small, spaced, a dash") << " k7 - qx" << true;
    QTest::newRow("0 for Q") << "K70X" << false;
    QTest::newRow("O for Q") << "K7OX" << false;
    QTest::newRow("I for 7") << "KIQX" << false;
    QTest::newRow("1 for 7") << "k1qx" << false;
    QTest::newRow("L for K") << "L7QX" << false;
}

void TestLab::codeTypedIntoTheWindow() {
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    Window w;
    w.trigger("Pomiary1");
    // A refusal is answered whenever it comes, so that one where none should be fails the test
    // instead of waiting for an answer.
    QString refused;
    ModalAnswers answers(&w.form);
    answers.add(typeCode(typed));
    answers.add([&refused](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr && box->objectName() == QLatin1String("zlykod"));
        refused = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // After a refusal the code's dialog stays, with what was typed selected to be typed over.
    answers.add([&typed](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(dialog != nullptr, "the code's dialog closed after a refusal");
        QCOMPARE(dialog->findChild<QLineEdit*>()->selectedText(), typed);
        dialog->reject();
    });
    choose(w, cathodeChoice(w)->count() - 1); // "Nieznana…"
    // Answered and closed, by the code or after the refusal; the later answers are left unused
    // where the code is taken.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(refused.isEmpty(), taken);
    if (taken) {
        QCOMPARE(w.form.labBook().lab().cathode(), (Cathode{Metal::sodium, "K7QX", false}));
        QCOMPARE(w.form.experiment().workFunction(), 2.36);
    } else {
        QVERIFY2(refused.contains(typed.trimmed()), qPrintable(refused));
        QVERIFY(w.form.labBook().lab().cathode().standard());
        QCOMPARE(w.form.experiment().workFunction(), 2.14);
    }
}

// With the light on, each cathode chosen takes over at once: the emission timer runs exactly
// where the photon energy 1239 eV nm / lambda exceeds the cathode's work function, and an
// electron it emits leaves with a speed of that cathode, vx = 10 b plus a whole number below
// 70 b, b the square root of Kmax in eV. The electrons already out stay; the motion goes on.
void TestLab::cathodeChangedUnderTheLight_data() {
    QTest::addColumn<int>("lambda");
    QTest::addColumn<QList<int>>("cathodes"); // Metal, chosen one after another
    const auto list = [](std::initializer_list<Metal> metals) {
        QList<int> l;
        for (const Metal m : metals) {
            l << int(m);
        }
        return l;
    };
    // 2.75 eV: zinc's 3.63 eV is beyond it, every other metal's below.
    QTest::newRow("450 nm, off and on again")
        << 450 << list({Metal::zinc, Metal::standard, Metal::zinc, Metal::caesium});
    // 2.21 eV: the photocell's own 2.14 eV and caesium's 1.95 eV below it, potassium's 2.29 and
    // lithium's 2.93 eV above.
    QTest::newRow("560 nm, near the threshold")
        << 560 << list({Metal::potassium, Metal::caesium, Metal::lithium, Metal::standard});
    // 3.10 eV: lithium's 2.93 eV below it.
    QTest::newRow("400 nm") << 400 << list({Metal::zinc, Metal::lithium, Metal::zinc});
}

void TestLab::cathodeChangedUnderTheLight() {
    QFETCH(int, lambda);
    QFETCH(QList<int>, cathodes);
    // The work functions of the handbook, in eV, written out here.
    const std::map<Metal, double> workFunction{{Metal::standard, 2.14},
                                               {Metal::caesium, 1.95},
                                               {Metal::potassium, 2.29},
                                               {Metal::lithium, 2.93},
                                               {Metal::zinc, 3.63}};
    const double photon = 1239.0 / lambda;
    Window w(std::make_unique<SeededRandom>(5), test::Ticks::Held);
    w.trigger("Pomiary1");
    set(w, {lambda, 0, 10});
    QVERIFY(w.emission() && w.motion());
    w.tick(w.emissionTimer());
    QCOMPARE(w.electrons().size(), std::size_t{1});
    for (const int entry : cathodes) {
        const auto metal = static_cast<Metal>(entry);
        const std::size_t out = w.electrons().size();
        choose(w, entryOf(w, metal));
        const double kmax = photon - workFunction.at(metal);
        const QString where = QStringLiteral("%1 nm on %2").arg(lambda).arg(metalChoiceText(metal));
        QVERIFY2(w.emission() == (kmax > 0), qPrintable(where));
        QVERIFY2(w.motion(), qPrintable(where));
        QCOMPARE(w.electrons().size(), out);
        if (kmax <= 0) {
            continue;
        }
        w.tick(w.emissionTimer());
        QVERIFY2(!w.electrons().empty(), qPrintable(where));
        const double b = std::sqrt(kmax);
        const double extra = w.electrons().back().vx - 10 * b;
        QVERIFY2(
            std::abs(extra - std::round(extra)) < 1e-9 && extra > -1e-9 &&
                extra < std::round(70 * b),
            qPrintable(
                QStringLiteral("%1: vx %2, b %3").arg(where).arg(w.electrons().back().vx).arg(b)));
    }
}

// The table as a pupil reads it and as a screen reader gives it, in each language: every
// header with its unit, the rows numbered from 1 again after a removal, and each cell's figure
// in the units of its header, with the decimal separator of the language's country.
void TestLab::tableSeenAndHeard_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("first");  // 600 nm at 0 V, 50 %
    QTest::addColumn<QStringList>("second"); // 380 nm at -1.5 V, 30 %
    QTest::newRow("pl") << "pl"
                        << "pl_PL"
                        << "Tabela pomiarów"
                        << QStringList{"λ [nm]",   "f [10^14 Hz]", "U [V]",
                                       "I [j.u.]", "Uwagi",        "w dopasowaniu"}
                        << QStringList{"600", "5,00", "0,00", "0,000", "brak emisji"}
                        << QStringList{"380", "7,89", "-1,50", "0,000", "↑ zwiększ U"};
    QTest::newRow("uk") << "uk"
                        << "uk_UA"
                        << "Таблиця вимірювань"
                        << QStringList{"λ [нм]",      "f [10^14 Гц]", "U [В]",
                                       "I [ум. од.]", "Примітки",     "в апроксимації"}
                        << QStringList{"600", "5,00", "0,00", "0,000", "немає емісії"}
                        << QStringList{"380", "7,89", "-1,50", "0,000", "↑ збільшити U"};
    QTest::newRow("en") << "en"
                        << "en_US"
                        << "Table of measurements"
                        << QStringList{"λ [nm]",   "f [10^14 Hz]", "U [V]",
                                       "I [a.u.]", "Notes",        "in the fit"}
                        << QStringList{"600", "5.00", "0.00", "0.000", "no emission"}
                        << QStringList{"380", "7.89", "-1.50", "0.000", "↑ raise U"};
}

// The names of a cell's header cells. Qt 6.4 makes them afresh for each call and leaves them to
// whoever asked; given an id, as a screen reader's bridge gives them, they are its cache's, which
// lets them go at the end (one already there keeps its id).
QStringList namesOfHeaders(const QList<QAccessibleInterface*>& cells) {
    QStringList names;
    for (QAccessibleInterface* cell : cells) {
        names << cell->text(QAccessible::Name);
        QAccessible::uniqueId(cell);
    }
    return names;
}

void TestLab::tableSeenAndHeard() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const test::ScopedLanguage speaking(language);
    QLocale::setDefault(QLocale(locale));
    Window w;
    record(w, {450, -12, 10});
    record(w, {600, 0, 5});
    record(w, {380, -30, 3});
    table(w)->selectRow(0);
    w.form.labWindow()->findChild<QPushButton*>(QStringLiteral("Usun1"))->click();
    const std::vector<QStringList> rows{first, second};

    const QAbstractItemModel* model = table(w)->model();
    QCOMPARE(model->columnCount(), headers.size());
    QCOMPARE(model->rowCount(), 2);
    for (int column = 0; column < headers.size(); ++column) {
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));
    }
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(table(w));
    QVERIFY(heard != nullptr && heard->tableInterface() != nullptr);
    QCOMPARE(heard->text(QAccessible::Name), name);
    QAccessibleTableInterface* grid = heard->tableInterface();
    QCOMPARE(grid->columnCount(), headers.size());
    QCOMPARE(grid->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(model->headerData(row, Qt::Vertical).toString(), QString::number(row + 1));
        for (int column = 0; column < headers.size(); ++column) {
            const QString where = QStringLiteral("row %1, column %2").arg(row + 1).arg(column + 1);
            // The last column is the tick that keeps a reading in the fit: it shows no text and
            // is heard as the choice it is, in the fit, as its header says.
            const bool tick = column >= rows.at(row).size();
            QCOMPARE(cell(w, row, column), tick ? QString() : rows.at(row).at(column));
            QAccessibleInterface* cellHeard = grid->cellAt(row, column);
            QVERIFY2(cellHeard != nullptr && cellHeard->tableCellInterface() != nullptr,
                     qPrintable(where));
            QCOMPARE(cellHeard->text(QAccessible::Name),
                     tick ? headers.at(column) : rows.at(row).at(column));
            QAccessibleTableCellInterface* place = cellHeard->tableCellInterface();
            const QStringList columnHeaders = namesOfHeaders(place->columnHeaderCells());
            const QStringList rowHeaders = namesOfHeaders(place->rowHeaderCells());
            QCOMPARE(columnHeaders, QStringList{headers.at(column)});
            QCOMPARE(rowHeaders, QStringList{QString::number(row + 1)});
        }
    }
}

// Each export's dialog, accepted as it opens: its proposed name and type, in the program's
// language, are the file the user gets, in the user's documents folder.
void TestLab::exportDefaults_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("panel"); // empty: the lab's "Zapisz…"
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QSize>("picture"); // empty for a table
    const auto row = [](const char* language, const char* panel, const char* command,
                        const char* file, const char* filter, QSize picture) {
        QTest::addRow("%s: %s %s", language, panel, command)
            << QString::fromLatin1(language) << QString::fromLatin1(panel)
            << QString::fromLatin1(command) << QString::fromUtf8(file) << QString::fromUtf8(filter)
            << picture;
    };
    row("pl", "", "Zapisz1", "pomiary.csv", "Tabela CSV (*.csv)", {});
    row("pl", "rys4", "ZapiszObraz1", "dopasowanie.png", "Obraz PNG (*.png)", {340, 260});
    row("pl", "rys1", "ZapiszObraz1", "fotokomorka.png", "Obraz PNG (*.png)", {300, 310});
    row("pl", "rys2", "ZapiszDane1", "charakterystyka.csv", "Tabela CSV (*.csv)", {});
    row("uk", "", "Zapisz1", "вимірювання.csv", "Таблиця CSV (*.csv)", {});
    row("uk", "rys4", "ZapiszObraz1", "апроксимація.png", "Зображення PNG (*.png)", {340, 260});
    row("uk", "rys3", "ZapiszDane1", "енергія.csv", "Таблиця CSV (*.csv)", {});
    row("en", "", "Zapisz1", "measurements.csv", "CSV table (*.csv)", {});
    row("en", "rys4", "ZapiszObraz1", "fit.png", "PNG picture (*.png)", {340, 260});
    row("en", "rys2", "ZapiszObraz1", "characteristic.png", "PNG picture (*.png)", {340, 260});
}

// A folder of documents for the files saved, in `home`. On Linux it is the user's documents
// folder while it lives, as Qt finds that under HOME where no list of the user's folders names
// another, and a dialog accepted as it opens saves there. Windows keeps that folder elsewhere,
// whatever the environment: there the test types this folder in front of the proposed name.
class DocumentsIn {
public:
    explicit DocumentsIn(const QString& home)
        : folder_(QDir(home).filePath(QStringLiteral("Documents"))), home_(qgetenv("HOME")),
          config_(qgetenv("XDG_CONFIG_HOME")) {
        QDir(home).mkpath(QStringLiteral("Documents"));
#ifndef Q_OS_WIN
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
#endif
    }
    ~DocumentsIn() {
#ifndef Q_OS_WIN
        qputenv("HOME", home_);
        config_.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config_);
#endif
    }
    DocumentsIn(const DocumentsIn&) = delete;
    DocumentsIn& operator=(const DocumentsIn&) = delete;

    [[nodiscard]] const QString& folder() const {
        return folder_;
    }
    // The folder to type in front of the proposed name; empty where the dialog proposes it.
    [[nodiscard]] QString typed() const {
#ifdef Q_OS_WIN
        return folder_;
#else
        return {};
#endif
    }

private:
    QString folder_;
    QByteArray home_;
    QByteArray config_;
};

// What a file dialog proposed as it opened.
struct Proposal {
    QString name;
    QString filter;
    QString folder;
    QString density; // a picture's density chosen beside the name; empty for a table
};

// Accepts a file dialog as it opens, by Return in its name field, with `folder` typed in front
// of the proposed name unless it is empty, and tells what the dialog proposed.
ModalAnswers::Answer acceptAsProposed(Proposal* proposal, const QString& folder) {
    return [proposal, folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog != nullptr, qPrintable("not a file dialog: " + modal->windowTitle()));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field != nullptr);
        const auto* density = dialog->findChild<QComboBox*>(QStringLiteral("gestosc1"));
        *proposal = {field->text(), dialog->selectedNameFilter(),
                     dialog->directory().absolutePath(),
                     density != nullptr ? density->currentText() : QString()};
        if (!folder.isEmpty()) {
            field->setText(QDir(folder).filePath(field->text()));
        }
        QTest::keyClick(field, Qt::Key_Return);
    };
}

void TestLab::exportDefaults() {
    QFETCH(QString, language);
    QFETCH(QString, panel);
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, filter);
    QFETCH(QSize, picture);
    QTemporaryDir home;
    const DocumentsIn documents(home.path());
    const test::ScopedLanguage speaking(language);
    Window w;
    record(w, {450, -12, 10});
    Proposal proposal;
    ModalAnswers answers(&w.form);
    answers.add(acceptAsProposed(&proposal, documents.typed()));
    if (panel.isEmpty()) {
        w.form.labWindow()->findChild<QPushButton*>(command)->click();
    } else {
        auto* view = w.form.findChild<PanelView*>(panel);
        QAction* action = panelCommand(view, command.toLatin1().constData());
        QVERIFY(action != nullptr);
        action->trigger();
    }
    QTRY_VERIFY(answers.settled());
    QCOMPARE(proposal.name, file);
    QCOMPARE(proposal.filter, filter);
    // A picture at the screen's own density, 1× here, its size in pixels beside it.
    QCOMPARE(proposal.density, picture.isEmpty()
                                   ? QString()
                                   : QCoreApplication::translate("Exporter", "%1× (%2 × %3 px)")
                                         .arg(1)
                                         .arg(picture.width())
                                         .arg(picture.height()));
    QCOMPARE(
        proposal.folder,
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
    QCOMPARE(QDir(documents.folder()).entryList(QDir::Files), QStringList{file});
    const QByteArray bytes = fileBytes(QDir(documents.folder()).filePath(file));
    QVERIFY(!bytes.isEmpty());
    if (picture.isEmpty()) {
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8 text, marked for spreadsheets
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("\r\n")));
    } else {
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage saved = QImage::fromData(bytes, "PNG");
        QCOMPARE(saved.size(), picture);
        QCOMPARE(saved.dotsPerMeterX(), 3780); // 96 dpi
    }
}

// A picture's density proposed for the screen it is on: at a screen's 2× or 3× the dialog
// proposes that density, and the picture saved as proposed has that many pixels, marked with
// that many dots per inch so that it prints at the panel's size; a denser screen gets the
// densest.
void TestLab::pictureDensityProposed_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMetre"); // 96 dpi times the density
    QTest::newRow("1×") << 1 << "1× (340 × 260 px)" << QSize(340, 260) << 3780;
    QTest::newRow("2×") << 2 << "2× (680 × 520 px)" << QSize(680, 520) << 7559;
    QTest::newRow("3×") << 3 << "3× (1020 × 780 px)" << QSize(1020, 780) << 11339;
    QTest::newRow("4×") << 4 << "3× (1020 × 780 px)" << QSize(1020, 780) << 11339;
}

void TestLab::pictureDensityProposed() {
    QFETCH(int, screen);
    QFETCH(QString, density);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerMetre);
    QTemporaryDir home;
    const DocumentsIn documents(home.path());
    const test::PolishTexts texts;
    Exporter exporter;
    QWidget parent;
    Proposal proposal;
    ModalAnswers answers(&parent);
    answers.add(acceptAsProposed(&proposal, documents.typed()));
    exporter.savePicture(&parent, QStringLiteral("dopasowanie"), screen, [](int scale) {
        QImage picture = scaledPicture(fitSize, scale);
        drawFit(picture, FitPlot{}, QColor::fromRgb(highlight), QLocale::c());
        return picture;
    });
    QTRY_VERIFY(answers.settled());
    QCOMPARE(proposal.name, QStringLiteral("dopasowanie.png"));
    QCOMPARE(proposal.filter, QStringLiteral("Obraz PNG (*.png)"));
    QCOMPARE(proposal.density, density);
    const QImage saved(QDir(documents.folder()).filePath(QStringLiteral("dopasowanie.png")), "PNG");
    QCOMPARE(saved.size(), size);
    QCOMPARE(saved.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(saved.dotsPerMeterY(), dotsPerMetre);
}

// Ctrl+Z and Ctrl+Shift+Z in the lab's window: the selected rows removed together come back
// together, to their places, and go again; the table and the plot's results follow.
void TestLab::undoByKeys() {
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    Window w;
    for (const int lambda : {400, 450, 500}) {
        record(w, {lambda, stoppingStep(lambda), 10});
    }
    const std::vector<Reading> three = w.form.labBook().lab().readings();
    const QString fitted = labLabel(w, "wynikW");
    LabWindow* lab = w.form.labWindow();
    lab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab));
    table(w)->selectRow(0);
    table(w)->selectionModel()->select(table(w)->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    lab->findChild<QPushButton*>(QStringLiteral("Usun1"))->click();
    QCOMPARE(table(w)->model()->rowCount(), 1);
    QTest::keyClick(lab, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.form.labBook().lab().readings(), three);
    QCOMPARE(table(w)->model()->rowCount(), 3);
    QCOMPARE(labLabel(w, "wynikW"), fitted);
    QTest::keyClick(lab, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.form.labBook().lab().readings(), std::vector<Reading>{three[1]});
    QCOMPARE(labLabel(w, "wynikW"), QStringLiteral("—"));
}

// "Pomiary" shows the milliammeter's reading at the main window's settings as the table then
// records it, zero from the stopping voltage on, and gives it to a screen reader as a sentence.
void TestLab::meterAsTheTableRecords() {
    Window w;
    w.trigger("Pomiary1");
    const auto* meter = w.form.labWindow()->findChild<QLabel*>(QStringLiteral("wskazanie1"));
    QVERIFY(meter != nullptr);
    const int stop =
        static_cast<int>(std::floor(stoppingVoltage(450, standardWorkFunction) / 0.05));
    for (const int pU : {stop + 10, stop + 1, stop, stop - 5}) {
        set(w, {450, pU, 7});
        const QString shown = meter->text();
        record(w, {450, pU, 7});
        const int row = table(w)->model()->rowCount() - 1;
        QCOMPARE(shown, QStringLiteral("I = ") + cell(w, row, 3));
        QCOMPARE(cell(w, row, 3) == QLocale().toString(0.0, 'f', 3), pU <= stop);
        QVERIFY2(meter->accessibleName().contains(cell(w, row, 3)) &&
                     !meter->accessibleName().contains(u'='),
                 qPrintable(meter->accessibleName()));
    }
}

// A reading ticked out of the fit stays in the table, leaves h and W (which are then the fit of
// the others) and the plot's line, and is kept so in the file.
void TestLab::readingLeftOutOfTheFit() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    Window w(std::make_unique<SeededRandom>(1), test::Ticks::Live, path);
    for (const int lambda : {400, 450, 500}) {
        record(w, {lambda, stoppingStep(lambda), 10});
    }
    record(w, {550, stoppingStep(550) - 8, 10}); // far off its stopping voltage
    QAbstractItemModel* model = table(w)->model();
    const QModelIndex tick = model->index(3, model->columnCount() - 1);
    QCOMPARE(model->data(tick, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(model->flags(tick).testFlag(Qt::ItemIsUserCheckable));
    const QString withIt = labLabel(w, "wynikW");
    // From the keyboard: the tick's cell current, Space.
    table(w)->setCurrentIndex(tick);
    QTest::keyClick(table(w), Qt::Key_Space);
    QCOMPARE(model->data(tick, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model->rowCount(), 4);
    std::vector<Reading> three = w.form.labBook().lab().readings();
    three.pop_back();
    const auto others = fitPlanck(stoppingReadings(three), voltage(1));
    QVERIFY(others.has_value());
    QCOMPARE(labLabel(w, "wynikW"), QStringLiteral("W = ") + workFunctionText(*others, QLocale()));
    QVERIFY(labLabel(w, "wynikW") != withIt);
    QVERIFY(fileBytes(path).contains(" out\n"));
}

void TestLab::studentReadsTheMeter_data() {
    QTest::addColumn<int>("metal");
    for (const MetalData& data : metals()) {
        if (data.metal != Metal::zinc) { // no light of the slider frees zinc's electrons
            QTest::newRow(data.key.data()) << int(data.metal);
        }
    }
}

// The exercise as a class does it by the milliammeter alone: the threshold wavelength is the
// last at which the meter shows a current at 2 V; at five wavelengths from 350 nm to it, the
// voltage is lowered from 0 V a step at a time until the meter shows zero, and that reading is
// recorded. W comes out low, by no more than 0.12 eV: the meter's zero is the first step at or
// past the stopping voltage, so each reading lies up to one step (0.05 V) past it, Kmax a little
// high at every light, and the line's intercept, far from the readings, carries that further.
// The slider's step, not the meter, sets this limit. (With the characteristic's tail on the
// meter, 1 % of saturation at U0, the zero came 0.1 to 0.15 V past it and W up to 0.26 eV off.)
void TestLab::studentReadsTheMeter() {
    QFETCH(int, metal);
    Window w;
    w.trigger("Pomiary1");
    if (Metal(metal) != Metal::standard) {
        choose(w, entryOf(w, Metal(metal)));
    }
    const auto* meter = w.form.labWindow()->findChild<QLabel*>(QStringLiteral("wskazanie1"));
    const QString zero = QStringLiteral("I = ") + QLocale().toString(0.0, 'f', 3);
    set(w, {350, voltageRange.max, 10});
    int threshold = 0;
    for (int lambda = 350; lambda <= 760 && meter->text() != zero; ++lambda) {
        threshold = lambda;
        w.slider(Window::wavelength)->setValue(lambda + 1);
    }
    QVERIFY(threshold > 350);
    for (int k = 0; k < 5; ++k) {
        w.slider(Window::wavelength)
            ->setValue(static_cast<int>(std::lround(350 + k * (threshold - 350) / 4.0)));
        int pU = 0;
        w.slider(Window::voltage)->setValue(pU);
        while (meter->text() != zero && pU > voltageRange.min) {
            w.slider(Window::voltage)->setValue(--pU);
        }
        w.trigger("DopiszPomiar1");
    }
    const auto [fitted, uncertainty] = resultNumbers(labLabel(w, "wynikW"));
    const auto [planck, planckUncertainty] = resultNumbers(labLabel(w, "wynikh"));
    const double truth = metalData(Metal(metal)).workFunction;
    qInfo("%s: threshold %d nm, W = %.3f +- %.3f eV (%+.3f), h = %.3f +- %.3f",
          metalData(Metal(metal)).key.data(), threshold, fitted, uncertainty, fitted - truth,
          planck, planckUncertainty);
    QVERIFY2(fitted - truth < 0.005 && fitted - truth > -0.12, qPrintable(labLabel(w, "wynikW")));
    QVERIFY2(uncertainty > 0.0, qPrintable(labLabel(w, "wynikW")));
}

// F1 in "Pomiary" opens the exercise's help beside it, in the window's language, once however
// often it is pressed: the stopping voltage by the meter, the marks, the fit's uncertainties with
// the slider's resolution, the codes and undo.
void TestLab::helpByF1() {
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    Window w;
    w.trigger("Pomiary1");
    LabWindow* lab = w.form.labWindow();
    lab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab));
    QTest::keyClick(lab, Qt::Key_F1);
    QTest::keyClick(lab, Qt::Key_F1);
    const auto pages = lab->findChildren<LabHelpDialog*>();
    QCOMPARE(pages.size(), 1);
    const LabHelpDialog* page = pages.first();
    QVERIFY(page->isVisible() && !page->isModal());
    QCOMPARE(page->windowTitle(), translated("LabHelpDialog", "Pomoc: pomiary"));
    const QString text = page->text();
    for (const char* part : {"√12", "K7QX", "Ctrl+Z", "Ctrl+Shift+Z", "I = "}) {
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }
    QVERIFY(text.contains(translated("ReadingsModel", "w dopasowaniu")));
    QVERIFY(text.contains(translated("DataTables", "↑ zwiększ U")));
    if (test::userLanguage() != QLatin1String("pl")) {
        QVERIFY2(!text.contains(QStringLiteral("napięci")), qPrintable(text));
    }
}

LUNAWA_TEST_MAIN(TestLab)
#include "tst_lab.moc"
