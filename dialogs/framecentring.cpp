#include "dialogs/framecentring.hpp"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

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
#ifdef Q_OS_WASM
        // The page draws the frame as the window is shown and tells of it with no move: its size
        // is looked at once the showing is done, before anything else moves the window.
        if (watched == &window_ && type == QEvent::Show) {
            QTimer::singleShot(0, this, [this] {
                if (window_.frameGeometry().size() != centred_) {
                    centre();
                }
            });
        }
#endif
        return QObject::eventFilter(watched, event);
    }

private:
    void centre() {
        QRect frame = window_.frameGeometry();
        centred_ = frame.size();
        const QRect screen = window_.screen()->availableGeometry();
        frame.moveCenter(screen.center());
        // A window's position is its frame's top-left corner. One larger than the screen keeps
        // its title bar on it, to be moved by.
        window_.move(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top()));
    }

    QWidget& window_;
    QSize centred_;
};

} // namespace

void centreFrameOnScreen(QWidget& window) {
    new FrameCentring(window);
}

} // namespace lunawa
