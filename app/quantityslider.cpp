#include "app/quantityslider.hpp"

#include "app/accessiblefactory.hpp"
#include "language/numbers.hpp"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cmath>

namespace {

// Whether a step's words go with the value, as its spoken text: the desktop's bridge reads Qt
// 6.8's "valuetext" attribute. The browser's page has no such attribute and gives a slider's
// description, as Qt before 6.8 did on the desktop.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WASM)
constexpr bool stepWithValue = true;
#else
constexpr bool stepWithValue = false;
#endif

// The slider as assistive technology sees it: its value is the quantity, from the quantity at
// the left end to that at the right end in steps of one position. How the step is heard goes
// with the value where Qt can say so (on the desktop from 6.8 on, as the value's text in the
// "valuetext" attribute, which a screen reader reads in place of the bare number at each step
// and on focus); before that, and in the browser, it is the description. Never both, or the
// step would be heard twice.
class AccessibleQuantitySlider : public QAccessibleWidget,
                                 public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                                 public QAccessibleAttributesInterface
#endif
{
public:
    explicit AccessibleQuantitySlider(QuantitySlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface) {
            return static_cast<QAccessibleAttributesInterface*>(this);
        }
#endif
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return slider()->quantityText();
        }
        if (t == QAccessible::Description) {
            return stepWithValue ? QString() : slider()->spokenText();
        }
        return QAccessibleWidget::text(t);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    [[nodiscard]] QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    [[nodiscard]] QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom) {
            return {};
        }
        return QVariant::fromValue(QHash<QString, QString>{
            { QStringLiteral("valuetext"),
              slider()->spokenText() }});
    }
#endif

    [[nodiscard]] QVariant currentValue() const override {
        return slider()->quantity(slider()->value());
    }
    void setCurrentValue(const QVariant& value) override {
        const double step = slider()->quantity(1) - slider()->quantity(0);
        const double position = (value.toDouble() - slider()->quantity(0)) / step;
        slider()->setValue(static_cast<int>(std::lround(position)));
    }
    [[nodiscard]] QVariant maximumValue() const override {
        return slider()->quantity(slider()->maximum());
    }
    [[nodiscard]] QVariant minimumValue() const override {
        return slider()->quantity(slider()->minimum());
    }
    [[nodiscard]] QVariant minimumStepSize() const override {
        return slider()->quantity(1) - slider()->quantity(0);
    }

private:
    [[nodiscard]] QuantitySlider* slider() const {
        return static_cast<QuantitySlider*>(widget());
    }
};

} // namespace

QuantitySlider::QuantitySlider(const Quantity& quantity, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), quantity_(quantity) {
    useAccessibleInterface<QuantitySlider, AccessibleQuantitySlider>();
}

void QuantitySlider::setSpokenText(const QString& text) {
    if (text == spoken_) {
        return;
    }
    spoken_ = text;
    if (!stepWithValue) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void QuantitySlider::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_PageUp;
    if (event->modifiers() == Qt::ControlModifier && (up || event->key() == Qt::Key_PageDown)) {
        // The way Page Up and Page Down go on their own, only further.
        const int sign = up != invertedControls() ? 1 : -1;
        setValue(value() + sign * quantity_.largeStep);
        event->accept();
        return;
    }
    QSlider::keyPressEvent(event);
}

QString QuantitySlider::spokenText() const {
    return spoken_.isEmpty() ? quantityText() : spoken_;
}

bool QuantitySlider::stepHeardWithValue() const {
    return stepWithValue && hasFocus();
}

QString QuantitySlider::quantityText() const {
    return lunawa::fixedNumber(quantity(value()), quantity_.decimals) + QLatin1Char(' ') +
           QCoreApplication::translate("Units", quantity_.unit);
}
