#include "app/exporter.hpp"

#include "app/modal.hpp"
#include "app/panelview.hpp"
#include "lab/fileformats.hpp"
#include "lab/filewriting.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <memory>

using namespace lunawa;

Exporter::Exporter(QObject* parent)
    : QObject(parent),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

void Exporter::copyTable(const TextTable& table) {
    QGuiApplication::clipboard()->setText(clipboardText(table));
}

void Exporter::copyPicture(const QImage& picture) {
    QImage plain = picture;
    plain.setDevicePixelRatio(1); // another program takes it pixel for pixel
    QGuiApplication::clipboard()->setImage(plain);
}

void Exporter::askWhere(QWidget* parent, const QString& stem, const QString& filter,
                        QWidget* choice, const Chosen& then) {
    auto* dialog = new QFileDialog(parent, tr("Zapisz"));
    if (choice != nullptr) {
        choice->setParent(dialog); // gone with the dialog, once `then` has read it
        // Qt's own dialog, which has room for the choice: the system's has none.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
            // The buddy before the text, so that the caption is named without its '&'.
            auto* caption = new QLabel(dialog);
            caption->setObjectName(QStringLiteral("opis_gestosc1"));
            caption->setBuddy(choice);
            caption->setText(tr("&Gęstość:"));
            const int row = grid->rowCount();
            grid->addWidget(caption, row, 0);
            grid->addWidget(choice, row, 1);
        }
    }
    dialog->setObjectName(QStringLiteral("zapisz"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({filter});
    dialog->selectNameFilter(filter);
    const QString suffix = filter.section(QStringLiteral("*."), 1).chopped(1);
    dialog->setDefaultSuffix(suffix);
    dialog->setDirectory(folder_);
    dialog->selectFile(stem + QLatin1Char('.') + suffix);
    // Read while the dialog, and the choice in it, are still there.
    connect(dialog, &QFileDialog::accepted, this, [this, dialog, then] {
        if (dialog->selectedFiles().isEmpty()) {
            return;
        }
        const QString path = dialog->selectedFiles().constFirst();
        folder_ = QFileInfo(path).absolutePath();
        then(path);
    });
    showModal(dialog);
}

void Exporter::write(QWidget* parent, const QString& path, const QByteArray& bytes) {
    if (const std::optional<QString> why = writeWhole(path, bytes)) {
        auto* box =
            new QMessageBox(QMessageBox::Warning, tr("Zapisz"),
                            tr("Nie zapisano pliku „%1”.").arg(QDir::toNativeSeparators(path)),
                            QMessageBox::Ok, parent);
        box->setObjectName(QStringLiteral("niezapisano"));
        box->setInformativeText(*why);
        showModal(box);
    }
}

void Exporter::saveTable(QWidget* parent, const QString& stem, const TextTable& table) {
    saveFile(parent, stem, tr("Tabela CSV (*.csv)"), csvFile(table));
}

void Exporter::saveFile(QWidget* parent, const QString& stem, const QString& filter,
                        const QByteArray& bytes) {
#ifdef Q_OS_WASM
    // In the browser a file goes out as a download, which the browser saves where its user says;
    // a file dialog would only see the page's memory.
    QFileDialog::saveFileContent(bytes, stem + QLatin1Char('.') +
                                            filter.section(QStringLiteral("*."), 1).chopped(1));
    return;
#endif
    // The parent's dialog goes with it, and with it the answer; the bytes go with the answer.
    const QPointer<QWidget> owner(parent);
    askWhere(parent, stem, filter, nullptr,
             [this, owner, bytes](const QString& path) { write(owner, path, bytes); });
}

void Exporter::savePicture(QWidget* parent, const QString& stem, int screenScale,
                           const Picture& draw) {
    const QSize size = draw(1).size();
    // The density its own choice beside the name, the screen's own until one is saved at.
    auto* density = new QComboBox;
    density->setObjectName(QStringLiteral("gestosc1"));
    for (int scale = 1; scale <= largestScale; ++scale) {
        density->addItem(
            tr("%1× (%2 × %3 px)").arg(scale).arg(size.width() * scale).arg(size.height() * scale),
            scale);
    }
    density->setCurrentIndex(
        std::clamp(pictureScale_ > 0 ? pictureScale_ : screenScale, 1, largestScale) - 1);
#ifdef Q_OS_WASM
    // Downloaded at the density the desktop would propose: there is no dialog to choose in.
    const std::unique_ptr<QComboBox> proposal(density);
    QFileDialog::saveFileContent(pngFile(draw(density->currentData().toInt())),
                                 stem + QStringLiteral(".png"));
    return;
#endif
    const QPointer<QWidget> owner(parent);
    askWhere(parent, stem, tr("Obraz PNG (*.png)"), density,
             [this, owner, density, draw](const QString& path) {
                 const int scale = density->currentData().toInt();
                 pictureScale_ = scale;
                 write(owner, path, pngFile(draw(scale)));
             });
}

void Exporter::addMenu(PanelView* panel, const QString& stem, const Picture& draw,
                       const Data& data) {
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this,
            [this, panel, stem, draw, data](const QPoint& at) {
                // Gone when it closes; its commands run while it is still there.
                auto* menu = new QMenu(panel);
                menu->setObjectName(QStringLiteral("menu_") + panel->objectName());
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->setAttribute(Qt::WA_WindowPropagation); // the window's face, as its menu's
                const auto add = [menu](const char* name, const QString& text, auto handler) {
                    QAction* action = menu->addAction(text);
                    action->setObjectName(QString::fromLatin1(name));
                    connect(action, &QAction::triggered, menu, handler);
                };
                add("KopiujObraz1", tr("&Kopiuj obraz"),
                    [panel, draw] { copyPicture(draw(panel->scale())); });
                add("ZapiszObraz1", tr("&Zapisz obraz…"), [this, panel, stem, draw] {
                    savePicture(panel->window(), stem, panel->scale(), draw);
                });
                if (data) {
                    menu->addSeparator();
                    add("KopiujDane1", tr("Kopiuj &dane"), [data] { copyTable(data()); });
                    add("ZapiszDane1", tr("Zapisz d&ane…"),
                        [this, panel, stem, data] { saveTable(panel->window(), stem, data()); });
                }
                menu->popup(panel->mapToGlobal(at));
            });
}
