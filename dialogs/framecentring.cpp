#include "dialogs/framecentring.hpp"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace lunawa {

namespace {

// Watches the window and centres it again each time its frame has a new size: on showing, and
// when the window manager reparents it into its frame, which reaches the window as a move.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) {
        centre();
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            window_.frameGeometry().size() != centred_) {
            centre();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void centre() {
        QRect frame = window_.frameGeometry();
        centred_ = frame.size();
        frame.moveCenter(window_.screen()->availableGeometry().center());
        // A window's position is its frame's top-left corner.
        window_.move(frame.topLeft());
    }

    QWidget& window_;
    QSize centred_;
};

} // namespace

void centreFrameOnScreen(QWidget& window) {
    new FrameCentring(window);
}

} // namespace lunawa
