#include "app/speaker.hpp"

#include "app/accessiblefactory.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleSpeaker : public QAccessibleWidget {
public:
    explicit AccessibleSpeaker(Speaker* speaker)
        : QAccessibleWidget(speaker, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Speaker*>(widget())->said();
        }
        return {};
    }
};

} // namespace

Speaker::Speaker(QWidget* parent) : QWidget(parent) {
    useAccessibleInterface<Speaker, AccessibleSpeaker>();
    setObjectName(QStringLiteral("speaker"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Hidden until it has something to say: a window that opens reads its notifications.
    hide();
}

void Speaker::say(const QString& sentence) {
    if (sentence.isEmpty()) {
        return;
    }
    said_ = sentence;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // The new name, then the notification shown again: a screen reader reads a notification
    // when it appears, by its name.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
