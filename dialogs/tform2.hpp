#pragma once

// "O programie": title, series label and the usage notice.

#include "fixeddialog.hpp"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tform2 : public lunawa::FixedDialog {
    Q_OBJECT

public:
    explicit Tform2(QWidget* parent = nullptr);

private:
    QLabel* Image1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QPushButton* OKButton = nullptr;
};
