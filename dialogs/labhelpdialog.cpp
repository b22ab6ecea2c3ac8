#include "dialogs/labhelpdialog.hpp"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// One section of the page: its heading and its paragraph, both plain text.
QString section(const QString& heading, const QString& body) {
    return QStringLiteral("<h3>%1</h3><p>%2</p>")
        .arg(heading.toHtmlEscaped(), body.toHtmlEscaped());
}

} // namespace

LabHelpDialog::LabHelpDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pomocpomiary"));
    setWindowTitle(tr("Pomoc: pomiary"));
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("tekstpomocy"));
    page_->setAccessibleName(tr("Pomoc do ćwiczenia"));
    page_->setOpenLinks(false);
    QString html = QStringLiteral("<h2>%1</h2>")
                       .arg(tr("Ćwiczenie: stała Plancka i praca wyjścia").toHtmlEscaped());
    html += section(
        tr("Cel"),
        tr("Przy kilku długościach fali znajdź napięcie hamowania U0, przy którym prąd "
           "fotoelektryczny spada do zera. Najszybsze elektrony mają wtedy energię Kmax = e·|U0|, "
           "a z prostej Kmax = h·f − W przez punkty odczytasz stałą Plancka h i pracę wyjścia W "
           "katody."));
    html += section(
        tr("Napięcie hamowania"),
        tr("Ustaw natężenie światła i długość fali. Zmniejszaj napięcie od zera krok po kroku "
           "(0,05 V), patrząc na wskazanie miliamperomierza „I = …” nad tabelą. Pierwsze "
           "napięcie, przy którym wskazanie jest zerem, to napięcie hamowania z dokładnością do "
           "jednego kroku suwaka. Dopisz pomiar (Ctrl+D). Powtórz to przy pięciu długościach "
           "fali, od 350 nm do granicy fotoefektu."));
    html += section(
        tr("Oznaczenia w tabeli"),
        tr("Pomiar, którego napięcie leży dalej niż jeden krok od napięcia hamowania, ma w "
           "kolumnie „Uwagi” wskazówkę „↑ zwiększ U” albo „↓ zmniejsz U”, a na wykresie jest "
           "pustym kółkiem. „brak emisji” znaczy, że częstotliwość światła jest mniejsza od "
           "granicznej. Pomiar bez zaznaczenia „w dopasowaniu” zostaje w tabeli, ale nie liczy "
           "się do wyniku; na wykresie jest szary."));
    html += section(
        tr("Dopasowanie i niepewności"),
        tr("Prostą dopasowuje metoda najmniejszych kwadratów: jej nachylenie to h, a przecięcie "
           "z osią energii to −W; częstotliwość graniczna f0 = W/h. Niepewności standardowe są "
           "podane od trzech pomiarów. Pochodzą z rozrzutu punktów wokół prostej albo, gdy "
           "punkty leżą na niej dokładniej, z rozdzielczości suwaka napięcia, 0,05 V/√12; "
           "podpis pod wynikami mówi, skąd. Każdy odczyt leży do jednego kroku za napięciem "
           "hamowania, więc W wychodzi zwykle trochę za małe, o kilka setnych elektronowolta."));
    html += section(
        tr("Kody katod"),
        tr("Nauczyciel może dać kod katody, na przykład K7QX. Wybierz „Nieznana…” w polu "
           "„Katoda” i wpisz kod; błędny kod zostaje w okienku do poprawienia. Metal pozostaje "
           "ukryty: zmierz W i porównaj z pracami wyjścia metali. „Pokaż katodę” odsłania metal "
           "po pytaniu."));
    html += section(
        tr("Cofanie"),
        tr("Ctrl+Z cofa dopisanie i usunięcie pomiaru, wyczyszczenie tabeli, zmianę katody i "
           "zaznaczenie „w dopasowaniu”; Ctrl+Shift+Z przywraca cofniętą zmianę. Tabela jest "
           "zapisywana po każdej zmianie i po każdym cofnięciu."));
    page_->setHtml(html);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("przyciski"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Zamknij1"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    resize(480, 520);
}

QString LabHelpDialog::text() const {
    return page_->toPlainText();
}
