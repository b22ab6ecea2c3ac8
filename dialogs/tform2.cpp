#include "tform2.hpp"

#include "fonts.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

Tform2::Tform2(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("O programie"), QSize(396, 265), 9) {
    // Sized to the whole picture, so the window's bottom edge cuts it.
    Image1 = addStrip(QRect(0, 0, 54, 285));
    StaticText1 = addSeries(QStringLiteral("StaticText1"), QPoint(293, 28));
    StaticText2 = addTitle(QStringLiteral("StaticText2"), QPoint(79, 40));
    StaticText8 = addFreeware(QPoint(79, 244), 11);
    OKButton = addOkButton(QRect(168, 233, 75, 25));

    Memo1 = addTextBox<QPlainTextEdit>(QStringLiteral("Memo1"), QRect(79, 64, 309, 147),
                                       lunawa::pixelFont(QStringLiteral("Arial"), 11),
                                       Qt::ScrollBarAlwaysOff);
    QPalette paper = Memo1->palette();
    paper.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(paper);
    Memo1->setPlainText(QStringLiteral("Program Lunawa jest udostępniany bezpłatnie (freeware).\n"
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
