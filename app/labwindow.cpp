#include "app/labwindow.hpp"

#include "app/codedialog.hpp"
#include "app/exporter.hpp"
#include "app/modal.hpp"
#include "app/panelview.hpp"
#include "app/paperdialog.hpp"
#include "app/speaker.hpp"
#include "app/spokenchoice.hpp"
#include "dialogs/labhelpdialog.hpp"
#include "lab/cathodetexts.hpp"
#include "lab/codesheets.hpp"
#include "lab/datatables.hpp"
#include "lab/labbook.hpp"
#include "lab/labtexts.hpp"
#include "lab/readingsmodel.hpp"
#include "lab/reportpage.hpp"
#include "language/numbers.hpp"
#include "panels/descriptions.hpp"
#include "panels/panels.hpp"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

using namespace lunawa;

namespace {

constexpr int besideGap = 8; // px between the main window's frame and this one's

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// px above and below a row's line of text, as a table's cells have it.
constexpr int rowPadding = 6;

// The cathode choice's entries besides the metals, whose data is the Metal itself: the series'
// cathode of a teacher's code, and the entry that asks for a code.
constexpr int codeEntry = -1;
constexpr int askForCodeEntry = -2;

// A cathode as it is heard: its metal and work function in words, or unknown while hidden.
QString spokenCathodeOf(const Cathode& cathode, const QLocale& locale) {
    return spokenCathode(
        metalName(cathode.metal),
        cathode.hidden() ? std::nullopt : std::optional<double>(cathode.workFunction()), locale);
}

// The class codes a sheet holds at most, a few classes' worth; the command line makes more.
constexpr int maxPaperCodes = 200;
constexpr int defaultClassSize = 30;

} // namespace

LabWindow::LabWindow(LabBook& book, Exporter& exporter, QAction* record, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), book_(book), exporter_(exporter) {
    setObjectName(QStringLiteral("form4"));
    setWindowTitle(tr("Pomiary"));
    // The main window's face and colours, as its own dialogs have them.
    setAttribute(Qt::WA_WindowPropagation);
    addAction(record);

    buildCommands(record);
    buildCathodeChoice();
    buildTable();
    buildPlot();
    buildResults();
    arrange();
    connectBook();
    addHistoryActions(mainWindow);

    remove_->setEnabled(false);
    showKeepingProblem(book.keepingProblem());
    showCathode();
    showFit();
    spokenResults_ = spokenResults();
    showMeter();
}

void LabWindow::buildCommands(QAction* record) {
    record_ = makeButton(this, "Dopisz1", tr("&Dopisz pomiar"));
    record_->setToolTip(tr("Dopisuje do tabeli pomiar przy obecnych ustawieniach (%1)")
                            .arg(record->shortcut().toString(QKeySequence::NativeText)));
    connect(record_, &QPushButton::clicked, record, &QAction::trigger);
    remove_ = makeButton(this, "Usun1", tr("&Usuń pomiar"));
    connect(remove_, &QPushButton::clicked, this, &LabWindow::removeSelected);
    clear_ = makeButton(this, "Wyczysc1", tr("&Wyczyść"));
    connect(clear_, &QPushButton::clicked, this, &LabWindow::askToClear);
    copy_ = makeButton(this, "Kopiuj1", tr("&Kopiuj"));
    copy_->setToolTip(tr("Kopiuje tabelę do schowka; wkleja się do komórek arkusza"));
    connect(copy_, &QPushButton::clicked, this, &LabWindow::copyTable);
    save_ = makeButton(this, "Zapisz1", tr("&Zapisz…"));
    save_->setToolTip(tr("Zapisuje tabelę w pliku CSV"));
    connect(save_, &QPushButton::clicked, this, &LabWindow::saveTable);
    report_ = makeButton(this, "Raport1", tr("&Raport…"));
    // Ctrl+P as printing is everywhere, beside the button's own Alt key.
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    printKey->setObjectName(QStringLiteral("Print"));
    connect(printKey, &QShortcut::activated, this, &LabWindow::showReport);
    report_->setToolTip(tr("Sprawozdanie na jednej stronie A4: do druku albo w pliku PDF (%1)")
                            .arg(printKey->key().toString(QKeySequence::NativeText)));
    connect(report_, &QPushButton::clicked, this, &LabWindow::showReport);
    codes_ = makeButton(this, "Kody1", tr("Kody dla k&lasy…"));
    codes_->setToolTip(tr("Kody nieznanych katod dla uczniów, na kartkach do pocięcia, "
                          "i klucz dla nauczyciela"));
    connect(codes_, &QPushButton::clicked, this, &LabWindow::showClassCodes);

    auto* close = new QShortcut(QKeySequence::Cancel, this);
    close->setObjectName(QStringLiteral("Escape"));
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("F1"));
    connect(helpKey, &QShortcut::activated, this, &LabWindow::showHelp);
}

void LabWindow::buildCathodeChoice() {
    cathode_ = new SpokenChoice(this);
    cathode_->setObjectName(QStringLiteral("katoda1"));
    cathode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cathodeCaption_ = new QLabel(this);
    cathodeCaption_->setObjectName(QStringLiteral("opis_katoda1"));
    // The buddy before the text: a caption with a buddy is named without its '&', and the name
    // that a screen reader keeps is the one sent with the text.
    cathodeCaption_->setBuddy(cathode_);
    cathodeCaption_->setText(tr("K&atoda:"));
    connect(cathode_, &QComboBox::activated, this, &LabWindow::chooseCathode);
    reveal_ = makeButton(this, "Pokaz1", tr("&Pokaż katodę"));
    reveal_->setToolTip(tr("Pokazuje metal nieznanej katody i jego pracę wyjścia"));
    connect(reveal_, &QPushButton::clicked, this, &LabWindow::askToReveal);
}

void LabWindow::buildTable() {
    meter_ = makeLabel(this, "wskazanie1");
    // Large enough to read from the back of a classroom, as a meter's dial would be: half as
    // large again as the window's 11 px text, in bold.
    meter_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 17px"));
    meter_->setToolTip(tr("Wskazanie miliamperomierza przy obecnych ustawieniach, tak jak zapisze "
                          "je tabela"));
    connect(&book_, &LabBook::presentChanged, this, &LabWindow::showMeter);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tabela1"));
    table_->setAccessibleName(tr("Tabela pomiarów"));
    table_->setModel(new ReadingsModel(book_, table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    // Columns as wide as the header and the rows in view need: every row has numbers of the
    // same few widths, and measuring a class's thousand readings at each change would make
    // recording slow. Rows are one line of the table's font each.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setResizeContentsPrecision(0);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + rowPadding);
    table_->setMinimumHeight(150);
    fitTableWidth();
    auto* deleteKey = new QShortcut(QKeySequence::Delete, table_, nullptr, nullptr,
                                    Qt::WidgetWithChildrenShortcut);
    deleteKey->setObjectName(QStringLiteral("Delete"));
    connect(deleteKey, &QShortcut::activated, this, &LabWindow::removeSelected);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { remove_->setEnabled(table_->selectionModel()->hasSelection()); });
}

void LabWindow::buildPlot() {
    plot_ = new PanelView(fitSize, this);
    plot_->setObjectName(QStringLiteral("rys4"));
    plot_->setAccessibleName(tr("Wykres dopasowania"));
    connect(plot_, &PanelView::redrawNeeded, this, &LabWindow::showFit);
    exporter_.addMenu(plot_, tr("dopasowanie"), [this](int scale) {
        QImage picture = scaledPicture(fitSize, scale);
        paintFit(picture, book_.lab());
        return picture;
    });
}

void LabWindow::buildResults() {
    results_ = new QGridLayout;
    const auto result = [this](const QString& name, const char* objectName) {
        const int row = results_->rowCount();
        auto* caption = new QLabel(name, this);
        caption->setObjectName(QStringLiteral("opis_") + QString::fromLatin1(objectName));
        QLabel* value = makeLabel(this, objectName);
        caption->setBuddy(value);
        // Read as the result it shows, described by its caption, as the main window's values.
        value->setAccessibleDescription(name);
        results_->addWidget(caption, row, 0);
        results_->addWidget(value, row, 1);
        return value;
    };
    planck_ = result(tr("Stała Plancka:"), "wynikh");
    workFunction_ = result(tr("Praca wyjścia:"), "wynikW");
    threshold_ = result(tr("Częstotliwość graniczna:"), "wynikf0");
    results_->setColumnStretch(1, 1);
    hint_ = makeLabel(this, "wskazowka1");
    hint_->setWordWrap(true);

    problem_ = makeLabel(this, "uwagi1");
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000"));
}

void LabWindow::arrange() {
    // One column, narrow enough to stand beside the main window on a school laptop's screen: the
    // commands on the readings, the table, the commands that take it out, the plot and the
    // results under it.
    const auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets) {
            line->addWidget(w);
        }
        line->addStretch();
        return line;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({cathodeCaption_, cathode_, reveal_}));
    layout->addLayout(row({record_, remove_, clear_}));
    layout->addWidget(meter_);
    layout->addWidget(table_, 1);
    layout->addLayout(row({copy_, save_, report_, codes_}));
    layout->addWidget(plot_, 0, Qt::AlignHCenter);
    layout->addLayout(results_);
    layout->addWidget(hint_);
    layout->addWidget(problem_);
    // Tab goes as the eye does: the cathode, the commands on the readings, the table, the
    // commands that take it out, the plot.
    QWidget* previous = cathode_;
    for (QWidget* next : std::initializer_list<QWidget*>{reveal_, record_, remove_, clear_, table_,
                                                         copy_, save_, report_, codes_, plot_}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void LabWindow::connectBook() {
    speaker_ = new Speaker(this);
    connect(&book_, &LabBook::changed, this, [this](LabBook::Change change, int row) {
        if (change == LabBook::Change::recorded) { // the new reading in view, alone selected
            showRecorded(row);
        }
        // A cleared table drops its selection without telling: the button follows the change.
        remove_->setEnabled(table_->selectionModel()->hasSelection());
        showFit();
    });
    connect(&book_, &LabBook::keepingProblemChanged, this, &LabWindow::showKeepingProblem);
    connect(&book_, &LabBook::cathodeChanged, this, [this] {
        showCathode();
        showFit();
        showMeter();
    });
}

void LabWindow::addHistoryActions(QWidget* mainWindow) {
    QUndoStack& history = book_.history();
    QAction* undo = history.createUndoAction(this, tr("Cofnij"));
    undo->setObjectName(QStringLiteral("Cofnij1"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = history.createRedoAction(this, tr("Ponów"));
    redo->setObjectName(QStringLiteral("Ponow1"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // In either window, as recording is.
    for (QAction* action : {undo, redo}) {
        addAction(action);
        if (mainWindow != nullptr) {
            mainWindow->addAction(action);
        }
    }
}

void LabWindow::showHelp() {
    if (help_ == nullptr) {
        help_ = new LabHelpDialog(this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void LabWindow::fitTableWidth() {
    // Every column in view without scrolling sideways: the headers, the numbers' few widths, the
    // longest mark, and the tick.
    const QHeaderView* header = table_->horizontalHeader();
    int width = 0;
    for (int column = 0; column < ReadingsModel::columns; ++column) {
        width += header->sectionSizeHint(column);
    }
    int longestMark = 0;
    for (const StopOffset offset :
         {StopOffset::raiseVoltage, StopOffset::lowerVoltage, StopOffset::noEmission}) {
        longestMark =
            std::max(longestMark, table_->fontMetrics().horizontalAdvance(markText(offset)));
    }
    constexpr int cellPadding = 12; // px a cell's text keeps from its lines
    width +=
        std::max(0, longestMark + cellPadding - header->sectionSizeHint(ReadingsModel::markColumn));
    width += table_->fontMetrics().horizontalAdvance(QStringLiteral("000")) +
             cellPadding; // rows' numbers
    width += table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
    table_->setMinimumWidth(width);
}

void LabWindow::showMeter() {
    const Reading& present = book_.present();
    const double current = present.photocurrent(book_.lab().cathode().workFunction());
    meter_->setText(meterText(current));
    meter_->setAccessibleName(meterSpoken(current));
}

void LabWindow::ask(const char* name, const QString& title, const QString& question,
                    const std::function<void(bool yes)>& then) {
    if (raiseOpen(open_)) {
        return;
    }
    // Every question of the lab's window would lose readings or give a hidden cathode away on
    // Yes, so No is the answer a stray Enter gives.
    auto* box = new QMessageBox(QMessageBox::Question, title, question,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QDialog::finished, this,
            [box, then] { then(box->standardButton(box->clickedButton()) == QMessageBox::Yes); });
    open_ = box;
    showModal(box);
}

void LabWindow::showCathode() {
    const Cathode& cathode = book_.lab().cathode();
    const QSignalBlocker quiet(cathode_);
    cathode_->clear();
    const QLocale locale;
    for (const MetalData& data : metals()) {
        cathode_->addItem(metalChoiceText(data.metal), static_cast<int>(data.metal));
        cathode_->setItemData(cathode_->count() - 1,
                              spokenCathode(metalName(data.metal), data.workFunction, locale),
                              Qt::AccessibleTextRole);
    }
    if (!cathode.code.empty()) {
        cathode_->addItem(cathodeText(cathode), codeEntry);
        cathode_->setItemData(cathode_->count() - 1, spokenCathodeOf(cathode, locale),
                              Qt::AccessibleTextRole);
        cathode_->setCurrentIndex(cathode_->count() - 1);
    } else {
        cathode_->setCurrentIndex(cathode_->findData(static_cast<int>(cathode.metal)));
    }
    cathode_->addItem(unknownChoiceText(), askForCodeEntry);
    reveal_->setEnabled(cathode.hidden());
    // The choice read by its caption; the cathode it holds, in words, as its description.
    cathode_->setAccessibleDescription(spokenCathodeOf(cathode, locale));
}

void LabWindow::chooseCathode(int index) {
    const int entry = cathode_->itemData(index).toInt();
    if (entry >= 0) {
        takeCathode(Cathode{static_cast<Metal>(entry), {}, false});
        return;
    }
    if (entry != askForCodeEntry || raiseOpen(open_)) {
        showCathode();
        return;
    }
    auto* dialog = new CodeDialog(this);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        std::optional<Cathode> chosen;
        if (result == QDialog::Accepted) {
            chosen = dialog->cathode();
            if (chosen && chosen->code == book_.lab().cathode().code) {
                chosen.reset(); // the series' own code again, shown or not
            }
        }
        takeCathode(chosen);
    });
    open_ = dialog;
    showModal(dialog);
}

void LabWindow::takeCathode(const std::optional<Cathode>& chosen) {
    const auto settle = [this, chosen] {
        showCathode(); // the choice back on the series' cathode where nothing changed
        if (chosen && *chosen == book_.lab().cathode()) {
            speaker_->say(tr("Katoda %1").arg(cathode_->accessibleDescription()));
        }
    };
    if (!chosen || *chosen == book_.lab().cathode()) {
        settle();
        return;
    }
    const auto count = book_.lab().readings().size();
    if (count == 0) {
        book_.setCathode(*chosen);
        settle();
        return;
    }
    ask("zmianakatody", tr("Katoda"),
        tr("Pomiary należą do obecnej katody. Zmienić katodę i zacząć nową serię? "
           "Pomiary z tabeli (%1) zostaną usunięte.")
            .arg(count),
        [this, chosen, settle](bool yes) {
            if (yes) {
                book_.setCathode(*chosen);
            }
            settle();
        });
}

void LabWindow::askToReveal() {
    if (!book_.lab().cathode().hidden()) {
        return;
    }
    ask("pokazpytanie", tr("Pokaż katodę"),
        tr("Pokazać metal katody i jego pracę wyjścia? Pomiary zostają w tabeli."),
        [this](bool yes) {
            if (yes) {
                book_.revealCathode();
            }
        });
}

void LabWindow::paintFit(QImage& picture, const Lab& lab) {
    drawFit(picture, fitPlot(lab.plotPoints(), lab.fit()), curveColour(), QLocale());
}

void LabWindow::showFit() {
    const Lab& lab = book_.lab();
    const std::optional<PlanckFit> fit = lab.fit();
    const std::vector<StoppingReading> points = stoppingReadings(lab.readings());
    const QLocale locale;
    paintFit(plot_->image(), book_.lab());
    plot_->update();
    plot_->setAccessibleDescription(describeFit(points, fit, locale));
    clear_->setEnabled(!lab.readings().empty());
    if (!fit) {
        for (QLabel* value : {planck_, workFunction_, threshold_}) {
            value->setText(QStringLiteral("—"));
            value->setAccessibleName(tr("brak"));
        }
        hint_->setText(tr("Dopisz pomiary przy co najmniej dwóch różnych długościach fali: "
                          "przy każdej ustaw napięcie, przy którym prąd spada do zera."));
        return;
    }
    planck_->setText(tr("h = %1").arg(planckText(*fit, locale)));
    const Cathode& cathode = lab.cathode();
    if (cathode.standard() || cathode.hidden()) {
        workFunction_->setText(tr("W = %1").arg(workFunctionText(*fit, locale)));
    } else {
        // The cathode's own value beside the fitted one, for the class to compare.
        workFunction_->setText(tr("W = %1 (katoda: %2)")
                                   .arg(workFunctionText(*fit, locale),
                                        workFunctionValue(cathode.workFunction(), locale)));
    }
    threshold_->setText(tr("f0 = %1").arg(thresholdText(*fit, locale)));
    // Read as a teacher says them, not sign by sign.
    planck_->setAccessibleName(spokenPlanck(*fit, locale));
    workFunction_->setAccessibleName(spokenWorkFunction(*fit, locale));
    threshold_->setAccessibleName(spokenThreshold(*fit, locale));
    hint_->setText(uncertaintyNote(*fit, locale));
}

void LabWindow::showReport() {
    if (raiseOpen(open_)) {
        return;
    }
    // The page as the series stands now: a copy, so that the preview drawn again later shows
    // the same page.
    const PaperDocument report{.title = tr("Sprawozdanie z pomiarów"),
                               .stem = tr("sprawozdanie"),
                               .pages = 1,
                               .draw = [lab = book_.lab(), date = QDate::currentDate()](
                                           QPainter& painter, const QRectF& area, int) {
                                   drawReport(painter, area,
                                              {.lab = lab, .date = date, .plot = [&lab](int scale) {
                                                   QImage picture = scaledPicture(fitSize, scale);
                                                   paintFit(picture, lab);
                                                   return picture;
                                               }});
                               }};
    auto* dialog = new PaperDialog(
        {report}, tr("Sprawozdanie z tabelą, wykresem i wynikami na jednej stronie."), exporter_,
        this);
    dialog->setWindowTitle(tr("Raport"));
    open_ = dialog;
    showModal(dialog);
}

void LabWindow::showClassCodes() {
    if (raiseOpen(open_)) {
        return;
    }
    auto* ask = new QInputDialog(this);
    ask->setObjectName(QStringLiteral("liczbakodow"));
    ask->setWindowTitle(tr("Kody dla klasy"));
    ask->setLabelText(tr("Ilu uczniów ma klasa? Każdy dostanie inny kod:"));
    ask->setInputMode(QInputDialog::IntInput);
    ask->setIntRange(1, maxPaperCodes);
    ask->setIntValue(defaultClassSize);
    connect(ask, &QInputDialog::intValueSelected, this, &LabWindow::showCodeSlips);
    open_ = ask;
    showModal(ask);
}

void LabWindow::showCodeSlips(int students) {
    const std::vector<std::string> codes = freshClassCodes(students);
    const auto count = static_cast<int>(codes.size());
    const PaperDocument slips{.title = tr("Kody katod dla uczniów"),
                              .stem = tr("kody-uczniowie"),
                              .pages = slipPages(count),
                              .draw = [codes](QPainter& painter, const QRectF& area, int page) {
                                  drawSlips(painter, area, codes, page);
                              }};
    const PaperDocument key{.title = tr("Klucz kodów katod"),
                            .stem = tr("klucz-kodow"),
                            .pages = keyPages(count),
                            .draw = [entries = codeKey(codes), date = QDate::currentDate()](
                                        QPainter& painter, const QRectF& area, int page) {
                                drawKey(painter, area, entries, page, date);
                            }};
    auto* dialog =
        new PaperDialog({slips, key},
                        tr("Kodów: %1. Kartki z kodami są dla uczniów i nie mówią, jaki to metal; "
                           "klucz jest dla nauczyciela.")
                            .arg(count),
                        exporter_, this);
    dialog->setWindowTitle(tr("Kody dla klasy"));
    open_ = dialog;
    showModal(dialog);
}

void LabWindow::showKeepingProblem(const QString& problem) {
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
}

void LabWindow::removeSelected() {
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    // From the last up, so that the rows still to go keep their numbers.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() > b.row(); });
    if (rows.isEmpty()) {
        return;
    }
    // The focus goes to the row beside the removed ones, not on from the button that has
    // nothing left to remove.
    const bool focusTable = remove_->hasFocus() || table_->hasFocus();
    if (focusTable) {
        selectNeighbour(rows);
    }
    QList<int> rowNumbers;
    for (const QModelIndex& index : rows) {
        rowNumbers.append(index.row());
    }
    book_.removeRows(rowNumbers); // one step to undo
    if (focusTable && !book_.lab().readings().empty()) {
        // The table takes the focus, then its row: a screen reader reads the row that comes
        // current while the table has the focus.
        const QModelIndex neighbour = table_->currentIndex();
        table_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        table_->setFocus(Qt::OtherFocusReason);
        table_->selectionModel()->setCurrentIndex(neighbour, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    }
    sayChange(rows.size() == 1 ? tr("Usunięto pomiar %1").arg(rows.first().row() + 1)
                               : tr("Usunięto pomiary: %1").arg(rows.size()));
}

void LabWindow::selectNeighbour(const QModelIndexList& rows) {
    const int count = static_cast<int>(book_.lab().readings().size());
    const auto removed = [&rows](int row) {
        return std::any_of(rows.begin(), rows.end(),
                           [row](const QModelIndex& i) { return i.row() == row; });
    };
    const int lowest = rows.back().row();
    int neighbour = -1;
    for (int r = lowest; r < count && neighbour < 0; ++r) {
        neighbour = removed(r) ? -1 : r;
    }
    for (int r = lowest - 1; r >= 0 && neighbour < 0; --r) {
        neighbour = removed(r) ? -1 : r;
    }
    if (neighbour >= 0) {
        table_->selectionModel()->setCurrentIndex(table_->model()->index(neighbour, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    }
}

void LabWindow::showRecorded(int row) {
    const QModelIndex index = table_->model()->index(row, 0);
    const auto rowOnly = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    if (table_->hasFocus()) {
        table_->selectionModel()->setCurrentIndex(index, rowOnly);
    } else {
        // A new current row would be told to a screen reader as the focus come to the table.
        table_->selectionModel()->select(index, rowOnly);
    }
    table_->scrollTo(index);
    const Reading& reading = book_.lab().readings().at(static_cast<std::size_t>(row));
    sayChange(spokenReading(row + 1, reading.wavelength, reading.voltage(), QLocale()));
}

QString LabWindow::spokenResults() const {
    const std::optional<PlanckFit> fit = book_.lab().fit();
    if (!fit) {
        return {};
    }
    const QLocale locale;
    return spokenPlanck(*fit, locale) + QStringLiteral(", ") + spokenWorkFunction(*fit, locale);
}

void LabWindow::sayChange(const QString& what) {
    // The results only when they changed: a reading far off the line may move them, one more
    // at the same point may not.
    const QString results = spokenResults();
    QString said = what;
    if (results != spokenResults_ && !results.isEmpty()) {
        said += QStringLiteral(". ") + results;
    }
    spokenResults_ = results;
    speaker_->say(said);
}

void LabWindow::askToClear() {
    const auto count = book_.lab().readings().size();
    if (count == 0) {
        return;
    }
    ask("wyczyscpytanie", tr("Wyczyść"), tr("Usunąć wszystkie pomiary z tabeli (%1)?").arg(count),
        [this](bool yes) {
            if (yes) {
                book_.clear();
                spokenResults_.clear();
                speaker_->say(tr("Tabela wyczyszczona"));
            }
        });
}

void LabWindow::copyTable() {
    Exporter::copyTable(readingsTable(book_.lab(), decimalPointOf()));
    speaker_->say(tr("Tabela skopiowana do schowka"));
}

void LabWindow::saveTable() {
    exporter_.saveTable(this, tr("pomiary"), readingsTable(book_.lab(), decimalPointOf()));
}

void LabWindow::showBeside(bool activate) {
    if (isVisible()) {
        if (activate) {
            raise();
            activateWindow();
        }
        return;
    }
    if (!testAttribute(Qt::WA_Resized)) {
        // At its whole height: Qt opens a window whose layout stretches at no more than two
        // thirds of the screen's height, which on a projector's scale or a laptop's screen is less
        // than the column needs, and the plot then covers the results. placeBeside() keeps it on
        // the screen.
        resize(sizeHint());
    }
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    setVisible(true); // at its own size everywhere, as the main window (not show())
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (activate) {
        raise();
        activateWindow();
    }
}

void LabWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        placeBeside();
    }
}

void LabWindow::placeBeside() {
    QWidget* main = parentWidget();
    if (main == nullptr || main->screen() == nullptr) {
        return;
    }
    // The frame the window manager adds, taken to be the main window's.
    const QMargins frame(main->geometry().left() - main->frameGeometry().left(),
                         main->geometry().top() - main->frameGeometry().top(),
                         main->frameGeometry().right() - main->geometry().right(),
                         main->frameGeometry().bottom() - main->geometry().bottom());
    const QRect screen = main->screen()->availableGeometry();
    // No taller than the screen: the table gives up its rows first.
    if (size().grownBy(frame).height() > screen.height()) {
        resize(width(), std::max(minimumSizeHint().height(),
                                 screen.height() - frame.top() - frame.bottom()));
    }
    const QRect beside = main->frameGeometry();
    const QSize outer = size().grownBy(frame);
    int top = std::clamp(beside.top(), screen.top(),
                         std::max(screen.top(), screen.bottom() + 1 - outer.height()));
    int left = beside.right() + 1 + besideGap;
    if (left + outer.width() > screen.right() + 1) {
        left = beside.left() - besideGap - outer.width(); // on the left, if there is room there
    }
    if (left < screen.left() || left + outer.width() > screen.right() + 1) {
        const int both = beside.width() + besideGap + outer.width();
        if (both <= screen.width()) {
            // Room for both only side by side across the screen: the main window moves aside.
            const int mainLeft = screen.left() + (screen.width() - both) / 2;
            main->move(mainLeft + main->pos().x() - beside.left(), main->pos().y());
            left = mainLeft + beside.width() + besideGap;
        } else {
            // Over the scene, the panel least needed while measuring, and clear of the
            // characteristic on its right; the main window moves right where the screen's edge
            // leaves too little room left of the characteristic.
            const QWidget* characteristic = main->findChild<QWidget*>(QStringLiteral("rys2"));
            const int keep = characteristic != nullptr
                                 ? characteristic->mapTo(main, QPoint(0, 0)).x() + frame.left()
                                 : outer.width();
            const int mainLeft = std::clamp(
                std::max(beside.left(), screen.left() + outer.width() - keep), screen.left(),
                std::max(screen.left(), screen.right() + 1 - beside.width()));
            if (mainLeft != beside.left()) {
                main->move(mainLeft + main->pos().x() - beside.left(), main->pos().y());
            }
            left = std::max(screen.left(), mainLeft + keep - outer.width());
        }
    }
#ifdef Q_OS_WASM
    // The page draws this window's frame only once it is shown: until then Qt takes a position
    // for the window's inside, so the frame would stand out by its own margins.
    if (frameGeometry() == geometry()) {
        left += frame.left();
        top += frame.top();
    }
#endif
    move(left, top);
}
