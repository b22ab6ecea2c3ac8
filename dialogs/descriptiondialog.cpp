/*
 * Fills a rich text box by replaying a sequence of formatting and insertion steps at its insertion
 * point. useFont and useStyle change the current character format and append inserts with it, so a
 * style stays in force until another call replaces it; appendParagraph carries it into a new
 * block. The widgets must exist before the text is written, since these routines work on text_. A
 * click on the address label arrives through the event filter, which hands everything else to the
 * base class.
 */
#include "dialogs/descriptiondialog.hpp"

#include "style/colours.hpp"
#include "style/fonts.hpp"

#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

using lunawa::black;
using lunawa::blue;

namespace {

// The writing system a text is written in, as the script of its first letter: the face of the
// description must have the letters of its language (Cyrillic in Ukrainian).
QFontDatabase::WritingSystem writingSystemOf(const QString& text) {
    // Digits, spaces and punctuation are skipped, so a text such as "1. Napięcie" is judged by its
    // N and gives Latin. In mixed text the first letter alone decides.
    for (const QChar c : text) {
        if (c.isLetter()) {
            return c.script() == QChar::Script_Cyrillic ? QFontDatabase::Cyrillic
                                                        : QFontDatabase::Latin;
        }
    }
    // A text without letters, or an empty one, counts as Latin.
    return QFontDatabase::Latin;
}

} // namespace

DescriptionDialog::DescriptionDialog(QWidget* parent)
    : FixedDialog(parent, tr("Opis programu"), QSize(421, 292), 11) {
    // The strip starts 3 pixels above the client area and ends at y = -3 + 259 = 256, which leaves
    // the lower left corner free for the link at y = 266.
    addStrip(QRect(0, -3, 54, 259));
    addTitle(QStringLiteral("StaticText1"), QPoint(60, 33));
    addSeries(QStringLiteral("StaticText2"), QPoint(288, 17));
    addFreeware(QPoint(60, 239), 10);
    addOkButton(QRect(191, 255, 75, 25));

    // The text is always longer than the box, so its vertical scroll bar shows.
    text_ = addTextBox<QTextEdit>(QStringLiteral("RichEdit1"), QRect(60, 53, 353, 180),
                                  lunawa::pixelFont(QStringLiteral("Times New Roman"), 13),
                                  Qt::ScrollBarAsNeeded);
    // The reader can select and copy but not type. Insertions made by the code through the cursor
    // still work.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette ink = text_->palette();
    // This colour shows only in runs written before the first useStyle call, as later runs carry a
    // foreground of their own.
    ink.setColor(QPalette::Text, ink.color(QPalette::WindowText));
    text_->setPalette(ink);

    QFont linkFont = lunawa::pixelFont(QStringLiteral("Arial"), 11);
    linkFont.setUnderline(true);
    // The caption drops the scheme and the closing slash: the whole address in Arial 11 pixels
    // would run under the OK button.
    const QUrl address = QUrl(QString(lecturesUrl)).adjusted(QUrl::StripTrailingSlash);
    link_ = addLabel(QStringLiteral("Label2"), address.host() + address.path(), QPoint(8, 266),
                     linkFont, palette().color(QPalette::WindowText));
    link_->setToolTip(tr("Połącz się ze stroną internetową"));
    // A QLabel has no clicked signal, so the dialog watches the label's mouse events itself.
    link_->installEventFilter(this);

    writeDescription();
    // Writing leaves the insertion point after the last word; the reader starts at the first.
    text_->moveCursor(QTextCursor::Start);
}

void DescriptionDialog::writeDescription() {
    // The opening is held in a variable because its translated form decides the font, which has to
    // be set before the first insertion.
    const QString opening = tr("Zjawisko fotoelektryczne zewnętrzne polega na emisji elektronów "
                               "z powierzchni ");
    useFont(writingSystemOf(opening), QStringLiteral("Times New Roman"), 10);

    append(opening);
    append(tr("ciała stałego pod wpływem padającego na nie promieniowania."));

    appendParagraph(tr("Program umożliwia zapoznanie się z podstawowymi właściwościami "));
    // From here on, each highlighted phrase is bracketed by two useStyle calls. Without the
    // second, the blue italics would run on into the following sentences and paragraphs.
    useStyle(blue, Italic);
    append(tr("zjawiska fotoelektrycznego zewnętrznego "));
    useStyle(black, {});
    append(tr("przy użyciu układu pomiarowego z fotokomórką."));

    appendParagraph(tr("W fotokomórce światło pada na metalową płytkę K (katodę) "));
    append(tr("i uwalnia z niej elektrony, które nazywamy "));
    useStyle(blue, Italic);
    append(tr("fotoelektronami"));
    useStyle(black, {});
    append(QStringLiteral(". "));
    append(tr("Fotoelektrony są rejestrowane jako prąd elektryczny płynący między płytką K "));
    append(tr("oraz elektrodą zbierającą A (anodą) przy przyłożonym napięciu U."));

    appendParagraph(tr("W programie, za pomocą odpowiednich "));
    useStyle(black, Italic);
    append(tr("suwaków "));
    useStyle(black, {});
    append(tr("można zmieniać natężenie światła, jego częstotliwość (w zakresie "
              "widzialnym i nadfiolecie) "));
    append(tr("oraz przyłożone między elektrody napięcie U. "));
    append(tr("Obserwując zależność fotoprądu od tych parametrów, można zauważyć, że: "));

    appendParagraph(tr("1. Napięcie hamujące fotoelektrony, a tym samym ich maksymalna "));
    append(tr("energia kinetyczna NIE zależy od natężenia światła;"));

    appendParagraph(tr("2. Istnieje liniowa zależność pomiędzy napięciem hamowania, "));
    append(tr("a częstotliwością promieniowania;"));

    appendParagraph(QStringLiteral("3. "));
    append(tr("Istnieje graniczna częstotliwość promieniowania, poniżej której nie "
              "obserwuje się zjawiska fotoelektrycznego, niezależnie od natężenia "
              "światła."));

    appendParagraph(tr("Właściwości te wyjaśniło dopiero nowe, rewolucyjne założenie, że "
                       "energia wiązki światła rozchodzi się w przestrzeni "));
    useStyle(blue, Italic);
    append(tr("w skończonych porcjach (kwantach) energii, zwanych fotonami"));
    useStyle(black, {});
    append(QStringLiteral(". "));
    append(tr("Więcej o zjawisku fotoelektrycznym można dowiedzieć się z wykładów "
              "fizyki dostępnych na stronie internetowej "));
    useStyle(blue, Underline);
    append(QString(lecturesUrl));
    useStyle(black, {});
    append(QStringLiteral("."));
}

void DescriptionDialog::useFont(QFontDatabase::WritingSystem charset, const QString& face,
                                int points) {
    QTextCharFormat format;
    // Only the properties set on the font are copied, so the merge below does not overwrite the
    // others with defaults.
    format.setFont(lunawa::pixelFont(face, lunawa::pointsToPixels(points)),
                   QTextCharFormat::FontPropertiesSpecifiedOnly);
    // Weight is left to useStyle; dropping it here keeps a change of font from altering the weight
    // already in force.
    format.clearProperty(QTextFormat::FontWeight);
    // Text is Unicode throughout, so the character set only asks that the face can show the
    // script's letters; where the installed face cannot, a face that can is named after it.
    const QString resolved = QFontInfo(format.font()).family();
    // QFontInfo gives the family really in use, which may be a substitute for the requested face,
    // so the check is made on that one.
    if (!QFontDatabase::writingSystems(resolved).contains(charset)) {
        const QStringList able = QFontDatabase::families(charset);
        if (!able.isEmpty()) {
            // The requested face stays first in the list and the second serves for letters it
            // lacks. If no installed family covers the script, the format keeps the face alone.
            format.setFontFamilies(QStringList{face, able.first()});
        }
    }
    text_->mergeCurrentCharFormat(format);
}

// Sets all four properties on every call, so a flag that is not passed is switched off: {} after
// Italic gives normal weight, upright and not underlined. Family and size are absent from the
// format, so the merge keeps those from useFont.
void DescriptionDialog::useStyle(const QColor& colour, Style style) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(style.testFlag(Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(Italic));
    format.setFontUnderline(style.testFlag(Underline));
    text_->mergeCurrentCharFormat(format);
}

void DescriptionDialog::append(const QString& text) {
    text_->insertPlainText(text);
}

void DescriptionDialog::appendParagraph(const QString& text) {
    // Taken before the cursor moves, so the new paragraph continues in the style last set,
    // whatever the format at the end of the text.
    const QTextCharFormat format = text_->currentCharFormat();
    QTextCursor cursor = text_->textCursor();
    cursor.movePosition(QTextCursor::End);
    // Reusing the block format gives the new paragraph the same paragraph settings as the one
    // before it.
    cursor.insertBlock(cursor.blockFormat(), format);
    cursor.insertText(text, format);
    // textCursor() returned a copy; without handing it back, the next append would insert at the
    // old position instead of after this run.
    text_->setTextCursor(cursor);
}

void DescriptionDialog::openLectures() {
    QDesktopServices::openUrl(QUrl(QString(lecturesUrl)));
}

bool DescriptionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == link_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The label keeps receiving the mouse while the button is held, so a release can lie
        // outside it. Dragging off the label before letting go therefore cancels the click.
        if (mouse->button() == Qt::LeftButton &&
            link_->rect().contains(mouse->position().toPoint())) {
            openLectures();
            return true;
        }
    }
    // The base filter has to see the remaining events, because it is what keeps Enter in the text
    // box from pressing OK.
    return FixedDialog::eventFilter(watched, event);
}
