#include "app/spokenchoice.hpp"

#include "app/accessiblefactory.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A closed, read-only choice as assistive technology sees it: named by its caption, its value the
// chosen item as it is heard, its one child the list that opens. On Qt 6.8 and later a screen
// reader reads the value as well as the description, so the value alone says the item there.
class AccessibleSpokenChoice : public QAccessibleWidget {
public:
    explicit AccessibleSpokenChoice(SpokenChoice* choice)
        : QAccessibleWidget(choice, QAccessible::ComboBox) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return choice()->spokenText();
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (t == QAccessible::Description) {
            return {};
        }
#endif
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = choice()->view()->isVisible();
        return s;
    }

    [[nodiscard]] int childCount() const override {
        return 1;
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(choice()->view()) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == choice()->view() ? 0 : -1;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return {showMenuAction(), pressAction()};
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (choice()->view()->isVisible()) {
            choice()->hidePopup();
        } else {
            choice()->showPopup();
        }
    }

private:
    [[nodiscard]] SpokenChoice* choice() const {
        return static_cast<SpokenChoice*>(widget());
    }
};

} // namespace

SpokenChoice::SpokenChoice(QWidget* parent) : QComboBox(parent) {
    useAccessibleInterface<SpokenChoice, AccessibleSpokenChoice>();
}

QString SpokenChoice::spokenText() const {
    const QString spoken = currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? currentText() : spoken;
}
