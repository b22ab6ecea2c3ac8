#pragma once

// "O programie": title, series label and the usage notice.

#include "dialogs/fixeddialog.hpp"

class AboutDialog : public lunawa::FixedDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};
