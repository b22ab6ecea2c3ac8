#pragma once

// Gives every widget of class `Widget` the accessible interface `Interface`, which assistive
// technology then sees in place of Qt's own. Called from the widget's constructor; the factory is
// installed once, the first time.

#include <QAccessible>

template <class Widget, class Interface> void useAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& /*className*/, QObject* object) -> QAccessibleInterface* {
                auto* widget = qobject_cast<Widget*>(object);
                return widget != nullptr ? new Interface(widget) : nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}
