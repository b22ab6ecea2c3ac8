#pragma once

// The seeded monkey: a main window with its timers held, random user events, the checks made
// after each one, and the shrinking of a failing run to a short list that still fails.

#include "app/labwindow.hpp"
#include "app/mainwindow.hpp"
#include "lab/labbook.hpp"
#include "tests/window.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <vector>

namespace lunawa::monkey {

// The experiment's facts as the checks need them, written out here so that the expectations do
// not come from the code under test.
inline constexpr double stepSeconds = 0.04; // motion timer interval
inline constexpr double tubeLeft = -4.0;    // px: an electron is live while -4 <= x <= 104
inline constexpr double tubeRight = 104.0;

// The cathodes a class chooses by name, with their work functions in eV (the photocell's own
// first), and the photon energy in eV of light of wavelength lambda in nm.
struct MonkeyCathode {
    Metal metal;
    double workFunction;
};
inline constexpr std::array<MonkeyCathode, 9> cathodes{{{Metal::standard, 2.14},
                                                        {Metal::caesium, 1.95},
                                                        {Metal::rubidium, 2.261},
                                                        {Metal::potassium, 2.29},
                                                        {Metal::sodium, 2.36},
                                                        {Metal::barium, 2.52},
                                                        {Metal::calcium, 2.87},
                                                        {Metal::lithium, 2.93},
                                                        {Metal::zinc, 3.63}}};
inline double photonEnergy(int lambda) {
    return 1239.0 / lambda;
}

inline bool frozen(const Electron& c) {
    return c.x > tubeRight || c.x < tubeLeft;
}

inline bool same(const Electron& a, const Electron& b) {
    return a.x == b.x && a.y == b.y && a.vx == b.vx && a.t == b.t;
}

inline QString show(const Electron& c) {
    return QStringLiteral("{x %1, y %2, vx %3, t %4}")
        .arg(c.x, 0, 'g', 17)
        .arg(c.y)
        .arg(c.vx, 0, 'g', 17)
        .arg(c.t, 0, 'g', 17);
}

using test::sliderNames;
using test::Ticks;
using test::Window;

// ----- Events -----

enum class Kind {
    Key,
    SetValue,
    Drag,
    Pause,
    Resume,
    Motion,
    Emission,
    Description,
    About,
    Idle,
    Record,    // "Dopisz pomiar" by its key
    Remove,    // a row of the lab's table selected, then "Usuń pomiar"
    Clear,     // "Wyczyść", answered yes or no
    LabWindow, // "Pomiary" opened, or its window closed
    Cathode,   // a cathode chosen by name in the lab's window, the question answered yes or no
    Undo,      // Ctrl+Z's command in the lab's window
    Redo,      // Ctrl+Shift+Z's command
    FitTick,   // a row's "w dopasowaniu" ticked or cleared
    Help,      // the exercise's help page opened by F1's command and closed
    WrongCode, // "Nieznana…" with a code that is none, the warning answered, then cancelled
    Paper      // "Raport…" or "Kody dla klasy…" with a class of path[0], its preview shown
};

struct Event {
    Kind kind = Kind::Idle;
    int slider = 0;        // for Key, SetValue and Drag
    int key = 0;           // for Key; for Clear and Cathode, 1 when the answer is yes
    std::vector<int> path; // the target of SetValue, the positions a Drag passes
};

inline QString describe(const Event& e) {
    const QString slider = QString::fromLatin1(sliderNames.at(static_cast<std::size_t>(e.slider)));
    switch (e.kind) {
    case Kind::Key:
        return slider + QStringLiteral(": key ") + QKeySequence(e.key).toString();
    case Kind::SetValue:
        return slider + QStringLiteral(": set to %1").arg(e.path.front());
    case Kind::Drag: {
        QStringList stops;
        for (const int p : e.path) {
            stops << QString::number(p);
        }
        return slider + QStringLiteral(": drag through ") + stops.join(QStringLiteral(", "));
    }
    case Kind::Pause:
        return QStringLiteral("Pauza");
    case Kind::Resume:
        return QStringLiteral("Kontynuacja");
    case Kind::Motion:
        return QStringLiteral("motion tick");
    case Kind::Emission:
        return QStringLiteral("emission tick");
    case Kind::Description:
        return QStringLiteral("Opis programu, opened and closed");
    case Kind::About:
        return QStringLiteral("O programie, opened and closed");
    case Kind::Idle:
        return QStringLiteral("event loop runs once");
    case Kind::Record:
        return QStringLiteral("Dopisz pomiar");
    case Kind::Remove:
        return QStringLiteral("Usuń pomiar, row %1 of the table").arg(e.path.front());
    case Kind::Clear:
        return QStringLiteral("Wyczyść, answered ") +
               (e.key == 1 ? QStringLiteral("yes") : QStringLiteral("no"));
    case Kind::LabWindow:
        return QStringLiteral("Pomiary opened or closed");
    case Kind::Cathode:
        return QStringLiteral("cathode %1 chosen, a question answered %2")
            .arg(e.path.front())
            .arg(e.key == 1 ? QStringLiteral("yes") : QStringLiteral("no"));
    case Kind::Undo:
        return QStringLiteral("Cofnij");
    case Kind::Redo:
        return QStringLiteral("Ponów");
    case Kind::FitTick:
        return QStringLiteral("w dopasowaniu, row %1 of the table").arg(e.path.front());
    case Kind::Help:
        return QStringLiteral("Pomoc: pomiary, opened and closed");
    case Kind::WrongCode:
        return QStringLiteral("Nieznana…, a wrong code, cancelled");
    case Kind::Paper:
        return e.key == 0
                   ? QStringLiteral("Raport, previewed")
                   : QStringLiteral("Kody dla klasy for %1, key previewed").arg(e.path.front());
    }
    return {};
}

// Draws events. Ticks are frequent, as they are in use; the dialogs are rare because each
// opening builds a whole dialog.
class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : rng_(seed) {}

    Event next(const Window& w) {
        for (;;) {
            const Kind kind = pickKind();
            // A tick comes only while its timer runs.
            if ((kind == Kind::Motion && !w.motionTimer()->isActive()) ||
                (kind == Kind::Emission && !w.emissionTimer()->isActive())) {
                continue;
            }
            Event e;
            e.kind = kind;
            e.slider = uniform(0, 2);
            const QSlider* s = w.slider(e.slider);
            if (kind == Kind::Key) {
                static constexpr std::array keys{Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                                 Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
                e.key = keys.at(static_cast<std::size_t>(uniform(0, keys.size() - 1)));
            } else if (kind == Kind::SetValue) {
                e.path = {uniform(s->minimum(), s->maximum())};
            } else if (kind == Kind::Remove || kind == Kind::FitTick) {
                // A row index drawn wide, so that some point past the table's end.
                e.path = {uniform(0, 40)};
            } else if (kind == Kind::Clear) {
                e.key = uniform(0, 3) == 0 ? 1 : 0;
            } else if (kind == Kind::Cathode) {
                e.path = {uniform(0, cathodes.size() - 1)};
                e.key = uniform(0, 3) == 0 ? 1 : 0; // readings are seldom thrown away
            } else if (kind == Kind::Paper) {
                e.key = uniform(0, 1);
                e.path = {uniform(1, 200)};
            } else if (kind == Kind::Drag) {
                const int stops = uniform(2, 8);
                for (int i = 0; i < stops; ++i) {
                    e.path.push_back(uniform(s->minimum(), s->maximum()));
                }
            }
            return e;
        }
    }

private:
    Kind pickKind() {
        struct Weight {
            Kind kind;
            int weight;
        };
        static constexpr std::array weights{
            Weight{Kind::Motion, 3000},  Weight{Kind::Emission, 2500}, Weight{Kind::Key, 2600},
            Weight{Kind::SetValue, 900}, Weight{Kind::Drag, 400},      Weight{Kind::Pause, 250},
            Weight{Kind::Resume, 250},   Weight{Kind::Idle, 80},       Weight{Kind::Description, 5},
            Weight{Kind::About, 5},      Weight{Kind::Record, 30},     Weight{Kind::Remove, 10},
            Weight{Kind::Clear, 2},      Weight{Kind::LabWindow, 5},   Weight{Kind::Undo, 10},
            Weight{Kind::Redo, 6},       Weight{Kind::FitTick, 5},     Weight{Kind::Help, 2},
            Weight{Kind::WrongCode, 2},  Weight{Kind::Paper, 2},       Weight{Kind::Cathode, 10},
        };
        int total = 0;
        for (const Weight& w : weights) {
            total += w.weight;
        }
        int r = uniform(0, total - 1);
        for (const Weight& w : weights) {
            if (r < w.weight) {
                return w.kind;
            }
            r -= w.weight;
        }
        return Kind::Idle;
    }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int uniform(int lo, std::size_t hi) { return uniform(lo, static_cast<int>(hi)); }

    std::mt19937_64 rng_;
};

// ----- What the user should see -----

struct Failure {
    std::size_t index = 0; // the event after which a check failed
    QString invariant;     // which check, so that shrinking keeps to the same fault
    QString detail;
};

// What a run went through, to see that the events reach what they are meant to.
struct Coverage {
    std::array<int, 3> keyMoves{};  // key presses that moved each slider
    std::array<int, 3> dragMoves{}; // drags and settings to any position that moved it
    int emissionTicks = 0;
    int ticksWhilePaused = 0; // emission ticks while motion stood still
    int sweptAtAnode = 0;
    int sweptAtCathode = 0; // turned back by the voltage
    int dialogs = 0;
    std::size_t longestList = 0;
    int recorded = 0;    // readings recorded
    int removed = 0;     // readings removed one by one
    int cleared = 0;     // tables cleared after a yes
    int keptOnNo = 0;    // tables kept after a no
    int labReopened = 0; // "Pomiary" shown again after its window was closed
    int undone = 0;      // changes undone
    int redone = 0;      // and redone
    int fitTicks = 0;    // readings taken out of the fit or back
    int helpPages = 0;   // help pages opened and closed
    int wrongCodes = 0;  // wrong codes kept in their dialog
    int reports = 0;     // reports previewed
    int codeSheets = 0;  // keys of class codes previewed
    std::size_t mostReadings = 0;
    int cathodes = 0;        // cathodes changed
    int cathodeStopped = 0;  // changes that stopped the emission under the light
    int cathodeStarted = 0;  // changes that started it
    int cathodeKeptOnNo = 0; // changes refused, the series kept
};

// One window driven by events, with every check after every event.
class Monkey {
public:
    Monkey(std::uint64_t seed, bool plantedFault) : w_(seed, Ticks::Held), planted_(plantedFault) {
        // The value labels of intensity, voltage, wavelength and frequency.
        const std::array names{"StaticText1", "StaticText5", "StaticText6", "StaticText13"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            labels_.at(i) = w_.child<QLabel>(names.at(i));
        }
        // After the window has handled each move: which labels it rewrote, and whether a timer
        // went off on the way (a drag across the threshold), which lets it start afresh.
        for (const int slider : {Window::intensity, Window::voltage, Window::wavelength}) {
            QObject::connect(w_.slider(slider), &QSlider::valueChanged, &w_.form, [this, slider] {
                moved_.at(static_cast<std::size_t>(slider)) = true;
                // The light changed: what "Pauza" held comes out again.
                held_ = held_ && slider == Window::voltage;
                noteStops();
            });
        }
    }

    const Window& window() const { return w_; }
    const Coverage& coverage() const { return coverage_; }

    // Applies the event and checks everything; the failed check, if any.
    std::optional<Failure> apply(const Event& e) {
        QSlider* s = w_.slider(e.slider);
        const int valueBefore = s->value();
        const int motionLeft = w_.motionTimer()->remainingTime();
        const int emissionLeft = w_.emissionTimer()->remainingTime();
        motionStopped_ = emissionStopped_ = false;
        motionWas_ = w_.motion();
        emissionWas_ = w_.emission();
        switch (e.kind) {
        case Kind::Key:
            QTest::keyClick(s, static_cast<Qt::Key>(e.key));
            break;
        case Kind::SetValue:
            s->setValue(e.path.front());
            break;
        case Kind::Drag:
            s->setSliderDown(true);
            for (const int p : e.path) {
                s->setSliderPosition(p);
            }
            s->setSliderDown(false);
            break;
        case Kind::Pause:
            w_.trigger("Pauza1");
            held_ = true;
            noteStops();
            break;
        case Kind::Resume:
            w_.trigger("Kontynuacja1");
            held_ = false;
            if (planted_) { // a wiring fault: "Kontynuacja" leaves emission off
                w_.emissionTimer()->stop();
            }
            noteStops();
            break;
        case Kind::Motion:
            // During a replay of a shortened list the timer may be off here: no tick then.
            if (w_.motionTimer()->isActive()) {
                w_.form.advanceElectrons();
                if (auto f = checkMotion()) {
                    return f;
                }
            }
            break;
        case Kind::Emission:
            if (w_.emissionTimer()->isActive()) {
                ++coverage_.emissionTicks;
                coverage_.ticksWhilePaused += w_.motionTimer()->isActive() ? 0 : 1;
                w_.form.emitElectron();
                if (auto f = checkEmission()) {
                    return f;
                }
            }
            break;
        case Kind::Description:
        case Kind::About: {
            const QString title =
                e.kind == Kind::Description
                    ? QCoreApplication::translate("DescriptionDialog", "Opis programu")
                    : QCoreApplication::translate("AboutDialog", "O programie");
            QString shown;
            const QObject scope;
            test::closeNextModal(&shown, &scope);
            w_.trigger(e.kind == Kind::Description ? "Opisprogramu1" : "Oprogramie1");
            (void)QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 5000);
            ++coverage_.dialogs;
            if (shown != title) {
                return fail(
                    "dialog",
                    QStringLiteral("expected \"%1\" to open, saw \"%2\"").arg(title, shown));
            }
            break;
        }
        case Kind::Idle:
            QCoreApplication::processEvents();
            break;
        case Kind::Record:
        case Kind::Remove:
        case Kind::Clear:
        case Kind::LabWindow:
        case Kind::Undo:
        case Kind::Redo:
        case Kind::FitTick:
        case Kind::Help:
        case Kind::WrongCode:
        case Kind::Paper:
            if (auto f = applyLab(e)) {
                return f;
            }
            break;
        case Kind::Cathode:
            if (auto f = applyCathode(e)) {
                return f;
            }
            break;
        }
        if (s->value() != valueBefore) {
            ++(e.kind == Kind::Key ? coverage_.keyMoves : coverage_.dragMoves).at(e.slider);
        }
        if (e.kind != Kind::Motion && e.kind != Kind::Emission) {
            if (auto f = checkUnchanged()) {
                return f;
            }
        }
        // Where the event loop runs, it reschedules an overdue timer, as it would fire it. A
        // timer that went off during the event (a drag across the threshold) starts afresh, and
        // an emission tick sets its timer's next interval.
        const bool loopRan = e.kind == Kind::Idle || e.kind == Kind::Description ||
                             e.kind == Kind::About || e.kind == Kind::Clear ||
                             e.kind == Kind::Help || e.kind == Kind::WrongCode ||
                             e.kind == Kind::Paper || (e.kind == Kind::Cathode && asked_);
        if (!loopRan) {
            const bool emissionFresh = e.kind == Kind::Emission || emissionStopped_;
            if (auto f = checkCountdowns(motionStopped_ ? -1 : motionLeft,
                                         emissionFresh ? -1 : emissionLeft)) {
                return f;
            }
        }
        if (auto f = checkControls()) {
            return f;
        }
        if (auto f = checkElectrons()) {
            return f;
        }
        const auto now = w_.electrons();
        before_.assign(now.begin(), now.end());
        coverage_.longestList = std::max(coverage_.longestList, now.size());
        return std::nullopt;
    }

    // One line on the state the last event left.
    QString state() const {
        return QStringLiteral("pI %1, pU %2, λ %3; Timer1 %4, Timer2 %5; %6 electrons")
            .arg(w_.pI())
            .arg(w_.pU())
            .arg(w_.lambda())
            .arg(w_.motionTimer()->isActive() ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(w_.emissionTimer()->isActive() ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(w_.electrons().size());
    }

private:
    static std::optional<Failure> fail(const char* invariant, const QString& detail) {
        return Failure{0, QString::fromLatin1(invariant), detail};
    }

    // The lab's events. What the table should hold is kept here from the events alone: a reading
    // is the three settings of its moment.
    std::optional<Failure> applyLab(const Event& e) {
        LabWindow* lab = w_.form.labWindow();
        switch (e.kind) {
        case Kind::Record:
            w_.trigger("DopiszPomiar1");
            changing();
            readings_.push_back({w_.lambda(), w_.pU(), w_.pI()});
            ++coverage_.recorded;
            coverage_.mostReadings = std::max(coverage_.mostReadings, readings_.size());
            break;
        case Kind::Remove: {
            if (lab == nullptr) {
                return std::nullopt;
            }
            const int row = e.path.front();
            auto* table = lab->findChild<QTableView*>(QStringLiteral("tabela1"));
            table->clearSelection();
            table->selectRow(row);
            auto* remove = lab->findChild<QPushButton*>(QStringLiteral("Usun1"));
            const bool exists = row < static_cast<int>(readings_.size());
            if (remove->isEnabled() != exists) {
                return fail("lab remove",
                            QStringLiteral("\"Usuń pomiar\" is %1 with row %2 of %3")
                                .arg(QLatin1String(remove->isEnabled() ? "enabled" : "disabled"))
                                .arg(row)
                                .arg(readings_.size()));
            }
            if (exists) {
                remove->click();
                changing();
                readings_.erase(readings_.begin() + row);
                ++coverage_.removed;
            }
            break;
        }
        case Kind::Clear: {
            if (lab == nullptr) {
                return std::nullopt;
            }
            auto* clear = lab->findChild<QPushButton*>(QStringLiteral("Wyczysc1"));
            if (clear->isEnabled() == readings_.empty()) {
                return fail("lab clear",
                            QStringLiteral("\"Wyczyść\" is %1 with %2 readings")
                                .arg(QLatin1String(clear->isEnabled() ? "enabled" : "disabled"))
                                .arg(readings_.size()));
            }
            if (!clear->isEnabled()) {
                return std::nullopt;
            }
            const bool yes = e.key == 1;
            bool asked = false;
            test::ModalAnswers answers(&w_.form);
            answers.add([yes, &asked](QWidget* modal) {
                asked = true;
                auto* box = qobject_cast<QMessageBox*>(modal);
                (box != nullptr ? box->button(yes ? QMessageBox::Yes : QMessageBox::No) : nullptr)
                    ->click();
            });
            clear->click();
            (void)QTest::qWaitFor([&answers] { return answers.settled(); }, 5000);
            if (!asked) {
                return fail("lab clear", QStringLiteral("\"Wyczyść\" cleared without asking"));
            }
            if (yes) {
                changing();
                readings_.clear();
                ++coverage_.cleared;
            } else {
                ++coverage_.keptOnNo;
            }
            break;
        }
        case Kind::Undo:
        case Kind::Redo: {
            // The window comes with the first reading: before it there is nothing to undo.
            if (lab == nullptr) {
                return std::nullopt;
            }
            const bool undo = e.kind == Kind::Undo;
            auto* action = lab->findChild<QAction*>(undo ? QStringLiteral("Cofnij1")
                                                         : QStringLiteral("Ponow1"));
            auto& from = undo ? done_ : undone_;
            auto& to = undo ? undone_ : done_;
            if (action == nullptr || action->isEnabled() == from.empty()) {
                return fail(
                    "lab history",
                    QStringLiteral("\"%1\" is missing or %2 with %3 steps")
                        .arg(describe(e))
                        .arg(QLatin1String(action != nullptr && action->isEnabled() ? "enabled"
                                                                                    : "disabled"))
                        .arg(from.size()));
            }
            if (!from.empty()) {
                action->trigger();
                to.push_back({readings_, cathode_});
                readings_ = from.back().readings;
                cathode_ = from.back().cathode;
                from.pop_back();
                ++(undo ? coverage_.undone : coverage_.redone);
            }
            break;
        }
        case Kind::FitTick: {
            if (lab == nullptr) {
                return std::nullopt;
            }
            const int row = e.path.front();
            if (row >= static_cast<int>(readings_.size())) {
                return std::nullopt;
            }
            QAbstractItemModel* model =
                lab->findChild<QTableView*>(QStringLiteral("tabela1"))->model();
            const QModelIndex tick = model->index(row, model->columnCount() - 1);
            const bool in = model->data(tick, Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(tick, in ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            changing();
            readings_.at(static_cast<std::size_t>(row)).inFit = !in;
            ++coverage_.fitTicks;
            break;
        }
        case Kind::Help: {
            if (lab == nullptr) {
                return std::nullopt;
            }
            lab->showHelp();
            auto* page = lab->findChild<QDialog*>(QStringLiteral("pomocpomiary"));
            if (page == nullptr || !page->isVisible()) {
                return fail("lab help", QStringLiteral("F1's page did not open"));
            }
            page->close();
            QCoreApplication::processEvents(); // deleted on close
            ++coverage_.helpPages;
            break;
        }
        case Kind::WrongCode: {
            if (lab == nullptr || !lab->isVisible()) {
                return std::nullopt;
            }
            auto* choice = lab->findChild<QComboBox*>(QStringLiteral("katoda1"));
            const Cathode before = w_.form.labBook().lab().cathode();
            QString kept;
            test::ModalAnswers answers(&w_.form);
            answers.add([](QWidget* modal) {
                auto* field = modal->findChild<QLineEdit*>();
                if (field != nullptr) {
                    QTest::keyClicks(field, QStringLiteral("K7QY"));
                    QTimer::singleShot(0, field,
                                       [field] { QTest::keyClick(field, Qt::Key_Return); });
                }
            });
            answers.add([](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    box->button(QMessageBox::Ok)->click();
                }
            });
            answers.add([&kept](QWidget* modal) {
                if (auto* field = modal->findChild<QLineEdit*>()) {
                    kept = field->selectedText();
                }
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                }
            });
            const int ask = choice->count() - 1; // "Nieznana…", the last entry
            choice->setCurrentIndex(ask);
            emit choice->activated(ask);
            if (!QTest::qWaitFor([&answers] { return answers.settled(); }, 5000) ||
                kept != QLatin1String("K7QY") || !(w_.form.labBook().lab().cathode() == before)) {
                return fail("lab code", QStringLiteral("a wrong code: dialog answered %1, kept "
                                                       "\"%2\" selected")
                                            .arg(answers.titles().size())
                                            .arg(kept));
            }
            ++coverage_.wrongCodes;
            break;
        }
        case Kind::Paper:
            if (lab == nullptr) {
                return std::nullopt;
            }
            if (auto f = previewPaper(*lab, e)) {
                return f;
            }
            break;
        case Kind::LabWindow:
            if (lab != nullptr && lab->isVisible()) {
                lab->close();
            } else {
                coverage_.labReopened += lab != nullptr ? 1 : 0;
                w_.trigger("Pomiary1");
            }
            break;
        default:
            break;
        }
        return checkLab();
    }

    // A cathode chosen in the lab's window, opened for it where it is not: with readings in the
    // table the lab asks first, and only a yes starts the new series; the same cathode changes
    // nothing. Right after it the timers and the electrons follow the new cathode (the checks
    // after every event); the electrons already out stay.
    std::optional<Failure> applyCathode(const Event& e) {
        if (w_.form.labWindow() == nullptr || !w_.form.labWindow()->isVisible()) {
            w_.trigger("Pomiary1");
        }
        const auto wanted = static_cast<std::size_t>(e.path.front());
        const bool yes = e.key == 1;
        const bool change = wanted != cathode_;
        const bool question = change && !readings_.empty();
        asked_ = false;
        test::ModalAnswers answers(&w_.form);
        answers.add([this, yes](QWidget* modal) {
            asked_ = true;
            auto* box = qobject_cast<QMessageBox*>(modal);
            (box != nullptr ? box->button(yes ? QMessageBox::Yes : QMessageBox::No) : nullptr)
                ->click();
        });
        auto* choice = w_.form.labWindow()->findChild<QComboBox*>(QStringLiteral("katoda1"));
        const int index = choice->findData(static_cast<int>(cathodes.at(wanted).metal));
        if (index < 0) {
            return fail("cathode", QStringLiteral("no entry for cathode %1").arg(wanted));
        }
        const bool emitted = w_.emission();
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        // The question, where one is asked, answered and closed.
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
        if (asked_ != question) {
            return fail("cathode", QStringLiteral("%1 asked, with %2 readings")
                                       .arg(QLatin1String(asked_ ? "" : "not"))
                                       .arg(readings_.size()));
        }
        if (change && (!question || yes)) {
            changing();
            cathode_ = wanted;
            readings_.clear();
            ++coverage_.cathodes;
            coverage_.cathodeStopped += emitted && !w_.emission() ? 1 : 0;
            coverage_.cathodeStarted += !emitted && w_.emission() ? 1 : 0;
        } else if (question) {
            ++coverage_.cathodeKeptOnNo;
        }
        if (w_.form.labBook().lab().cathode().metal != cathodes.at(cathode_).metal) {
            return fail("cathode",
                        QStringLiteral("the series is on another cathode than %1").arg(cathode_));
        }
        noteStops();
        return checkLab();
    }

    // A change of the readings: the present ones become a step to undo, and nothing is left to
    // redo.
    void changing() {
        done_.push_back({readings_, cathode_});
        undone_.clear();
    }

    // A document of the lab's paper dialog previewed and the dialogs closed again: the report
    // of the table as it stands, or the key of a class's codes. The preview draws every page.
    std::optional<Failure> previewPaper(LabWindow& lab, const Event& e) {
        const bool report = e.key == 0;
        const int students = e.path.front();
        QStringList titles;
        {
            test::ModalAnswers answers(&w_.form);
            if (!report) {
                answers.add([students](QWidget* modal) {
                    auto* ask = qobject_cast<QInputDialog*>(modal);
                    if (ask != nullptr) {
                        ask->setIntValue(students);
                    }
                    QTimer::singleShot(0, modal, [ask, modal] {
                        if (ask != nullptr) {
                            ask->accept();
                        } else {
                            modal->close();
                        }
                    });
                });
            }
            const QString preview =
                report ? QStringLiteral("Podglad1") : QStringLiteral("Podglad2");
            // The preview opens on the click and is closed by the next answer; the dialog
            // closes after it, or at once where no preview opened.
            answers.add([preview](QWidget* modal) {
                auto* button = modal->findChild<QPushButton*>(preview);
                test::ModalAnswers::later(modal, [button, modal] {
                    if (button != nullptr) {
                        button->click();
                        (void)test::ModalAnswers::closedOver(modal);
                    }
                    modal->close();
                });
            });
            answers.add([](QWidget* modal) { QTimer::singleShot(0, modal, &QWidget::close); });
            lab.findChild<QPushButton*>(report ? QStringLiteral("Raport1")
                                               : QStringLiteral("Kody1"))
                ->click();
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                  10000);
            titles = answers.titles();
        }
        const QString expected =
            report ? QCoreApplication::translate("LabWindow", "Sprawozdanie z pomiarów")
                   : QCoreApplication::translate("LabWindow", "Klucz kodów katod");
        if (!titles.contains(expected)) {
            return fail("paper", QStringLiteral("no preview \"%1\" opened, saw %2")
                                     .arg(expected, titles.join(QStringLiteral(", "))));
        }
        ++(report ? coverage_.reports : coverage_.codeSheets);
        return std::nullopt;
    }

    // The lab holds exactly the readings recorded and not removed, in order, and its table
    // shows each one's wavelength and voltage in the row of the same place.
    std::optional<Failure> checkLab() const {
        if (w_.form.labBook().lab().readings() != readings_) {
            return fail("lab readings", QStringLiteral("the lab holds %1 readings, expected %2")
                                            .arg(w_.form.labBook().lab().readings().size())
                                            .arg(readings_.size()));
        }
        const LabWindow* lab = w_.form.labWindow();
        if (lab == nullptr) {
            return std::nullopt;
        }
        const QAbstractItemModel* model =
            lab->findChild<QTableView*>(QStringLiteral("tabela1"))->model();
        if (model->rowCount() != static_cast<int>(readings_.size())) {
            return fail("lab table", QStringLiteral("the table has %1 rows, expected %2")
                                         .arg(model->rowCount())
                                         .arg(readings_.size()));
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            const Reading& r = readings_.at(static_cast<std::size_t>(row));
            const QString lambda = model->index(row, 0).data().toString();
            const QString volts = model->index(row, 2).data().toString();
            const QString expected = QString::number(r.voltageStep / 20.0, 'f', 2)
                                         .replace(QLatin1Char('.'), QLocale().decimalPoint());
            if (lambda != QString::number(r.wavelength) || volts != expected) {
                return fail("lab table", QStringLiteral("row %1 shows %2 nm, %3 V; expected %4 nm, "
                                                        "%5 V")
                                             .arg(row)
                                             .arg(lambda, volts)
                                             .arg(r.wavelength)
                                             .arg(expected));
            }
        }
        return std::nullopt;
    }

    // Whether a timer that ran before the event went off during it.
    void noteStops() {
        motionStopped_ = motionStopped_ || (motionWas_ && !w_.motion());
        emissionStopped_ = emissionStopped_ || (emissionWas_ && !w_.emission());
        motionWas_ = w_.motion();
        emissionWas_ = w_.emission();
    }

    // The labels follow their sliders, the timers follow the rules, the stopping value follows
    // the wavelength.
    std::optional<Failure> checkControls() const {
        const int lambda = w_.lambda();
        // Two decimals with the user's decimal separator and nothing else of the locale.
        const auto fixed2 = [](double value) {
            return QString::number(value, 'f', 2)
                .replace(QLatin1Char('.'), QLocale().decimalPoint());
        };
        // Until its slider first moves, a label keeps its design-time caption, written with a
        // point whatever the locale. The captions are in the language the test runs in.
        const auto caption = [](const char* source) {
            return QCoreApplication::translate("MainWindow", source);
        };
        const bool wavelengthMoved = moved_.at(Window::wavelength);
        const std::array<QString, 4> texts{
            caption("%1 %").arg(10 * w_.pI()),
            caption("%1 V").arg(moved_.at(Window::voltage) ? fixed2(w_.pU() / 20.0)
                                                           : QStringLiteral("0.00")),
            caption("= %1 nm").arg(lambda),
            caption("= %1 10^14 Hz")
                .arg(wavelengthMoved ? fixed2(3000.0 / lambda) : QStringLiteral("6.67")),
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QLabel* label = labels_.at(i);
            if (label->text() != texts.at(i)) {
                return fail("labels", QStringLiteral("%1 reads \"%2\", expected \"%3\"")
                                          .arg(label->objectName(), label->text(), texts.at(i)));
            }
        }
        // The experiment holds what the sliders show, and the timers follow its rules.
        const Experiment& x = w_.form.experiment();
        if (x.intensityStep() != w_.pI() || x.voltageStep() != w_.pU() ||
            x.wavelength() != lambda) {
            return fail("settings", QStringLiteral("the experiment has pI %1, pU %2, λ %3")
                                        .arg(x.intensityStep())
                                        .arg(x.voltageStep())
                                        .arg(x.wavelength()));
        }
        // Electrons come out where the light is on and its photons' energy exceeds the
        // cathode's work function, unless "Pauza" holds them back; elsewhere none.
        const double w = cathodes.at(cathode_).workFunction;
        const bool emits = w_.pI() > 0 && photonEnergy(lambda) > w && !held_;
        if (w_.motion() != x.motionRuns() || w_.emission() != emits) {
            return fail("timers", QStringLiteral("Timer1 %1, Timer2 %2; expected %3, %4 (%5 nm, "
                                                 "W = %6 eV)")
                                      .arg(w_.motion())
                                      .arg(w_.emission())
                                      .arg(x.motionRuns())
                                      .arg(emits)
                                      .arg(lambda)
                                      .arg(w));
        }
        const double expected = -(photonEnergy(lambda) - w);
        if (x.stoppingVoltage() != expected) {
            return fail("stopping voltage", QStringLiteral("%1 V at %2 nm, expected %3")
                                                .arg(x.stoppingVoltage(), 0, 'g', 17)
                                                .arg(lambda)
                                                .arg(expected, 0, 'g', 17));
        }
        return std::nullopt;
    }

    // Every electron is a finite point of the strip that came out of the cathode, live or
    // frozen, and the model's count of frozen ones, which lets a sweep with nothing to do
    // return at once, is right.
    std::optional<Failure> checkElectrons() const {
        std::size_t frozenCount = 0;
        for (const Electron& c : w_.electrons()) {
            const bool finite = std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.vx) &&
                                std::isfinite(c.t);
            if (!finite || c.y < 3 || c.y > 26 || c.y != std::floor(c.y) || c.vx <= 0 ||
                c.vx > 100 || c.t < 0) {
                return fail("electron", QStringLiteral("impossible electron ") + show(c));
            }
            frozenCount += frozen(c) ? 1 : 0;
        }
        if (frozenCount != w_.form.photoelectrons().frozenCount()) {
            return fail("frozen count", QStringLiteral("%1 frozen, the model counts %2")
                                            .arg(frozenCount)
                                            .arg(w_.form.photoelectrons().frozenCount()));
        }
        return std::nullopt;
    }

    std::optional<Failure> checkUnchanged() const {
        const auto now = w_.electrons();
        if (!std::equal(now.begin(), now.end(), before_.begin(), before_.end(), same)) {
            return fail("list untouched", QStringLiteral("the list changed: %1 electrons, was %2")
                                              .arg(now.size())
                                              .arg(before_.size()));
        }
        return std::nullopt;
    }

    // Switching on a timer that runs already leaves its countdown alone, or dragging a slider
    // would keep putting off the next emission: a timer that ran before the event and runs
    // after it has no more time left than before. -1 skips a timer.
    std::optional<Failure> checkCountdowns(int motionLeft, int emissionLeft) const {
        const std::array<std::tuple<const char*, const QTimer*, int>, 2> timers{{
            {"Timer1", w_.motionTimer(), motionLeft},
            {"Timer2", w_.emissionTimer(), emissionLeft},
        }};
        for (const auto& [name, timer, before] : timers) {
            const int after = timer->remainingTime();
            if (before >= 0 && after > before) {
                return fail("countdown", QStringLiteral("%1 restarted: %2 ms left, %3 before")
                                             .arg(QString::fromLatin1(name))
                                             .arg(after)
                                             .arg(before));
            }
        }
        return std::nullopt;
    }

    // A motion step moves each live electron one step along x = a t^2 / 2 + vx t and leaves the
    // frozen ones alone.
    std::optional<Failure> checkMotion() const {
        const auto now = w_.electrons();
        if (now.size() != before_.size()) {
            return fail("motion", QStringLiteral("the list went from %1 to %2 electrons")
                                      .arg(before_.size())
                                      .arg(now.size()));
        }
        const double a = 1.65 * w_.pU();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Electron& was = before_[i];
            const Electron& is = now[i];
            bool ok = false;
            if (frozen(was)) {
                ok = same(was, is);
            } else {
                const double t = was.t + stepSeconds;
                const double x = 0.5 * a * t * t + was.vx * t;
                ok = is.t == t && is.y == was.y && is.vx == was.vx &&
                     std::abs(is.x - x) <= 1e-9 * (1.0 + std::abs(x));
            }
            if (!ok) {
                return fail("motion", QStringLiteral("electron %1 went from %2 to %3 at pU %4")
                                          .arg(i)
                                          .arg(show(was), show(is))
                                          .arg(w_.pU()));
            }
        }
        return std::nullopt;
    }

    // An emission tick removes exactly the frozen electrons, keeps the others in order, adds
    // one at the cathode with a speed from the photon energy, and sets the next interval; none
    // comes at or beyond the threshold wavelength.
    std::optional<Failure> checkEmission() {
        const int lambda = w_.lambda();
        const int pI = w_.pI();
        const double w = cathodes.at(cathode_).workFunction;
        if (photonEnergy(lambda) <= w || pI == 0) {
            return fail("threshold", QStringLiteral("an electron was emitted at %1 nm, pI %2, "
                                                    "W = %3 eV")
                                         .arg(lambda)
                                         .arg(pI)
                                         .arg(w));
        }
        std::vector<Electron> survivors;
        std::copy_if(before_.begin(), before_.end(), std::back_inserter(survivors),
                     [](const Electron& c) { return !frozen(c); });
        for (const Electron& c : before_) {
            coverage_.sweptAtAnode += c.x > tubeRight ? 1 : 0;
            coverage_.sweptAtCathode += c.x < tubeLeft ? 1 : 0;
        }
        const auto now = w_.electrons();
        if (now.size() != survivors.size() + 1 ||
            !std::equal(survivors.begin(), survivors.end(), now.begin(), same)) {
            return fail("sweep", QStringLiteral("%1 electrons of which %2 frozen became %3")
                                     .arg(before_.size())
                                     .arg(before_.size() - survivors.size())
                                     .arg(now.size()));
        }
        const Electron& born = now.back();
        const double b = std::sqrt(photonEnergy(lambda) - w);
        const double spread = std::nearbyint(70.0 * b); // vx is 10 b plus 0 .. spread - 1
        const double extra = born.vx - 10.0 * b;
        const bool speedOk = std::abs(extra - std::nearbyint(extra)) < 1e-9 && extra > -1e-9 &&
                             extra < std::max(spread, 1.0) - 0.5;
        if (born.x != 0.0 || born.t != 0.0 || !speedOk) {
            return fail(
                "new electron",
                QStringLiteral("%1 at %2 nm, W = %3 eV").arg(show(born)).arg(lambda).arg(w));
        }
        const int interval = w_.emissionTimer()->interval();
        const int bound = static_cast<int>(std::nearbyint(4000.0 / (2 * pI - 1)));
        if (interval < 1 || interval > bound) {
            return fail("interval",
                        QStringLiteral("next tick in %1 ms at pI %2").arg(interval).arg(pI));
        }
        return std::nullopt;
    }

    Window w_;
    std::array<const QLabel*, 4> labels_{};
    std::array<bool, 3> moved_{}; // whether each slider's handler has rewritten its labels
    bool planted_ = false;
    std::size_t cathode_ = 0; // of the list above: the series' cathode
    bool held_ = false;       // emission held back by "Pauza"
    bool asked_ = false;      // the last cathode's choice asked a question
    bool motionWas_ = false;
    bool emissionWas_ = false;
    bool motionStopped_ = false;
    bool emissionStopped_ = false;
    std::vector<Electron> before_;
    std::vector<Reading> readings_; // what the lab should hold
    // The readings and the cathode before each change still to undo, and before each one
    // undone, to redo.
    struct Snapshot {
        std::vector<Reading> readings;
        std::size_t cathode;
    };
    std::vector<Snapshot> done_;
    std::vector<Snapshot> undone_;
    Coverage coverage_;
};

// Replays events on a fresh window; the first failure, if any. With `trace`, one line per event
// on the state it left.
inline std::optional<Failure> replay(std::uint64_t seed, bool plantedFault,
                                     const std::vector<Event>& events,
                                     QStringList* trace = nullptr) {
    Monkey monkey(seed, plantedFault);
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto failure = monkey.apply(events[i]);
        if (trace != nullptr) {
            *trace << QStringLiteral("%1. %2  ->  %3")
                          .arg(i + 1, 4)
                          .arg(describe(events[i]), monkey.state());
        }
        if (failure) {
            failure->index = i;
            return failure;
        }
    }
    return std::nullopt;
}

// Delta debugging: drops chunks of events, halves first and single events last, as long as the
// rest still fails the same check, and cuts whatever follows the failure. Stops refining when
// the deadline passes and returns the shortest list found so far.
template <typename Item>
std::vector<Item>
shrink(std::vector<Item> items,
       const std::function<std::optional<std::size_t>(const std::vector<Item>&)>& failsAt,
       const QDeadlineTimer& deadline) {
    std::size_t parts = 2;
    while (items.size() >= 2 && !deadline.hasExpired()) {
        const std::size_t chunk = (items.size() + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < items.size() && !deadline.hasExpired();
             start += chunk) {
            std::vector<Item> rest(items.begin(), items.begin() + static_cast<long>(start));
            rest.insert(rest.end(),
                        items.begin() + static_cast<long>(std::min(start + chunk, items.size())),
                        items.end());
            if (const auto at = failsAt(rest)) {
                rest.resize(*at + 1);
                items = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (parts >= items.size()) {
                break;
            }
            parts = std::min(parts * 2, items.size());
        }
    }
    return items;
}

struct MonkeyRun {
    std::vector<Event> events;
    std::optional<Failure> failure;
    Coverage coverage;
};

inline MonkeyRun runMonkey(std::uint64_t seed, int count, bool plantedFault) {
    Monkey monkey(seed, plantedFault);
    EventSource source(seed);
    MonkeyRun run;
    run.events.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        run.events.push_back(source.next(monkey.window()));
        if (auto failure = monkey.apply(run.events.back())) {
            failure->index = run.events.size() - 1;
            run.failure = failure;
            break;
        }
    }
    run.coverage = monkey.coverage();
    return run;
}

struct Reproduction {
    std::vector<Event> events;
    QString report;
};

// The shortest event list found within the time allowed that fails the same check, and a
// readable account of it.
inline Reproduction minimise(std::uint64_t seed, bool plantedFault, const MonkeyRun& run,
                             std::chrono::seconds budget) {
    const Failure& first = *run.failure;
    const std::function<std::optional<std::size_t>(const std::vector<Event>&)> failsAt =
        [&](const std::vector<Event>& events) -> std::optional<std::size_t> {
        const auto f = replay(seed, plantedFault, events);
        if (f && f->invariant == first.invariant) {
            return f->index;
        }
        return std::nullopt;
    };
    const std::vector<Event> prefix(run.events.begin(),
                                    run.events.begin() + static_cast<long>(first.index) + 1);
    Reproduction r;
    r.events = shrink(prefix, failsAt, QDeadlineTimer(budget));
    QStringList trace;
    const auto last = replay(seed, plantedFault, r.events, &trace);
    r.report = QStringLiteral("seed %1: \"%2\" failed after event %3 of the run (%4): %5\n")
                   .arg(seed)
                   .arg(first.invariant)
                   .arg(first.index + 1)
                   .arg(describe(run.events[first.index]), first.detail);
    r.report += last ? QStringLiteral("shortest list found, %1 events (window seed %2); "
                                      "it fails with: %3\n")
                           .arg(r.events.size())
                           .arg(seed)
                           .arg(last->detail)
                     : QStringLiteral("the failure does not replay; the events leading to it:\n");
    // A list that did not shrink can be the whole run: its start and its last events suffice.
    constexpr qsizetype head = 20;
    constexpr qsizetype tail = 200;
    if (trace.size() > head + tail) {
        const qsizetype left = trace.size() - head - tail;
        trace.remove(head, left);
        trace.insert(head, QStringLiteral("      ... %1 events ...").arg(left));
    }
    r.report += trace.join(QLatin1Char('\n'));
    return r;
}

} // namespace lunawa::monkey
