#pragma once

// The help page of the lab's exercise, opened by F1 in "Pomiary": how to find the stopping
// voltage, what the table's marks mean, the fit and where its uncertainties come from, the
// teacher's codes, and undo. It stays open beside the windows while the class measures.

#include <QDialog>

class QTextBrowser;

class LabHelpDialog : public QDialog {
    Q_OBJECT

public:
    explicit LabHelpDialog(QWidget* parent = nullptr);

    // The page as text, as a screen reader and the tests get it.
    [[nodiscard]] QString text() const;

private:
    QTextBrowser* page_ = nullptr;
};
