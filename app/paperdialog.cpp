#include "app/paperdialog.hpp"

#include "app/exporter.hpp"
#include "app/modal.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

// A page in a browser prints its PDF through the browser's own viewer: no printers of its own.
#ifndef Q_OS_WASM
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

using namespace lunawa;

#ifndef Q_OS_WASM
namespace {

void preparePrinter(QPrinter& printer, const PaperDocument& document) {
    printer.setPageLayout(paperLayout());
    printer.setDocName(document.title);
    printer.setCreator(QStringLiteral("Lunawa"));
}

} // namespace
#endif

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
#ifndef Q_OS_WASM
        command(1, "Podglad", tr("P&odgląd…"), &PaperDialog::preview);
        command(2, "Drukuj", tr("&Drukuj…"), &PaperDialog::print);
#endif
        command(3, "ZapiszPDF", tr("Zapisz &PDF…"), &PaperDialog::savePdf);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("przyciski"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Zamknij1"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

#ifndef Q_OS_WASM
bool PaperDialog::print(QPrinter& printer, const PaperDocument& document) {
    preparePrinter(printer, document);
    return paintDocument(printer, document);
}

void PaperDialog::preview(int document) {
    if (raiseOpen(open_)) {
        return;
    }
    const PaperDocument& chosen = documents_.at(static_cast<std::size_t>(document));
    // The printer lives as long as the dialog that draws on it: its last user is the slot below,
    // which goes when the dialog does.
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    preparePrinter(*printer, chosen);
    auto* dialog = new QPrintPreviewDialog(printer.get(), this);
    dialog->setObjectName(QStringLiteral("podglad"));
    dialog->setWindowTitle(chosen.title);
    connect(dialog, &QPrintPreviewDialog::paintRequested, this,
            [&chosen, printer](QPrinter* to) { paintDocument(*to, chosen); });
    open_ = dialog;
    showModal(dialog);
}

void PaperDialog::print(int document) {
    if (raiseOpen(open_)) {
        return;
    }
    const PaperDocument& chosen = documents_.at(static_cast<std::size_t>(document));
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    preparePrinter(*printer, chosen);
    printer->setFromTo(1, chosen.pages);
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setObjectName(QStringLiteral("drukuj"));
    dialog->setMinMax(1, chosen.pages);
    connect(dialog, &QDialog::accepted, this, [this, &chosen, printer] {
        // The pages chosen in the dialog; all of them where it chose none (0 to 0).
        const int first = std::max(printer->fromPage(), 1) - 1;
        const int last = printer->toPage() > 0 ? printer->toPage() - 1 : chosen.pages - 1;
        if (!paintDocument(*printer, chosen, first, last)) {
            auto* box = new QMessageBox(
                QMessageBox::Warning, tr("Drukuj"),
                tr("Drukarka „%1” nie przyjęła wydruku.").arg(printer->printerName()),
                QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("niewydrukowano"));
            showModal(box);
        }
    });
    open_ = dialog;
    showModal(dialog);
}

#endif

void PaperDialog::savePdf(int document) {
    const PaperDocument& chosen = documents_.at(static_cast<std::size_t>(document));
    const std::optional<QByteArray> bytes = pdfBytes(chosen);
    if (bytes) {
        exporter_.saveFile(this, chosen.stem, tr("Dokument PDF (*.pdf)"), *bytes);
    }
}
