#pragma once

// "Opis programu": the description of the photoelectric effect and of what the simulation shows,
// with a link to physics lectures on the web.

#include "dialogs/fixeddialog.hpp"

#include <QFontDatabase>
#include <QLatin1StringView>

class QLabel;
class QTextEdit;

class DescriptionDialog : public lunawa::FixedDialog {
    Q_OBJECT

public:
    // The page with free physics lectures, fixed in the build.
    static constexpr QLatin1StringView lecturesUrl{LUNAWA_LECTURES_URL};

    enum StyleFlag { Bold = 0x1, Italic = 0x2, Underline = 0x4 };
    Q_DECLARE_FLAGS(Style, StyleFlag)

    explicit DescriptionDialog(QWidget* parent = nullptr);

public slots:
    // Asks the system to open the lecture page; the dialog stays open and a failure goes unnoticed.
    void openLectures();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeDescription();

    // The three routines acting on the insertion point of the text box.
    void useFont(QFontDatabase::WritingSystem charset, const QString& face, int points);
    void useStyle(const QColor& colour, Style style);
    void append(const QString& text);
    // Starts a new paragraph at the end of the text with `text` as its first run.
    void appendParagraph(const QString& text);

    QTextEdit* text_ = nullptr; // the description, `RichEdit1`
    QLabel* link_ = nullptr;    // the lecture page's address, `Label2`
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DescriptionDialog::Style)
