#include "app/paperdialog.hpp"

#include "app/exporter.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace lunawa;

namespace {

void preparePrinter(QPrinter& printer, const PaperDocument& document) {
    printer.setPageLayout(paperLayout());
    printer.setDocName(document.title);
    printer.setCreator(QStringLiteral("Lunawa"));
}

} // namespace

PaperDialog::PaperDialog(std::vector<PaperDocument> documents, const QString& caption,
                         Exporter& exporter, QWidget* parent)
    : QDialog(parent), documents_(std::move(documents)), exporter_(exporter) {
    setObjectName(QStringLiteral("papier"));
    setAttribute(Qt::WA_WindowPropagation);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(caption, this);
    intro->setObjectName(QStringLiteral("opis_papier"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    for (int i = 0; i < static_cast<int>(documents_.size()); ++i) {
        const PaperDocument& document = documents_.at(static_cast<std::size_t>(i));
        const QString number = QString::number(i + 1);
        auto* name = new QLabel(tr("%1 (stron: %2)").arg(document.title).arg(document.pages), this);
        name->setObjectName(QStringLiteral("dokument") + number);
        grid->addWidget(name, i, 0);
        const auto command = [&](int column, const char* objectName, const QString& text,
                                 void (PaperDialog::*run)(int)) {
            auto* button = new QPushButton(text, this);
            button->setObjectName(QString::fromLatin1(objectName) + number);
            button->setAutoDefault(false);
            // Said with its document, since every row has the same three.
            button->setAccessibleName(QStringLiteral("%1: %2").arg(
                QString(text).remove(QLatin1Char('&')), document.title));
            connect(button, &QPushButton::clicked, this, [this, run, i] { (this->*run)(i); });
            grid->addWidget(button, i, column);
        };
        command(1, "Podglad", tr("P&odgląd…"), &PaperDialog::preview);
        command(2, "Drukuj", tr("&Drukuj…"), &PaperDialog::print);
        command(3, "ZapiszPDF", tr("Zapisz &PDF…"), &PaperDialog::savePdf);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("przyciski"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Zamknij1"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool PaperDialog::print(QPrinter& printer, const PaperDocument& document) {
    preparePrinter(printer, document);
    return paintDocument(printer, document);
}

void PaperDialog::preview(int document) {
    const PaperDocument& chosen = documents_.at(static_cast<std::size_t>(document));
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, chosen);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("podglad"));
    dialog.setWindowTitle(chosen.title);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&chosen](QPrinter* to) { paintDocument(*to, chosen); });
    dialog.exec();
}

void PaperDialog::print(int document) {
    const PaperDocument& chosen = documents_.at(static_cast<std::size_t>(document));
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, chosen);
    printer.setFromTo(1, chosen.pages);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("drukuj"));
    dialog.setMinMax(1, chosen.pages);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The pages chosen in the dialog; all of them where it chose none (0 to 0).
    const int first = std::max(printer.fromPage(), 1) - 1;
    const int last = printer.toPage() > 0 ? printer.toPage() - 1 : chosen.pages - 1;
    if (!paintDocument(printer, chosen, first, last)) {
        QMessageBox box(QMessageBox::Warning, tr("Drukuj"),
                        tr("Drukarka „%1” nie przyjęła wydruku.").arg(printer.printerName()),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("niewydrukowano"));
        box.exec();
    }
}

void PaperDialog::savePdf(int document) {
    const PaperDocument& chosen = documents_.at(static_cast<std::size_t>(document));
    const std::optional<QByteArray> bytes = pdfBytes(chosen);
    if (bytes) {
        exporter_.saveFile(this, chosen.stem, tr("Dokument PDF (*.pdf)"), *bytes);
    }
}
