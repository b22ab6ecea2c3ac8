#pragma once

// "Opis programu": the description of the photoelectric effect and of what the simulation shows,
// with a link to physics lectures on the web.

#include "fixeddialog.hpp"

#include <QFontDatabase>
#include <QLatin1StringView>

class QLabel;
class QPushButton;
class QTextEdit;

class Tform3 : public lunawa::FixedDialog {
    Q_OBJECT

public:
    // The page with free physics lectures, fixed in the build.
    static constexpr QLatin1StringView adresWykladow{LUNAWA_LECTURES_URL};

    enum StyleFlag { Bold = 0x1, Italic = 0x2, Underline = 0x4 };
    Q_DECLARE_FLAGS(Style, StyleFlag)

    explicit Tform3(QWidget* parent = nullptr);

public slots:
    // Asks the system to open the lecture page; the dialog stays open and a failure goes unnoticed.
    void Label1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();

    // The three routines acting on the insertion point of the text box.
    void czcionka(QFontDatabase::WritingSystem charset, const QString& face, int points);
    void atrybuty(const QColor& colour, Style style);
    void dopisz(const QString& text);
    // Starts a new paragraph at the end of the text with `text` as its first run.
    void dopiszLinie(const QString& text);

    QLabel* Image1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* Label2 = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Tform3::Style)
