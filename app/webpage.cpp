#include "app/webpage.hpp"

#include "app/labwindow.hpp"
#include "app/quantityslider.hpp"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qaccessiblebridgeutils_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>
#include <utility>
#include <vector>

namespace lunawa {

void describePage(const QString& language) {
    emscripten::val document = emscripten::val::global("document");
    document["documentElement"].set("lang", language.toStdString());
    document.set("title",
                 QCoreApplication::translate(
                     "WebPage", "Lunawa – symulacja zjawiska fotoelektrycznego zewnętrznego")
                     .toStdString());
}

namespace {

// Qt 6.8 for WebAssembly gives a mouse event its place in the window from the page's pixels
// taken as the program's: where the page draws the windows smaller, a click lands off by the
// window's place times (1 - the factor), and most clicks miss what they aim at. The place on the
// screen is right; the event goes to its window again with its place there made from it.
class MouseMending : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType() ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
             type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)) {
            return false;
        }
        auto* window = static_cast<QWindow*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF local = window->mapFromGlobal(mouse->globalPosition());
        if ((local - mouse->position()).manhattanLength() < 0.5) {
            return false;
        }
        QMouseEvent mended(type, local, local, mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        mended.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(window, &mended);
        event->setAccepted(mended.isAccepted());
        return true;
    }
};

// The windows fitted to the page again when its size has changed (the browser's window resized,
// a phone turned): drawn at `relative` times the scale the program started at (QT_SCALE_FACTOR,
// which Qt reads only then), at their sizes in the program's own pixels; the main window centred
// on the page, the windows that belong to it (the hint, a dialog) moved with it, and "Pomiary"
// then placed by it as on the desktop.
void fitToPage(double relative) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !(relative > 0.0)) {
        return;
    }
    std::vector<std::pair<QPointer<QWidget>, QRect>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowHandle() != nullptr) {
            windows.emplace_back(widget, widget->geometry());
        }
    }
    const qreal ratio = screen->devicePixelRatio();
    QHighDpiScaling::setScreenFactor(screen, relative);
    if (!qFuzzyCompare(screen->devicePixelRatio(), ratio)) {
        // Qt takes the new factor to its windows, and their canvases to the new density, as
        // when a screen's resolution changes.
        const QDpi dpi = screen->handle()->logicalDpi();
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpi.first, dpi.second);
    }
    const QRect page = screen->availableGeometry();
    std::vector<std::pair<const QWidget*, QPoint>> shifts;
    for (const auto& [widget, place] : windows) {
        if (widget.isNull() || widget->parentWidget() != nullptr) {
            continue;
        }
        QRect frame = widget->frameGeometry();
        frame.moveCenter(page.center());
        frame.moveTop(std::max(frame.top(), page.top()));
        const QRect moved = place.translated(frame.topLeft() - widget->frameGeometry().topLeft());
        shifts.emplace_back(widget, moved.topLeft() - place.topLeft());
        widget->windowHandle()->setGeometry(moved);
    }
    std::vector<LabWindow*> labs;
    for (const auto& [widget, place] : windows) {
        if (widget.isNull() || widget->parentWidget() == nullptr) {
            continue;
        }
        if (auto* lab = qobject_cast<LabWindow*>(widget.data())) {
            labs.push_back(lab);
        }
        for (const auto& [owner, shift] : shifts) {
            if (owner == widget->parentWidget()->window()) {
                widget->windowHandle()->setGeometry(place.translated(shift));
            }
        }
    }
    for (LabWindow* lab : labs) {
        lab->placeBeside();
    }
}

// Each slider's range, by the id of the element Qt gives the browser for it: Qt gives that
// element only the slider's value, which the browser keeps inside its default range of 0 to 100
// (450 nm read as 100, a negative voltage as 0). The page sets the element's range from this.
emscripten::val sliderRanges() {
    emscripten::val ranges = emscripten::val::object();
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* slider = qobject_cast<QuantitySlider*>(widget);
        QAccessibleInterface* accessible =
            slider != nullptr ? QAccessible::queryAccessibleInterface(slider) : nullptr;
        QAccessibleValueInterface* value =
            accessible != nullptr ? accessible->valueInterface() : nullptr;
        if (value == nullptr) {
            continue;
        }
        emscripten::val range = emscripten::val::object();
        range.set("min", value->minimumValue().toDouble());
        range.set("max", value->maximumValue().toDouble());
        range.set("step", value->minimumStepSize().toDouble());
        ranges.set(QAccessibleBridgeUtils::accessibleId(accessible).toStdString(), range);
    }
    return ranges;
}

} // namespace

void mendMouseOnPage(QApplication& app) {
    app.installEventFilter(new MouseMending(&app));
}

void guardAccessibilityOnPage() {
    // Qt 6.8 for WebAssembly puts a control's element into its window's part of the page, which
    // it finds through the window's platform window. A window made but not yet shown (a dialog
    // whose texts are set before it opens) has none; Qt reads through the missing one and throws
    // a JavaScript error, which abandons whatever the program was doing (opening that dialog).
    // What such a control says before its window shows is read again when it shows, so the
    // event is passed over until then.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        const QAccessibleInterface* control = event->accessibleInterface();
        if (control != nullptr) {
            const QWindow* window = control->window();
            if (window == nullptr && control->parent() != nullptr) {
                window = control->parent()->window();
            }
            if (window != nullptr && window->handle() == nullptr) {
                return;
            }
        }
        if (QPlatformAccessibility* page =
                QGuiApplicationPrivate::platformIntegration()->accessibility()) {
            page->notifyAccessibilityUpdate(event);
        }
    });
}

} // namespace lunawa

EMSCRIPTEN_BINDINGS(lunawaPage) {
    emscripten::function("lunawaFitToPage", &lunawa::fitToPage);
    emscripten::function("lunawaSliderRanges", &lunawa::sliderRanges);
}
