/*
 * Provides the frame and the parts that the fixed-size dialogs share, placed by coordinates
 * without a layout. Each widget is created as a child of the dialog or configured by it, and the
 * dialog filters the text box's events. A button added before the text box is linked to it in the
 * tab order. The key handlers keep Escape, and Enter inside the text box, from closing the dialog.
 */
#include "dialogs/fixeddialog.hpp"

#include "dialogs/framecentring.hpp"
#include "resources/pictures.hpp"
#include "style/colours.hpp"
#include "style/fonts.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lunawa {

FixedDialog::FixedDialog(QWidget* parent, const QString& caption, QSize client, int fontPixels)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setFixedSize(client);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), fontPixels));
    QPalette face = palette();
    // The window takes the button colour as its face, and labels without a background of their own
    // show it too.
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    // Centred on the screen rather than over the main window. Moving it here keeps QDialog from
    // placing it over its parent.
    centreFrameOnScreen(*this);
}

QLabel* FixedDialog::addStrip(const QRect& place) {
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Image1"));
    strip->setPixmap(pictures::atScale(pictures::strip, pictures::scaleFor(devicePixelRatioF())));
    // A label centres its picture vertically by default; anchored at the top left, a place smaller
    // than the picture cuts only its right and bottom edges.
    strip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    strip->setGeometry(place);
    return strip;
}

QLabel* FixedDialog::addLabel(const QString& name, const QString& caption, QPoint topLeft,
                              const QFont& font, const QColor& colour) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(font);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, colour);
    label->setPalette(ink);
    label->move(topLeft);
    // No layout sizes the label, so it is fitted to its caption once the font is set; a longer
    // translation widens it to the right.
    label->adjustSize();
    return label;
}

QLabel* FixedDialog::addTitle(const QString& name, QPoint topLeft) {
    return addLabel(name, QStringLiteral("Lunawa"), topLeft,
                    pixelFont(QStringLiteral("Verdana"), 12, true), black);
}

QLabel* FixedDialog::addSeries(const QString& name, QPoint topLeft) {
    return addLabel(name, QStringLiteral("TELIRA"), topLeft,
                    pixelFont(QStringLiteral("Verdana"), 22, true), maroon);
}

QLabel* FixedDialog::addFreeware(QPoint topLeft, int fontPixels) {
    return addLabel(QStringLiteral("StaticText8"), tr("Freeware"), topLeft,
                    pixelFont(QStringLiteral("Arial"), fontPixels), red);
}

QPushButton* FixedDialog::addOkButton(const QRect& place) {
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setGeometry(place);
    // As the default button it also answers Enter pressed elsewhere in the dialog.
    ok_->setDefault(true);
    ok_->setFocus();
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    return ok_;
}

void FixedDialog::placeTextBox(QAbstractScrollArea* box, const QString& name, const QRect& place) {
    textBox_ = box;
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(this);
    // Without a button yet, the tab order stays the order of creation.
    if (ok_ != nullptr) {
        setTabOrder(ok_, box);
    }
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject the dialog on Escape, so the key must not reach it.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FixedDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter inside the text box stays there instead of pressing the default button.
    if (watched == textBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true also
        // keeps the press from the box itself, which could otherwise pass it up to the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lunawa
