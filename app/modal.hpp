#pragma once

// Dialogs over the whole program without a nested event loop: shown, answered while the program
// goes on, and what follows the answer connected to their finished(). The windows behind stay
// unusable while one is open, as under exec(), and the browser's build needs no way to suspend
// the program inside a call.

#include <QDialog>
#include <QPointer>

// `dialog` shown over every window of the program and deleted once it closes.
// The focus stays where the dialog put it, on a question's default answer: the browser
// activates the window while it is being shown, before its buttons are, which would give the
// focus, and with it Enter, to the first button.
inline void showModal(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> focus = dialog->focusWidget();
    dialog->show();
    if (focus != nullptr && !focus->hasFocus()) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// True when `open` is still up (not yet closed: a dialog closing is hidden before it goes): brought
// to the front, so that a second request (a key, an assistive technology's action on the window
// behind) does not open a second one.
template <typename Dialog> bool raiseOpen(const QPointer<Dialog>& open) {
    if (open.isNull() || !open->isVisible()) {
        return false;
    }
    open->raise();
    open->activateWindow();
    return true;
}
