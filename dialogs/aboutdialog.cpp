/*
 * Lays out the usage notice at fixed pixel positions. The shared base builds the strip, labels,
 * button and text box, while the constructor supplies their names, places and font sizes and then
 * fills in the text. The button comes before the notice because the base links the two in the tab
 * order only if the button already exists when the box is placed.
 */
#include "dialogs/aboutdialog.hpp"

#include "style/fonts.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

AboutDialog::AboutDialog(QWidget* parent)
    : FixedDialog(parent, tr("O programie"), QSize(396, 265), 9) {
    // Sized to the whole picture, so the window's bottom edge cuts it.
    addStrip(QRect(0, 0, 54, 285));
    addSeries(QStringLiteral("StaticText1"), QPoint(293, 28));
    addTitle(QStringLiteral("StaticText2"), QPoint(79, 40));
    addFreeware(QPoint(79, 244), 11);
    addOkButton(QRect(168, 233, 75, 25));

    auto* notice = addTextBox<QPlainTextEdit>(QStringLiteral("Memo1"), QRect(79, 64, 309, 147),
                                              lunawa::pixelFont(QStringLiteral("Arial"), 11),
                                              Qt::ScrollBarAlwaysOff);
    // Base is the role a text widget paints behind its text, so changing it in the notice's own
    // palette leaves the dialog's face colour alone.
    QPalette paper = notice->palette();
    paper.setColor(QPalette::Base, Qt::white);
    notice->setPalette(paper);
    notice->setPlainText(tr("Program Lunawa jest udostępniany bezpłatnie (freeware).\n"
                            "Wolno go kopiować i rozpowszechniać bez opłat,\n"
                            "wyłącznie w niezmienionej postaci.\n"
                            "\n"
                            "Program jest przeznaczony do nauczania fizyki\n"
                            "w szkołach oraz do samodzielnej nauki.\n"
                            "\n"
                            "Program jest dostarczany bez żadnej gwarancji; autorzy\n"
                            "nie odpowiadają za skutki jego używania.\n"
                            "Prawa autorskie: © Autorzy programu Lunawa."));
}
