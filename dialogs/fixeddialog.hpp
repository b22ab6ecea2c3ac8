#pragma once

// What the two dialogs share: a fixed client area centred on the screen, the button-face
// background, the dialog font, the decorative strip, the OK button and the keyboard rules.

#include <QAbstractScrollArea>
#include <QDialog>

class QLabel;
class QPushButton;

namespace lunawa {

class FixedDialog : public QDialog {
    Q_OBJECT

protected:
    FixedDialog(QWidget* parent, const QString& caption, QSize client, int fontPixels);

    // Escape does not close the dialog: it has no cancel button. The close box does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The decorative strip, unscaled from its top-left corner and cut by `place`.
    QLabel* addStrip(const QRect& place);
    // A label that sizes itself to its caption, with its top-left corner at `topLeft`.
    QLabel* addLabel(const QString& name, const QString& caption, QPoint topLeft, const QFont& font,
                     const QColor& colour);
    // The program title "Lunawa", the series label "TELIRA" and the red "Freeware" of both
    // dialogs.
    QLabel* addTitle(const QString& name, QPoint topLeft);
    QLabel* addSeries(const QString& name, QPoint topLeft);
    QLabel* addFreeware(QPoint topLeft, int fontPixels);
    // The default button "OK", first in the tab order and focused when the dialog opens.
    QPushButton* addOkButton(const QRect& place);
    // A read-only text box word-wrapped to its width, without a horizontal scroll bar. It follows
    // OK in the tab order, Tab leaves it, and it keeps Enter to itself.
    template <typename Box>
    Box* addTextBox(const QString& name, const QRect& place, const QFont& font,
                    Qt::ScrollBarPolicy vertical) {
        auto* box = new Box(this);
        box->setReadOnly(true);
        box->setTabChangesFocus(true);
        box->setLineWrapMode(Box::WidgetWidth);
        box->setVerticalScrollBarPolicy(vertical);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFont(font);
        placeTextBox(box, name, place);
        return box;
    }

private:
    void placeTextBox(QAbstractScrollArea* box, const QString& name, const QRect& place);

    QPushButton* ok_ = nullptr;
    QAbstractScrollArea* textBox_ = nullptr;
};

} // namespace lunawa
