#include "dialogs/aboutdialog.hpp"
#include "dialogs/descriptiondialog.hpp"
#include "style/colours.hpp"
#include "tests/language.hpp"
#include "tests/linkcatcher.hpp"
#include "tests/testmain.hpp"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <memory>

using namespace lunawa;

namespace {

std::unique_ptr<QDialog> makeDialog(const QString& which, QWidget* parent = nullptr) {
    if (which == QLatin1String("DescriptionDialog")) {
        return std::make_unique<DescriptionDialog>(parent);
    }
    return std::make_unique<AboutDialog>(parent);
}

template <typename T> T* control(const QWidget& dialog, const QString& name) {
    return dialog.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

QAbstractScrollArea* textBox(const QWidget& dialog) {
    auto* box = control<QAbstractScrollArea>(dialog, QStringLiteral("RichEdit1"));
    return box != nullptr ? box : control<QAbstractScrollArea>(dialog, QStringLiteral("Memo1"));
}

// With LUNAWA_SCREENSHOTS set to a folder, the shown dialogs are saved there to be looked at.
void saveScreenshot(QWidget& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("LUNAWA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
}

// The pieces of one paragraph, each with its own character format.
QList<QTextFragment> fragments(const QTextBlock& block) {
    QList<QTextFragment> list;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        list.append(it.fragment());
    }
    return list;
}

bool isPlain(const QTextCharFormat& format) {
    return !format.fontItalic() && !format.fontUnderline() && format.fontWeight() <= QFont::Normal;
}

// Black after a marked run, or the box's own window-text colour before the first one.
bool isBlack(const QTextCharFormat& format) {
    return !format.hasProperty(QTextFormat::ForegroundBrush) ||
           format.foreground().color() == QColor(black);
}

QTextEdit* description(const DescriptionDialog& dialog) {
    return control<QTextEdit>(dialog, QStringLiteral("RichEdit1"));
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void window_data();
    void window();
    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void captionsFitAndDoNotOverlap_data();
    void captionsFitAndDoNotOverlap();
    void keyboard_data();
    void keyboard();
    void paragraphs_data();
    void paragraphs();
    void markedRuns_data();
    void markedRuns();
    void wholeTextFormat();
    void linkLabel();
    void linkOpensOnLeftRelease_data();
    void linkOpensOnLeftRelease();
    void usageNotice();
};

void TestDialogs::window_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("description") << "DescriptionDialog"
                                 << "Opis programu" << QSize(421, 292) << 11;
    QTest::newRow("about") << "AboutDialog"
                           << "O programie" << QSize(396, 265) << 9;
}

void TestDialogs::window() {
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(int, fontPixels);
    QWidget mainWindow;
    mainWindow.setGeometry(10, 10, 200, 150);
    mainWindow.show();
    auto dialog = makeDialog(which, &mainWindow);
    QCOMPARE(dialog->parentWidget(), &mainWindow);
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowTitle(), QCoreApplication::translate(which.toLatin1().constData(),
                                                                caption.toUtf8().constData()));
    QCOMPARE(dialog->size(), client);
    QCOMPARE(dialog->minimumSize(), client);
    QCOMPARE(dialog->maximumSize(), client);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(dialog->font().pixelSize(), fontPixels);
    QCOMPARE(dialog->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(dialog->palette().color(QPalette::Window), dialog->palette().color(QPalette::Button));

    const auto* strip = control<QLabel>(*dialog, QStringLiteral("Image1"));
    QCOMPARE(strip->pixmap().size(), QSize(54, 285));

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Centred on the screen, not over its parent; on a screen smaller than the dialog, at its top
    // left, the title bar on the screen.
    const QRect screen = dialog->screen()->availableGeometry();
    QRect centred = dialog->frameGeometry();
    centred.moveCenter(screen.center());
    const QPoint expected(std::max(centred.left(), screen.left()),
                          std::max(centred.top(), screen.top()));
    QVERIFY2((dialog->frameGeometry().topLeft() - expected).manhattanLength() <= 2,
             qPrintable(QDebug::toString(dialog->frameGeometry()) + QDebug::toString(screen)));
    saveScreenshot(*dialog, which);
}

void TestDialogs::controls_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("sizedToCaption");
    const auto row = [](const char* which, const char* name, QRect place, bool sized) {
        QTest::addRow("%s %s", which, name) << which << name << place << sized;
    };
    row("DescriptionDialog", "Image1", QRect(0, -3, 54, 259), false);
    row("DescriptionDialog", "StaticText1", QRect(60, 33, 0, 0), true);
    row("DescriptionDialog", "StaticText2", QRect(288, 17, 0, 0), true);
    row("DescriptionDialog", "RichEdit1", QRect(60, 53, 353, 180), false);
    row("DescriptionDialog", "StaticText8", QRect(60, 239, 0, 0), true);
    row("DescriptionDialog", "OKButton", QRect(191, 255, 75, 25), false);
    row("DescriptionDialog", "Label2", QRect(8, 266, 0, 0), true);
    row("AboutDialog", "Image1", QRect(0, 0, 54, 285), false);
    row("AboutDialog", "StaticText1", QRect(293, 28, 0, 0), true);
    row("AboutDialog", "StaticText2", QRect(79, 40, 0, 0), true);
    row("AboutDialog", "Memo1", QRect(79, 64, 309, 147), false);
    row("AboutDialog", "StaticText8", QRect(79, 244, 0, 0), true);
    row("AboutDialog", "OKButton", QRect(168, 233, 75, 25), false);
}

void TestDialogs::controls() {
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, sizedToCaption);
    auto dialog = makeDialog(which);
    const auto* widget = control<QWidget>(*dialog, name);
    QVERIFY(widget != nullptr);
    if (sizedToCaption) {
        QCOMPARE(widget->pos(), place.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), place);
    }
}

void TestDialogs::labels_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    const auto row = [](const char* which, const char* name, const char* caption,
                        const char* family, int pixels, bool bold, QRgb colour) {
        QTest::addRow("%s %s", which, name) << which << name << QString::fromUtf8(caption) << family
                                            << pixels << bold << QColor(colour);
    };
    row("DescriptionDialog", "StaticText1", "Lunawa", "Verdana", 12, true, black);
    row("DescriptionDialog", "StaticText2", "TELIRA", "Verdana", 22, true, maroon);
    row("DescriptionDialog", "StaticText8", "Freeware", "Arial", 10, false, red);
    row("AboutDialog", "StaticText1", "TELIRA", "Verdana", 22, true, maroon);
    row("AboutDialog", "StaticText2", "Lunawa", "Verdana", 12, true, black);
    row("AboutDialog", "StaticText8", "Freeware", "Arial", 11, false, red);
}

void TestDialogs::labels() {
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    auto dialog = makeDialog(which);
    const auto* label = control<QLabel>(*dialog, name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(),
             QCoreApplication::translate("lunawa::FixedDialog", caption.toUtf8().constData()));
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
}

// Captions in the substitute fonts must show whole, inside the window and clear of the others.
void TestDialogs::captionsFitAndDoNotOverlap_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("description") << "DescriptionDialog";
    QTest::newRow("about") << "AboutDialog";
}

void TestDialogs::captionsFitAndDoNotOverlap() {
    QFETCH(QString, which);
    auto dialog = makeDialog(which);
    const QList<QWidget*> children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* a : children) {
        if (const auto* label = qobject_cast<const QLabel*>(a); label && !label->text().isEmpty()) {
            QVERIFY2(dialog->rect().contains(a->geometry()), qPrintable(a->objectName()));
            const QSize text = label->fontMetrics().size(0, label->text());
            QVERIFY2(a->width() >= text.width() && a->height() >= text.height(),
                     qPrintable(a->objectName()));
        }
        for (const QWidget* b : children) {
            if (a != b && a->objectName() < b->objectName()) {
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(QDebug::toString(a->geometry()) + a->objectName() +
                                    QStringLiteral(" overlaps ") + b->objectName() +
                                    QDebug::toString(b->geometry())));
            }
        }
    }
    const auto* ok = control<QPushButton>(*dialog, QStringLiteral("OKButton"));
    QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());
}

void TestDialogs::keyboard_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("inTextBox");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    for (const char* which : {"DescriptionDialog", "AboutDialog"}) {
        QTest::addRow("%s Enter on OK", which) << which << false << int(Qt::Key_Return) << true;
        QTest::addRow("%s keypad Enter on OK", which)
            << which << false << int(Qt::Key_Enter) << true;
        QTest::addRow("%s Space on OK", which) << which << false << int(Qt::Key_Space) << true;
        QTest::addRow("%s Escape on OK", which) << which << false << int(Qt::Key_Escape) << false;
        QTest::addRow("%s Enter in text box", which)
            << which << true << int(Qt::Key_Return) << false;
        QTest::addRow("%s keypad Enter in text box", which)
            << which << true << int(Qt::Key_Enter) << false;
        QTest::addRow("%s Escape in text box", which)
            << which << true << int(Qt::Key_Escape) << false;
    }
}

void TestDialogs::keyboard() {
    QFETCH(QString, which);
    QFETCH(bool, inTextBox);
    QFETCH(int, key);
    QFETCH(bool, closes);
    auto dialog = makeDialog(which);
    dialog->open();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* ok = control<QPushButton>(*dialog, QStringLiteral("OKButton"));
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());
    if (inTextBox) {
        // The text box is next after OK in the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), textBox(*dialog));
    }
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(dialog->isVisible(), !closes);
    if (closes) {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    } else {
        // Still open; the close box ends it without accepting.
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
}

void TestDialogs::paragraphs_data() {
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("text");
    QTest::newRow("3") << 3
                       << "W fotokomórce światło pada na metalową płytkę K (katodę) i uwalnia z "
                          "niej elektrony, które nazywamy fotoelektronami. Fotoelektrony są "
                          "rejestrowane jako prąd elektryczny płynący między płytką K oraz "
                          "elektrodą zbierającą A (anodą) przy przyłożonym napięciu U.";
    QTest::newRow("4") << 4
                       << "W programie, za pomocą odpowiednich suwaków można zmieniać natężenie "
                          "światła, jego częstotliwość (w zakresie widzialnym i nadfiolecie) oraz "
                          "przyłożone między elektrody napięcie U. Obserwując zależność fotoprądu "
                          "od tych parametrów, można zauważyć, że: ";
    QTest::newRow("5") << 5
                       << "1. Napięcie hamujące fotoelektrony, a tym samym ich maksymalna energia "
                          "kinetyczna NIE zależy od natężenia światła;";
    QTest::newRow("6") << 6
                       << "2. Istnieje liniowa zależność pomiędzy napięciem hamowania, a "
                          "częstotliwością promieniowania;";
}

// The paragraphs as written, each put together from its pieces.
void TestDialogs::paragraphs() {
    QFETCH(int, paragraph);
    QFETCH(QString, text);
    const test::PolishTexts polish;
    DescriptionDialog dialog;
    const QTextDocument* document = description(dialog)->document();
    QCOMPARE(document->blockCount(), 8);
    QCOMPARE(document->findBlockByNumber(paragraph - 1).text(), text);
}

void TestDialogs::markedRuns_data() {
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("source"); // the run as written
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    const QColor blueInk(blue);
    QTest::newRow("the effect") << 2 << "zjawiska fotoelektrycznego zewnętrznego " << blueInk
                                << true << false;
    QTest::newRow("photoelectrons") << 3 << "fotoelektronami" << blueInk << true << false;
    QTest::newRow("sliders") << 4 << "suwaków " << QColor(black) << true << false;
    QTest::newRow("photons") << 8 << "w skończonych porcjach (kwantach) energii, zwanych fotonami"
                             << blueInk << true << false;
    QTest::newRow("address") << 8 << QString(DescriptionDialog::lecturesUrl) << blueInk << false
                             << true;
}

// Each marked run is a piece of its own, and the text after it is black and plain again, in the
// language the test runs in.
void TestDialogs::markedRuns() {
    QFETCH(int, paragraph);
    QFETCH(QString, source);
    const QString run =
        QCoreApplication::translate("DescriptionDialog", source.toUtf8().constData());
    QFETCH(QColor, colour);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    DescriptionDialog dialog;
    const QList<QTextFragment> pieces =
        fragments(description(dialog)->document()->findBlockByNumber(paragraph - 1));
    qsizetype at = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).text() == run) {
            at = i;
        }
    }
    QVERIFY2(at > 0, qPrintable(run));
    const QTextCharFormat marked = pieces.at(at).charFormat();
    QCOMPARE(marked.foreground().color(), colour);
    QCOMPARE(marked.fontItalic(), italic);
    QCOMPARE(marked.fontUnderline(), underline);
    QCOMPARE(marked.fontWeight(), int(QFont::Normal));
    QVERIFY(isPlain(pieces.at(at - 1).charFormat()));
    QVERIFY(at + 1 < pieces.size());
    const QTextCharFormat after = pieces.at(at + 1).charFormat();
    QCOMPARE(after.foreground().color(), QColor(black));
    QVERIFY(isPlain(after));
}

void TestDialogs::wholeTextFormat() {
    DescriptionDialog dialog;
    QTextEdit* box = description(dialog);
    const QTextDocument* document = box->document();
    int marked = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextFragment& piece : fragments(block)) {
            const QTextCharFormat format = piece.charFormat();
            QCOMPARE(format.fontFamilies().toStringList().value(0), "Times New Roman");
            QCOMPARE(format.property(QTextFormat::FontPixelSize).toInt(), pointsToPixels(10));
            if (isPlain(format) && isBlack(format)) {
                continue;
            }
            ++marked;
            QVERIFY2(block.blockNumber() == 1 || block.blockNumber() == 2 ||
                         block.blockNumber() == 3 || block.blockNumber() == 7,
                     qPrintable(piece.text()));
        }
    }
    QCOMPARE(marked, 5);
    // The address is the last marked run: only the closing full stop follows it.
    const QList<QTextFragment> last = fragments(document->lastBlock());
    QVERIFY(last.size() >= 2);
    QCOMPARE(last.at(last.size() - 2).text(), QString(DescriptionDialog::lecturesUrl));
    QCOMPARE(last.last().text(), ".");
    QVERIFY(isPlain(last.last().charFormat()) && isBlack(last.last().charFormat()));
    // Paragraphs 1, 2, 7 and 8 are written out, not left empty.
    for (const int p : {0, 1, 6, 7}) {
        QVERIFY(document->findBlockByNumber(p).text().size() > 40);
    }
    QVERIFY(document->toPlainText().startsWith(QCoreApplication::translate(
        "DescriptionDialog", "Zjawisko fotoelektryczne zewnętrzne polega na emisji elektronów "
                             "z powierzchni ")));
    QVERIFY(document->findBlockByNumber(6).text().startsWith("3. "));

    QVERIFY(box->isReadOnly());
    QCOMPARE(box->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QScrollBar* bar = box->verticalScrollBar();
    QVERIFY2(bar->isVisible() && bar->maximum() > bar->minimum(),
             "the text is longer than the box");
    // The reader starts at the first line, with the insertion point before the first word.
    QCOMPARE(bar->value(), bar->minimum());
    QVERIFY(box->textCursor().atStart());
}

// The address as the label shows it; what opens it is checked below.
void TestDialogs::linkLabel() {
    DescriptionDialog dialog;
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* link = control<QLabel>(dialog, QStringLiteral("Label2"));
    const QUrl address{QString(DescriptionDialog::lecturesUrl)};
    QVERIFY(link->text().startsWith(address.host()));
    QVERIFY(QString(DescriptionDialog::lecturesUrl).contains(link->text()));
    QCOMPARE(link->toolTip(),
             QCoreApplication::translate("DescriptionDialog", "Połącz się ze stroną internetową"));
    QVERIFY(link->font().underline());
    QCOMPARE(link->font().pixelSize(), 11);
    QCOMPARE(link->palette().color(QPalette::WindowText),
             dialog.palette().color(QPalette::WindowText));
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);

    QCOMPARE(address.scheme(), "https");
}

void TestDialogs::linkOpensOnLeftRelease_data() {
    QTest::addColumn<QString>("target"); // Label2, RichEdit1's text or the dialog itself
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");   // a null point: the target's centre
    QTest::addColumn<QPoint>("releaseAt"); // a null point: where pressed; (-1, -1): no release
    QTest::addColumn<bool>("opens");
    const QPoint centre;
    const QPoint none(-1, -1);
    QTest::newRow("left click") << "Label2" << Qt::LeftButton << centre << centre << true;
    QTest::newRow("released at the corner")
        << "Label2" << Qt::LeftButton << centre << QPoint(1, 1) << true;
    QTest::newRow("right click") << "Label2" << Qt::RightButton << centre << centre << false;
    QTest::newRow("middle click") << "Label2" << Qt::MiddleButton << centre << centre << false;
    QTest::newRow("pressed, not released") << "Label2" << Qt::LeftButton << centre << none << false;
    // The mouse keeps sending to the label it was pressed on, at points outside it.
    QTest::newRow("dragged off to the right")
        << "Label2" << Qt::LeftButton << centre << QPoint(1000, 5) << false;
    QTest::newRow("dragged off upwards")
        << "Label2" << Qt::LeftButton << centre << QPoint(5, -3) << false;
    // A point that lies inside the label's own rectangle, here in the text box.
    QTest::newRow("click in the text")
        << "RichEdit1" << Qt::LeftButton << QPoint(5, 5) << centre << false;
    QTest::newRow("click beside the link")
        << "dialog" << Qt::LeftButton << QPoint(400, 280) << centre << false;
}

// Only a left button released over the address opens it, like a push button; the dialog stays.
void TestDialogs::linkOpensOnLeftRelease() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, opens);
    test::LinkCatcher catcher;
    DescriptionDialog dialog;
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* widget = &dialog;
    if (target == QLatin1String("RichEdit1")) {
        widget = description(dialog)->viewport();
    } else if (target != QLatin1String("dialog")) {
        widget = control<QLabel>(dialog, target);
    }
    QVERIFY(widget != nullptr);
    if (pressAt.isNull()) {
        pressAt = widget->rect().center();
    }
    QTest::mousePress(widget, button, {}, pressAt);
    if (releaseAt != QPoint(-1, -1)) {
        QTest::mouseRelease(widget, button, {}, releaseAt.isNull() ? pressAt : releaseAt);
    }
    QCOMPARE(catcher.opened,
             opens ? QList<QUrl>{QUrl(QString(DescriptionDialog::lecturesUrl))} : QList<QUrl>{});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

// The ten stored lines show whole in the box without scroll bars, in the language the test runs
// in; as written they end with the authors' line.
void TestDialogs::usageNotice() {
    AboutDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* memo = control<QPlainTextEdit>(dialog, QStringLiteral("Memo1"));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->document()->blockCount(), 10);
    {
        const test::PolishTexts polish;
        QVERIFY(control<QPlainTextEdit>(AboutDialog(), QStringLiteral("Memo1"))
                    ->toPlainText()
                    .contains("Autorzy programu Lunawa"));
    }
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->font().pixelSize(), 11);
    int lines = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    const int lineHeight = memo->fontMetrics().lineSpacing();
    const int margins = 2 * int(memo->document()->documentMargin());
    QVERIFY2(lines * lineHeight + margins <= memo->viewport()->height(),
             qPrintable(QStringLiteral("%1 lines do not fit").arg(lines)));
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
}

LUNAWA_TEST_MAIN(TestDialogs)

#include "tst_dialogs.moc"
