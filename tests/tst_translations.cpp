// The program in Ukrainian and English: the .ts files complete and up to date with the sources,
// every caption of the window, the lab's window "Pomiary", the dialogs and the plots within its
// room in each language (the layout is fixed, so a caption that is too long is cut off or runs
// into a control), nothing left in Polish where a translation is shown, and every character
// shown kept in the faces the browser's build carries cut down.

#include "app/labwindow.hpp"
#include "dialogs/aboutdialog.hpp"
#include "dialogs/descriptiondialog.hpp"
#include "language/language.hpp"
#include "model/quantities.hpp"
#include "panels/panels.hpp"
#include "tests/testmain.hpp"
#include "tests/window.hpp"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace lunawa;

namespace {

// One message of a .ts file.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

QString tsFile(const QString& folder, const QString& language) {
    return QDir(folder).filePath(QStringLiteral("lunawa_%1.ts").arg(language));
}

// The messages of a .ts file; an empty list and `error` set if it cannot be read.
QList<Entry> readTs(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entries.append({context, {}, {}, {}});
        } else if (name == QLatin1String("source") && !entries.isEmpty()) {
            entries.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !entries.isEmpty()) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError()) {
        *error = path + QStringLiteral(": ") + xml.errorString();
        return {};
    }
    return entries;
}

// What a translation must keep of its source: the arguments, the accelerator's "&" (a "&&" is a
// literal ampersand), the line breaks and the spaces at either end, by which the description's
// fragments join.
QString outline(const QString& text) {
    QStringList placeholders;
    for (const auto& match : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text)) {
        placeholders.append(match.captured());
    }
    placeholders.sort();
    const qsizetype accelerators =
        text.count(QLatin1Char('&')) - 2 * text.count(QLatin1String("&&"));
    // One pass of arg(), so that the placeholders listed are not themselves replaced.
    return QStringLiteral("arguments {%1}, %2 &, %3 line breaks, space before %4, after %5")
        .arg(placeholders.join(QLatin1Char(' ')), QString::number(accelerators),
             QString::number(text.count(QLatin1Char('\n'))),
             QString::number(int(text.startsWith(QLatin1Char(' ')))),
             QString::number(int(text.endsWith(QLatin1Char(' ')))));
}

QString entryName(const Entry& e) {
    return e.context + QStringLiteral(" \"") + e.source + QLatin1Char('"');
}

// The languages a test runs in. Each row sets the locale of its language too (pl_PL, uk_UA,
// en_US), as its users have it: the numbers' decimal separator follows it.
void addLanguages(bool withPolish) {
    QTest::addColumn<QString>("language");
    for (const QString& language : knownLanguages()) {
        if (withPolish || language != knownLanguages().first()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
}

void useLanguageAndLocale(const QString& language) {
    useLanguage(*QCoreApplication::instance(), language);
    QLocale::setDefault(QLocale(language));
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The room of a caption that grows to the right from its top-left corner: up to the nearest
// control beside it, or the edge of its parent.
int roomOf(const QWidget& caption) {
    const QRect place = caption.geometry();
    int right = caption.parentWidget()->width();
    for (const QWidget* other :
         caption.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = other->geometry();
        if (other != &caption && g.left() > place.left() && g.top() <= place.bottom() &&
            g.bottom() >= place.top()) {
            right = std::min(right, g.left());
        }
    }
    return right - place.left();
}

// Every caption among the direct children of `parent` shows whole: the label is as wide as its
// text, the text fits the room beside it, and the label lies inside `parent` clear of the
// others. The faults, one a line.
QStringList captionFaults(const QWidget& parent) {
    QStringList faults;
    const QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label == nullptr || label->text().isEmpty()) {
            continue;
        }
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        const int room = roomOf(*label);
        if (width > room || width > label->width() || !parent.rect().contains(label->geometry())) {
            faults.append(QStringLiteral("%1 \"%2\": %3 px in a room of %4 px, label %5")
                              .arg(label->objectName(), label->text())
                              .arg(width)
                              .arg(room)
                              .arg(describe(label->geometry())));
        }
        for (const QWidget* other : children) {
            if (other != child && other->geometry().intersects(child->geometry())) {
                faults.append(QStringLiteral("%1 %2 runs into %3 %4")
                                  .arg(label->objectName(), describe(label->geometry()),
                                       other->objectName(), describe(other->geometry())));
            }
        }
    }
    return faults;
}

std::unique_ptr<QDialog> makeDialog(const QString& which) {
    if (which == QLatin1String("description")) {
        return std::make_unique<DescriptionDialog>();
    }
    return std::make_unique<AboutDialog>();
}

// A drawn panel's frame: its outermost rows and columns, all of the frame's colour unless
// something was drawn over it.
bool frameIntact(const QImage& panel) {
    const QRgb frame = panel.pixel(0, 0);
    const int w = panel.width();
    const int h = panel.height();
    for (int x = 0; x < w; ++x) {
        if (panel.pixel(x, 0) != frame || panel.pixel(x, h - 1) != frame) {
            return false;
        }
    }
    for (int y = 0; y < h; ++y) {
        if (panel.pixel(0, y) != frame || panel.pixel(w - 1, y) != frame) {
            return false;
        }
    }
    return true;
}

// Texts keyed by where they are shown.
using Texts = QMap<QString, QString>;

// A widget's name in a text's place: its objectName, else its class and its place among its
// siblings.
QString nameOf(const QWidget& w, int index) {
    return w.objectName().isEmpty()
               ? QString::fromLatin1(w.metaObject()->className()) + QString::number(index)
               : w.objectName();
}

// Every text a user sees or hears from `top`: window titles, labels, buttons, text boxes, tool
// tips, menu commands, and the names and descriptions a screen reader reads.
void collectTexts(QWidget& top, Texts& texts) {
    const auto add = [&texts](const QString& where, const QString& text) {
        if (!text.isEmpty()) {
            texts.insert(where, text);
        }
    };
    const std::function<void(QWidget&, const QString&)> visit = [&](QWidget& w,
                                                                    const QString& where) {
        if (w.isWindow()) {
            add(where + QStringLiteral(":title"), w.windowTitle());
        }
        if (const auto* label = qobject_cast<const QLabel*>(&w)) {
            add(where + QStringLiteral(":text"), label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
            add(where + QStringLiteral(":text"), button->text());
        } else if (const auto* edit = qobject_cast<const QTextEdit*>(&w)) {
            add(where + QStringLiteral(":text"), edit->toPlainText());
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&w)) {
            add(where + QStringLiteral(":text"), plain->toPlainText());
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&w)) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                add(where + QStringLiteral(":header %1").arg(column),
                    model->headerData(column, Qt::Horizontal).toString());
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QModelIndex cell = model->index(row, column);
                    add(where + QStringLiteral(":cell %1 %2").arg(row).arg(column),
                        cell.data().toString());
                    add(where + QStringLiteral(":tip %1 %2").arg(row).arg(column),
                        cell.data(Qt::ToolTipRole).toString());
                }
            }
        }
        add(where + QStringLiteral(":tooltip"), w.toolTip());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w)) {
            add(where + QStringLiteral(":name"), a->text(QAccessible::Name));
            add(where + QStringLiteral(":description"), a->text(QAccessible::Description));
        }
        for (const QAction* action : w.actions()) {
            add(where + QStringLiteral(":action ") + action->objectName(), action->text());
        }
        int i = 0;
        for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(&top) || qobject_cast<const QMenu*>(child) != nullptr) {
                visit(*child, where + QLatin1Char('/') + nameOf(*child, i));
            }
            ++i;
        }
    };
    visit(top, nameOf(top, 0));
}

// Readings as a class takes them, by the main window's command: at three wavelengths at their
// stopping voltages, which give the fit its uncertainties, one too far below it and one where no
// electron comes out, each with its mark. The lab's window comes up with them.
void recordReadings(MainWindow& form) {
    const auto slider = [&form](const char* name) {
        return form.findChild<QSlider*>(QString::fromLatin1(name));
    };
    for (const auto& [lambda, pU] :
         {std::pair{400, -19}, {450, -12}, {500, -7}, {450, -14}, {600, 0}}) {
        slider("suwaknatezenie")->setValue(10);
        slider("suwaklambda")->setValue(lambda);
        slider("suwaknapiecie")->setValue(pU);
        form.findChild<QAction*>(QStringLiteral("DopiszPomiar1"))->trigger();
    }
}

// The texts of the main window with its start-up hint, of the lab's window with readings in it,
// and of both dialogs.
Texts visibleTexts() {
    Texts texts;
    MainWindow form(std::make_unique<SeededRandom>(1));
    recordReadings(form);
    collectTexts(form, texts);
    DescriptionDialog description;
    collectTexts(description, texts);
    AboutDialog about;
    collectTexts(about, texts);
    return texts;
}

// The faces the browser's build carries and the same faces cut down to the characters the
// program shows (style/CMakeLists.txt), in pairs; empty where the build makes no cuts.
struct FaceCut {
    QString original;
    QString cut;
};

QList<FaceCut> faceCuts() {
    QList<FaceCut> pairs;
#ifdef LUNAWA_FONT_CUTS
    const QStringList originals = QStringLiteral(LUNAWA_FONT_FILES).split(u'|');
    const QStringList cuts = QStringLiteral(LUNAWA_FONT_CUTS).split(u'|');
    for (qsizetype i = 0; i < originals.size() && i < cuts.size(); ++i) {
        pairs.append({originals[i], cuts[i]});
    }
#endif
    return pairs;
}

// Every character the program shows in the current language, with one text it appears in: the
// texts of its windows and dialogs, all of its .ts entries in that language (the messages that
// come up only now and then among them), and the locale's numbers; `error` set if a .ts file
// cannot be read.
QMap<char32_t, QString> shownCharacters(const QString& language, QString* error) {
    QStringList texts = visibleTexts().values();
    const QDir folder(QStringLiteral(LUNAWA_TS_FOLDER));
    for (const QString& ts : folder.entryList({QStringLiteral("*.ts")})) {
        for (const Entry& e : readTs(folder.filePath(ts), error)) {
            texts.append(ts.contains(language) ? e.translation : e.source);
        }
    }
    const QLocale locale;
    texts += {locale.toString(-1234567.891, 'f', 3), locale.toString(-1.6e-19, 'e', 2),
              locale.toString(3.5, 'g', 2) + locale.percent()};
    QMap<char32_t, QString> shown;
    for (const QString& text : texts) {
        for (const char32_t c : text.toUcs4()) {
            if (QChar::isPrint(c) && !shown.contains(c)) {
                shown.insert(c, text.left(60));
            }
        }
    }
    return shown;
}

QString describe(char32_t c, const QString& text) {
    return QStringLiteral("U+%1 '%2' of \"%3\"")
        .arg(uint(c), 4, 16, QLatin1Char('0'))
        .arg(QString::fromUcs4(&c, 1), text);
}

// Letters of Polish that neither Ukrainian nor English has.
constexpr QStringView polishLetters = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

// Words that stay as they are in a language: the names, the symbols and the lecture page's
// address in all; in English also the words it shares with Polish, among them the units.
QStringList sameWords(const QString& language) {
    // The symbols of the quantities (f, U, I, h for Planck's constant, W for the work function) are
    // written so in every language.
    QStringList words{QStringLiteral("Lunawa"), QStringLiteral("TELIRA"), QStringLiteral("OK"),
                      QStringLiteral("λ"),      QStringLiteral("ν"),      QStringLiteral("f"),
                      QStringLiteral("U"),      QStringLiteral("I"),      QStringLiteral("h"),
                      QStringLiteral("W")};
    words += QUrl(QString(DescriptionDialog::lecturesUrl)).host().split(QLatin1Char('.'));
    if (language == QLatin1String("en")) {
        words += {QStringLiteral("Freeware"), QStringLiteral("min"), QStringLiteral("max"),
                  QStringLiteral("V"),        QStringLiteral("nm"),  QStringLiteral("Hz"),
                  QStringLiteral("J"),        QStringLiteral("s"),   QStringLiteral("eV"),
                  QStringLiteral("Kmax")};
    }
    return words;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void entriesFinished_data();
    void entriesFinished();
    void entriesUpToDate_data();
    void entriesUpToDate();
    void windowCaptionsFit_data();
    void windowCaptionsFit();
    void acceleratorsDistinct_data();
    void acceleratorsDistinct();
    void labCaptionsFit_data();
    void labCaptionsFit();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();
    void plotCaptionsFit_data();
    void plotCaptionsFit();
    void noPolishLeft_data();
    void noPolishLeft();
    void cutFacesKeepShownCharacters_data();
    void cutFacesKeepShownCharacters();
    void cutFacesDrawAsBefore();
};

void TestTranslations::cleanup() {
    useLanguageAndLocale(knownLanguages().first());
}

// Every entry of the .ts file translated, keeping its source's arguments, accelerator, line
// breaks and joining spaces.
void TestTranslations::entriesFinished_data() {
    addLanguages(false);
}

void TestTranslations::entriesFinished() {
    QFETCH(QString, language);
    QString error;
    const QList<Entry> entries = readTs(tsFile(QStringLiteral(LUNAWA_TS_FOLDER), language), &error);
    QVERIFY2(!entries.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Entry& e : entries) {
        if (!e.type.isEmpty() || e.translation.trimmed().isEmpty()) {
            faults.append(entryName(e) + QStringLiteral(" is not translated (") + e.type + u')');
        } else if (outline(e.translation) != outline(e.source)) {
            faults.append(entryName(e) + QStringLiteral(": ") + outline(e.source) +
                          QStringLiteral(" but the translation has ") + outline(e.translation));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// lupdate over the sources, into a copy of the .ts file, finds no text it lacks and none that
// the sources no longer have: every translatable text of the sources is in the file.
void TestTranslations::entriesUpToDate_data() {
    addLanguages(false);
}

void TestTranslations::entriesUpToDate() {
#ifndef LUNAWA_LUPDATE
    QSKIP("lupdate runs on the build machine: the native build compares the .ts files");
#else
    QFETCH(QString, language);
    const QString lupdate = QStringLiteral(LUNAWA_LUPDATE);
    QVERIFY2(QFileInfo(lupdate).isExecutable(),
             qPrintable(lupdate + QStringLiteral(" is missing: install qt6-l10n-tools "
                                                 "(scripts/install-deps.sh)")));
    const QString committed = tsFile(QStringLiteral(LUNAWA_TS_FOLDER), language);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = tsFile(scratch.path(), language);
    QVERIFY(QFile::copy(committed, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate,
              {QStringLiteral("@" LUNAWA_TRANSLATED_SOURCES), QStringLiteral("-silent"),
               QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), copy});
    QVERIFY2(run.waitForFinished(60000), qPrintable(run.errorString()));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(run.readAll())));

    QString error;
    const QList<Entry> updated = readTs(copy, &error);
    QVERIFY2(!updated.isEmpty(), qPrintable(error));
    QSet<QString> before;
    for (const Entry& e : readTs(committed, &error)) {
        before.insert(entryName(e));
    }
    QVERIFY2(!before.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Entry& e : updated) {
        if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete")) {
            faults.append(entryName(e) + QStringLiteral(" is no longer in the sources"));
        } else if (!before.contains(entryName(e))) {
            faults.append(entryName(e) + QStringLiteral(" is missing"));
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(faults.join(u'\n') +
                        QStringLiteral("\ncmake --build build --target update_translations")));
#endif
}

// The main window with the widest values its labels take: every caption within its room, and
// the menu bar's commands on one row within the bar.
void TestTranslations::windowCaptionsFit_data() {
    addLanguages(true);
}

void TestTranslations::windowCaptionsFit() {
    QFETCH(QString, language);
    useLanguageAndLocale(language);
    test::Window w;
    w.run(QStringLiteral("I10 L350 U-40"));
    const QStringList faults = captionFaults(*w.form.centralWidget());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    const QMenuBar* bar = w.form.menuBar();
    const QRect first = bar->actionGeometry(bar->actions().constFirst());
    for (QAction* command : bar->actions()) {
        const QRect place = bar->actionGeometry(command);
        QVERIFY2(bar->rect().contains(place) && place.top() == first.top(),
                 qPrintable(command->text() + QLatin1Char(' ') + describe(place) +
                            QStringLiteral(" in the bar ") + describe(bar->rect())));
    }
    for (const QToolButton* extension : bar->findChildren<QToolButton*>()) {
        QVERIFY2(!extension->isVisible(), "the menu bar shows its extension button");
    }
}

// Each command of the menu bar, of "Pomoc" and each button of the lab's window "Pomiary" has its
// Alt letter, none shared with another command of the same menu or window.
void TestTranslations::acceleratorsDistinct_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("where"); // the menu or the window, by its object name
    for (const QString& language : knownLanguages()) {
        for (const char* where : {"MainMenu1", "Pomoc1", "form4"}) {
            QTest::addRow("%s %s", qPrintable(language), where) << language << where;
        }
    }
}

void TestTranslations::acceleratorsDistinct() {
    QFETCH(QString, language);
    QFETCH(QString, where);
    useLanguageAndLocale(language);
    test::Window w;
    w.trigger("Pomiary1");
    QStringList commands;
    if (where == QLatin1String("form4")) {
        for (const QPushButton* button : w.form.labWindow()->findChildren<QPushButton*>()) {
            commands.append(button->text());
        }
    } else {
        for (const QAction* command : w.form.findChild<QWidget*>(where)->actions()) {
            commands.append(command->text());
        }
    }
    QVERIFY(commands.size() >= 2);
    QSet<QKeySequence> letters;
    for (const QString& command : commands) {
        const QKeySequence letter = QKeySequence::mnemonic(command);
        QVERIFY2(
            !letter.isEmpty() && !letters.contains(letter),
            qPrintable(command + QStringLiteral(" in ") + commands.join(QStringLiteral(", "))));
        letters.insert(letter);
    }
}

// The lab's window, empty and with readings whose fit has uncertainties: each button's text
// inside its face, each caption and value whole on its label, each column wide enough for its
// heading, and the window narrow enough to stand beside the main one on a screen 1366 pixels wide,
// a school laptop's.
void TestTranslations::labCaptionsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("readings");
    for (const QString& language : knownLanguages()) {
        QTest::addRow("%s empty", qPrintable(language)) << language << false;
        QTest::addRow("%s with readings", qPrintable(language)) << language << true;
    }
}

void TestTranslations::labCaptionsFit() {
    QFETCH(QString, language);
    QFETCH(bool, readings);
    useLanguageAndLocale(language);
    test::Window w;
    if (readings) {
        recordReadings(w.form);
    }
    w.trigger("Pomiary1");
    LabWindow* lab = w.form.labWindow();
    QVERIFY(QTest::qWaitForWindowExposed(lab));
    QStringList faults;
    for (const QPushButton* button : lab->findChildren<QPushButton*>()) {
        QStyleOptionButton face;
        face.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button);
        const QString text = QString(button->text()).remove(u'&');
        if (button->fontMetrics().horizontalAdvance(text) > inside.width()) {
            faults.append(button->objectName() + QStringLiteral(" \"") + text + u'"');
        }
    }
    for (const QLabel* label : lab->findChildren<QLabel*>()) {
        // A caption's Alt letter is underlined, its '&' not drawn.
        const QString shown =
            label->buddy() != nullptr ? QString(label->text()).remove(u'&') : label->text();
        const int width = label->fontMetrics().horizontalAdvance(shown);
        if (label->isVisible() && !label->wordWrap() && width > label->contentsRect().width()) {
            faults.append(QStringLiteral("%1 \"%2\": %3 px on a label of %4 px")
                              .arg(label->objectName(), label->text())
                              .arg(width)
                              .arg(label->contentsRect().width()));
        }
    }
    const auto* table = lab->findChild<QTableView*>(QStringLiteral("tabela1"));
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        if (header->fontMetrics().horizontalAdvance(heading) > header->sectionSize(column)) {
            faults.append(QStringLiteral("the column \"%1\" is %2 px wide")
                              .arg(heading)
                              .arg(header->sectionSize(column)));
        }
    }
    // 1366 px less the main window's frame, the gap between them and the lab's frame.
    const int room =
        1366 - w.form.frameGeometry().width() - 8 - (lab->frameGeometry().width() - lab->width());
    if (lab->width() > room) {
        faults.append(
            QStringLiteral("the window is %1 px wide, beside the main one there are %2 px")
                .arg(lab->width())
                .arg(room));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Both dialogs: their captions within the dialog and clear of each other, the OK button's text
// inside the button's face, and the about text whole in its box, which has no scroll bar: each
// of its lines on one line.
void TestTranslations::dialogCaptionsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("which");
    for (const QString& language : knownLanguages()) {
        for (const char* which : {"description", "about"}) {
            QTest::addRow("%s %s", qPrintable(language), which) << language << which;
        }
    }
}

void TestTranslations::dialogCaptionsFit() {
    QFETCH(QString, language);
    QFETCH(QString, which);
    useLanguageAndLocale(language);
    const auto dialog = makeDialog(which);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList faults = captionFaults(*dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    const auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKButton"));
    QStyleOptionButton face;
    face.initFrom(ok);
    const QRect inside = ok->style()->subElementRect(QStyle::SE_PushButtonContents, &face, ok);
    QVERIFY2(ok->fontMetrics().horizontalAdvance(ok->text()) <= inside.width(),
             qPrintable(ok->text()));

    if (const auto* notice = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) {
        for (QTextBlock line = notice->document()->begin(); line.isValid(); line = line.next()) {
            QVERIFY2(line.layout()->lineCount() == 1, qPrintable(line.text()));
        }
        QCOMPARE(notice->verticalScrollBar()->maximum(), 0);
    }
}

// The plots' axis captions stay inside their panel: one that runs past the panel's edge covers
// the frame with its box.
void TestTranslations::plotCaptionsFit_data() {
    addLanguages(true);
}

void TestTranslations::plotCaptionsFit() {
    QFETCH(QString, language);
    useLanguageAndLocale(language);
    QImage characteristic;
    drawCharacteristic(characteristic, {PhotocurrentCurve(10, 450, standardWorkFunction), 0.0},
                       Qt::blue);
    QVERIFY(frameIntact(characteristic));
    QImage energy;
    drawEnergy(energy, energyPlot(450, standardWorkFunction), Qt::blue, QLocale());
    QVERIFY(frameIntact(energy));
}

// In Ukrainian and English no text of the window, its hint or the dialogs has a Polish letter,
// and none reads as it does in Polish unless it is made only of words that every language
// writes the same. A text that shows its Polish source has been left out of translation.
void TestTranslations::noPolishLeft_data() {
    addLanguages(false);
}

void TestTranslations::noPolishLeft() {
    QFETCH(QString, language);
    // The same locale for both, so that the numbers are written alike.
    useLanguage(*QCoreApplication::instance(), knownLanguages().first());
    QLocale::setDefault(QLocale(language));
    const Texts polish = visibleTexts();
    useLanguage(*QCoreApplication::instance(), language);
    const Texts translated = visibleTexts();
    QCOMPARE(translated.keys(), polish.keys());

    const QStringList same = sameWords(language);
    const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const QString& text = it.value();
        const bool polishLetter = std::any_of(text.cbegin(), text.cend(),
                                              [](QChar c) { return polishLetters.contains(c); });
        bool sharedWords = true;
        for (const auto& match : word.globalMatch(text)) {
            sharedWords = sharedWords && same.contains(match.captured());
        }
        if (polishLetter || (text == polish.value(it.key()) && !sharedWords)) {
            faults.append(it.key() + QStringLiteral(": ") + text);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Each face cut down for the browser keeps every character shown that the whole face has, so the
// same face draws it as on the desktop, and each character shown is in one of the cuts.
void TestTranslations::cutFacesKeepShownCharacters_data() {
    addLanguages(true);
}

void TestTranslations::cutFacesKeepShownCharacters() {
    QFETCH(QString, language);
    const QList<FaceCut> cuts = faceCuts();
    if (cuts.isEmpty()) {
        QSKIP("this build cuts no faces: only the Linux and the browser builds do");
    }
    useLanguageAndLocale(language);
    QStringList faults;
    QString error;
    const QMap<char32_t, QString> shown = shownCharacters(language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(shown.size() > 100);
    QList<std::pair<QRawFont, QRawFont>> faces;
    for (const FaceCut& pair : cuts) {
        faces.append({QRawFont(pair.original, 11), QRawFont(pair.cut, 11)});
        QVERIFY2(faces.last().first.isValid() && faces.last().second.isValid(),
                 qPrintable(pair.original + QStringLiteral(" or its cut cannot be read")));
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        bool somewhere = false;
        for (qsizetype i = 0; i < faces.size(); ++i) {
            const bool kept = faces[i].second.supportsCharacter(it.key());
            somewhere = somewhere || kept;
            if (!kept && faces[i].first.supportsCharacter(it.key())) {
                faults.append(describe(it.key(), it.value()) + QStringLiteral(" cut out of ") +
                              QFileInfo(cuts[i].original).fileName());
            }
        }
        if (!somewhere) {
            faults.append(describe(it.key(), it.value()) + QStringLiteral(" in no face"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A cut face draws each character shown exactly as the whole face, at the program's sizes: the
// same advance and the same pixels, with the vertical hinting the program asks for, the default
// hinting of the dialogs' text, and full hinting, which runs the face's own instructions; from
// the embedded bitmaps where the face has them. Its family and style stay, by which the program
// asks for it.
void TestTranslations::cutFacesDrawAsBefore() {
    const QList<FaceCut> cuts = faceCuts();
    if (cuts.isEmpty()) {
        QSKIP("this build cuts no faces: only the Linux and the browser builds do");
    }
    QMap<char32_t, QString> shown;
    QString error;
    for (const QString& language : knownLanguages()) {
        useLanguageAndLocale(language);
        shown.insert(shownCharacters(language, &error));
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const FaceCut& pair : cuts) {
        const QString name = QFileInfo(pair.original).fileName();
        for (const int size : {11, 12, 13, 15, 16}) {
            for (const auto hinting : {QFont::PreferVerticalHinting, QFont::PreferDefaultHinting,
                                       QFont::PreferFullHinting}) {
                const QRawFont whole(pair.original, size, hinting);
                const QRawFont cut(pair.cut, size, hinting);
                QCOMPARE(cut.familyName(), whole.familyName());
                QCOMPARE(cut.styleName(), whole.styleName());
                for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
                    const QString text = QString::fromUcs4(&it.key(), 1);
                    const QList<quint32> w = whole.glyphIndexesForString(text);
                    const QList<quint32> c = cut.glyphIndexesForString(text);
                    if (w.size() != 1 || w[0] == 0 || c.size() != 1) {
                        continue;
                    }
                    const bool same =
                        whole.advancesForGlyphIndexes(w) == cut.advancesForGlyphIndexes(c) &&
                        whole.alphaMapForGlyph(w[0], QRawFont::PixelAntialiasing) ==
                            cut.alphaMapForGlyph(c[0], QRawFont::PixelAntialiasing);
                    if (!same) {
                        faults.append(QStringLiteral("%1 at %2 px: %3")
                                          .arg(name)
                                          .arg(size)
                                          .arg(describe(it.key(), it.value())));
                    }
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join(u'\n')));
}

LUNAWA_TEST_MAIN(TestTranslations)

#include "tst_translations.moc"
