#pragma once

// What the tests of the main window share: the window itself with its start-up hint closed, and
// a closer for the next modal dialog.

#include "app/mainwindow.hpp"
#include "app/panelview.hpp"
#include "model/electrons.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace lunawa::test {

inline constexpr std::array sliderNames{"suwaknatezenie", "suwaknapiecie", "suwaklambda"};

// A selection colour as a desktop theme might have it, which the plots draw their curves in.
inline constexpr QRgb highlight = qRgb(48, 140, 198);
inline void useHighlight() {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Highlight, QColor::fromRgb(highlight));
    QGuiApplication::setPalette(palette);
}

// Swallows the timer events of the window's two timers unless the window lets one through: with
// ticks held a test delivers them itself, so a run follows from its seed alone and never from the
// machine's speed.
class HeldTicks : public QObject {
public:
    using QObject::QObject;
    bool passing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return (event->type() == QEvent::Timer && !passing) || QObject::eventFilter(watched, event);
    }
};

enum class Ticks { Live, Held };

// The main window with a seeded random source and its start-up hint closed. Controls are looked
// up once: the monkey asks for them a few million times.
class Window {
public:
    explicit Window(std::uint64_t seed = 11, Ticks ticks = Ticks::Live)
        : Window(std::make_unique<SeededRandom>(seed), ticks) {}
    // `readingsFile` keeps the lab's readings, as the program keeps them in the user's folder.
    explicit Window(std::unique_ptr<RandomSource> random, Ticks ticks = Ticks::Live,
                    const QString& readingsFile = {})
        : form(std::move(random), nullptr, readingsFile) {
        if (QMessageBox* box = form.hint()) {
            box->close();
        }
        for (std::size_t i = 0; i < sliders_.size(); ++i) {
            sliders_.at(i) = child<QSlider>(sliderNames.at(i));
        }
        motion_ = child<QTimer>("Timer1");
        emission_ = child<QTimer>("Timer2");
        if (ticks == Ticks::Held) {
            motion_->installEventFilter(&held_);
            emission_->installEventFilter(&held_);
        }
    }

    template <typename T> T* child(const char* name) const {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    QSlider* slider(int which) const { return sliders_.at(static_cast<std::size_t>(which)); }
    QSlider* slider(const char* name) const { return child<QSlider>(name); }
    QTimer* motionTimer() const { return motion_; }
    QTimer* emissionTimer() const { return emission_; }
    QTimer* timer(const char* name) const { return child<QTimer>(name); }
    bool motion() const { return motion_->isActive(); }
    bool emission() const { return emission_->isActive(); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    const QImage& panel(const char* name) const { return child<PanelView>(name)->image(); }
    void trigger(const char* action) const { child<QAction>(action)->trigger(); }
    int pI() const { return slider(intensity)->value(); }
    int pU() const { return slider(voltage)->value(); }
    int lambda() const { return slider(wavelength)->value(); }
    std::span<const Electron> electrons() const { return form.photoelectrons().electrons(); }

    // One tick of a timer as its own timer event delivers it, through its connection to the
    // window's handler; nothing when the timer is off.
    void tick(QTimer* timer) {
        if (!timer->isActive()) {
            return;
        }
        held_.passing = true;
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        held_.passing = false;
    }

    // Runs one script step: I<n>, U<n>, L<n> move a slider; P pauses, K continues; M and E are
    // ticks of the motion and the emission timer.
    void step(const QString& s) {
        const int value = s.mid(1).toInt();
        switch (s.at(0).toLatin1()) {
        case 'I':
            slider(intensity)->setValue(value);
            break;
        case 'U':
            slider(voltage)->setValue(value);
            break;
        case 'L':
            slider(wavelength)->setValue(value);
            break;
        case 'P':
            trigger("Pauza1");
            break;
        case 'K':
            trigger("Kontynuacja1");
            break;
        case 'M':
            tick(motion_);
            break;
        case 'E':
            tick(emission_);
            break;
        default:
            qFatal("unknown step %s", qPrintable(s));
        }
    }
    // Steps separated by spaces; "M3" repeats a tick three times.
    void run(const QString& script) {
        for (const QString& s : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int times = (s.at(0) == QLatin1Char('M') || s.at(0) == QLatin1Char('E'))
                                  ? std::max(1, s.mid(1).toInt())
                                  : 1;
            for (int i = 0; i < times; ++i) {
                step(s);
            }
        }
    }

    static constexpr int intensity = 0;
    static constexpr int voltage = 1;
    static constexpr int wavelength = 2;

    MainWindow form;

private:
    std::array<QSlider*, 3> sliders_{};
    QTimer* motion_ = nullptr;
    QTimer* emission_ = nullptr;
    HeldTicks held_;
};

// Closes the next modal dialog once it is shown and reports its title. The closer goes with
// `scope` should no dialog open.
inline void closeNextModal(QString* title, const QObject* scope) {
    QTimer::singleShot(0, scope, [title] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            *title = modal->windowTitle();
            modal->close();
        }
    });
}

// Answers the modal windows that open, one after another, each by the next of the answers given,
// as a user would: a file dialog, then the message that the file could not be written. Each
// answer gets the window and must close it. Checks every 10 ms, also inside a modal window's own
// event loop.
class ModalAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalAnswers(QObject* scope) : QObject(scope) {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == last_ || answers_.empty() ||
                modal->property(heldProperty).toBool()) {
                return;
            }
            last_ = modal;
            titles_ << modal->windowTitle();
            const Answer answer = std::move(answers_.front());
            answers_.erase(answers_.begin());
            answer(modal);
        });
        poll_.start();
    }
    void add(Answer answer) { answers_.push_back(std::move(answer)); }
    // The titles of the windows answered, in order.
    [[nodiscard]] const QStringList& titles() const { return titles_; }
    [[nodiscard]] bool allGiven() const { return answers_.empty(); }
    // Every answer given and no modal window left open: what the last answer led to is done.
    // The dialogs do not hold up their caller, so a test waits for this (QTRY_VERIFY).
    [[nodiscard]] bool settled() const {
        return answers_.empty() && QApplication::activeModalWidget() == nullptr;
    }

    // Runs `work` on `modal` once the poll has returned, `modal` held from further answers
    // meanwhile: the dialogs that `work` opens (and waits for with closedOver()) are answered by
    // the next answers, and `modal` is not answered again when it comes back on top.
    static void later(QWidget* modal, std::function<void()> work) {
        modal->setProperty(heldProperty, true);
        QTimer::singleShot(0, modal, [modal, work = std::move(work)] {
            work();
            modal->setProperty(heldProperty, false);
        });
    }
    // Waits until `modal` is the modal window on top again: what a click on it opened has been
    // answered and closed. False when it has not within `timeout` ms.
    [[nodiscard]] static bool closedOver(QWidget* modal, int timeout = 10000) {
        return QTest::qWaitFor([modal] { return QApplication::activeModalWidget() == modal; },
                               timeout);
    }

private:
    static constexpr const char* heldProperty = "lunawaTestHeld";
    QTimer poll_;
    std::vector<Answer> answers_;
    QPointer<QWidget> last_;
    QStringList titles_;
};

} // namespace lunawa::test
