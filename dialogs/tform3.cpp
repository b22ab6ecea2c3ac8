#include "tform3.hpp"

#include "colours.hpp"
#include "fonts.hpp"

#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

using lunawa::black;
using lunawa::blue;

Tform3::Tform3(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Opis programu"), QSize(421, 292), 11) {
    Image1 = addStrip(QRect(0, -3, 54, 259));
    StaticText1 = addTitle(QStringLiteral("StaticText1"), QPoint(60, 33));
    StaticText2 = addSeries(QStringLiteral("StaticText2"), QPoint(288, 17));
    StaticText8 = addFreeware(QPoint(60, 239), 10);

    OKButton = addOkButton(QRect(191, 255, 75, 25));

    // The text is always longer than the box, so its vertical scroll bar shows.
    RichEdit1 = addTextBox<QTextEdit>(QStringLiteral("RichEdit1"), QRect(60, 53, 353, 180),
                                      lunawa::pixelFont(QStringLiteral("Times New Roman"), 13),
                                      Qt::ScrollBarAsNeeded);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette ink = RichEdit1->palette();
    ink.setColor(QPalette::Text, ink.color(QPalette::WindowText));
    RichEdit1->setPalette(ink);

    QFont linkFont = lunawa::pixelFont(QStringLiteral("Arial"), 11);
    linkFont.setUnderline(true);
    // The caption drops the scheme and the closing slash: the whole address in Arial 11 pixels
    // would run under the OK button.
    const QUrl address = QUrl(QString(adresWykladow)).adjusted(QUrl::StripTrailingSlash);
    Label2 = addLabel(QStringLiteral("Label2"), address.host() + address.path(), QPoint(8, 266),
                      linkFont, palette().color(QPalette::WindowText));
    Label2->setToolTip(QStringLiteral("Połącz się ze stroną internetową"));
    Label2->installEventFilter(this);

    FormCreate();
}

void Tform3::FormCreate() {
    czcionka(QFontDatabase::Latin, QStringLiteral("Times New Roman"), 10);

    dopisz(QStringLiteral("Zjawisko fotoelektryczne zewnętrzne polega na emisji elektronów "
                          "z powierzchni "));
    dopisz(QStringLiteral("ciała stałego pod wpływem padającego na nie promieniowania."));

    dopiszLinie(QStringLiteral("Program umożliwia zapoznanie się z podstawowymi właściwościami "));
    atrybuty(blue, Italic);
    dopisz(QStringLiteral("zjawiska fotoelektrycznego zewnętrznego "));
    atrybuty(black, {});
    dopisz(QStringLiteral("przy użyciu układu pomiarowego z fotokomórką."));

    dopiszLinie(QStringLiteral("W fotokomórce światło pada na metalową płytkę K (katodę) "));
    dopisz(QStringLiteral("i uwalnia z niej elektrony, które nazywamy "));
    atrybuty(blue, Italic);
    dopisz(QStringLiteral("fotoelektronami"));
    atrybuty(black, {});
    dopisz(QStringLiteral(". "));
    dopisz(QStringLiteral(
        "Fotoelektrony są rejestrowane jako prąd elektryczny płynący między płytką K "));
    dopisz(QStringLiteral("oraz elektrodą zbierającą A (anodą) przy przyłożonym napięciu U."));

    dopiszLinie(QStringLiteral("W programie, za pomocą odpowiednich "));
    atrybuty(black, Italic);
    dopisz(QStringLiteral("suwaków "));
    atrybuty(black, {});
    dopisz(QStringLiteral("można zmieniać natężenie światła, jego częstotliwość (w zakresie "
                          "widzialnym i nadfiolecie) "));
    dopisz(QStringLiteral("oraz przyłożone między elektrody napięcie U. "));
    dopisz(
        QStringLiteral("Obserwując zależność fotoprądu od tych parametrów, można zauważyć, że: "));

    dopiszLinie(QStringLiteral("1. Napięcie hamujące fotoelektrony, a tym samym ich maksymalna "));
    dopisz(QStringLiteral("energia kinetyczna NIE zależy od natężenia światła;"));

    dopiszLinie(QStringLiteral("2. Istnieje liniowa zależność pomiędzy napięciem hamowania, "));
    dopisz(QStringLiteral("a częstotliwością promieniowania;"));

    dopiszLinie(QStringLiteral("3. "));
    dopisz(QStringLiteral("Istnieje graniczna częstotliwość promieniowania, poniżej której nie "
                          "obserwuje się zjawiska fotoelektrycznego, niezależnie od natężenia "
                          "światła."));

    dopiszLinie(QStringLiteral("Właściwości te wyjaśniło dopiero nowe, rewolucyjne założenie, że "
                               "energia wiązki światła rozchodzi się w przestrzeni "));
    atrybuty(blue, Italic);
    dopisz(QStringLiteral("w skończonych porcjach (kwantach) energii, zwanych fotonami"));
    atrybuty(black, {});
    dopisz(QStringLiteral(". "));
    dopisz(QStringLiteral("Więcej o zjawisku fotoelektrycznym można dowiedzieć się z wykładów "
                          "fizyki dostępnych na stronie internetowej "));
    atrybuty(blue, Underline);
    dopisz(QString(adresWykladow));
    atrybuty(black, {});
    dopisz(QStringLiteral("."));
}

void Tform3::czcionka(QFontDatabase::WritingSystem charset, const QString& face, int points) {
    QTextCharFormat format;
    format.setFont(lunawa::pixelFont(face, lunawa::pointsToPixels(points)),
                   QTextCharFormat::FontPropertiesSpecifiedOnly);
    format.clearProperty(QTextFormat::FontWeight);
    // Text is Unicode throughout, so the character set only asks that the face can show the
    // script's letters; where the installed face cannot, a face that can is named after it.
    const QString resolved = QFontInfo(format.font()).family();
    if (!QFontDatabase::writingSystems(resolved).contains(charset)) {
        const QStringList able = QFontDatabase::families(charset);
        if (!able.isEmpty()) {
            format.setFontFamilies(QStringList{face, able.first()});
        }
    }
    RichEdit1->mergeCurrentCharFormat(format);
}

void Tform3::atrybuty(const QColor& colour, Style style) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(style.testFlag(Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(Italic));
    format.setFontUnderline(style.testFlag(Underline));
    RichEdit1->mergeCurrentCharFormat(format);
}

void Tform3::dopisz(const QString& text) {
    RichEdit1->insertPlainText(text);
}

void Tform3::dopiszLinie(const QString& text) {
    const QTextCharFormat format = RichEdit1->currentCharFormat();
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(cursor.blockFormat(), format);
    cursor.insertText(text, format);
    RichEdit1->setTextCursor(cursor);
}

void Tform3::Label1Click() {
    QDesktopServices::openUrl(QUrl(QString(adresWykladow)));
}

bool Tform3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Label2->rect().contains(mouse->position().toPoint())) {
            Label1Click();
            return true;
        }
    }
    return FixedDialog::eventFilter(watched, event);
}
