#pragma once

// The way of the lab's pages onto paper: for each document a row with its name and three
// commands, a preview to print from, the printer's own dialog, and a PDF file.

#include "lab/paperdocument.hpp"

#include <QDialog>
#include <QPointer>
#include <vector>

class Exporter;
class QPrinter;

class PaperDialog : public QDialog {
    Q_OBJECT

public:
    // `exporter` keeps the folder last saved to; `caption` says what the documents are.
    PaperDialog(std::vector<lunawa::PaperDocument> documents, const QString& caption,
                Exporter& exporter, QWidget* parent);

    void preview(int document); // "Podgląd wydruku…"
    void print(int document);   // "Drukuj…"
    void savePdf(int document); // "Zapisz PDF…"

    // The document through a printer already chosen; false when it could not start.
    static bool print(QPrinter& printer, const lunawa::PaperDocument& document);

private:
    std::vector<lunawa::PaperDocument> documents_;
    QPointer<QDialog> open_; // the preview or the printer's dialog, while open
    Exporter& exporter_;
};
