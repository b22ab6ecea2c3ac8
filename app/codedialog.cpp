#include "app/codedialog.hpp"

#include "app/modal.hpp"

#include <QLineEdit>
#include <QMessageBox>

using namespace lunawa;

CodeDialog::CodeDialog(QWidget* parent) : QInputDialog(parent) {
    setObjectName(QStringLiteral("kodkatody"));
    setWindowTitle(tr("Nieznana katoda"));
    setLabelText(tr("Wpisz kod katody od nauczyciela, na przykład K7QX:"));
    setInputMode(QInputDialog::TextInput);
}

void CodeDialog::done(int result) {
    if (result != QDialog::Accepted) {
        cathode_.reset();
        QInputDialog::done(result);
        return;
    }
    cathode_ = cathodeOfCode(textValue().toStdString());
    if (cathode_) {
        QInputDialog::done(result);
        return;
    }
    auto* wrong = new QMessageBox(QMessageBox::Warning, tr("Nieznana katoda"),
                                  tr("„%1” nie jest kodem katody. Sprawdź kod u nauczyciela: "
                                     "cztery znaki, na przykład K7QX.")
                                      .arg(textValue().trimmed()),
                                  QMessageBox::Ok, this);
    wrong->setObjectName(QStringLiteral("zlykod"));
    // The code as typed, selected once the warning is read: one wrong character is mended, a
    // new code replaces it.
    connect(wrong, &QDialog::finished, this, [this] {
        if (auto* field = findChild<QLineEdit*>()) {
            field->setFocus();
            field->selectAll();
        }
    });
    showModal(wrong);
}
