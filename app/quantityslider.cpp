#include "app/quantityslider.hpp"

#include "language/numbers.hpp"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <cmath>

namespace {

// The slider as assistive technology sees it: its value is the quantity, from the quantity at
// the left end to that at the right end in steps of one position, and its description is the
// quantity's text, which Qt's AT-SPI bridge passes on where it has no value text.
class AccessibleQuantitySlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleQuantitySlider(QuantitySlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description) {
            return slider()->quantityText();
        }
        return QAccessibleWidget::text(t);
    }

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
    [[nodiscard]] QuantitySlider* slider() const { return static_cast<QuantitySlider*>(widget()); }
};

QAccessibleInterface* accessibleQuantitySlider(const QString& /*className*/, QObject* object) {
    auto* slider = qobject_cast<QuantitySlider*>(object);
    return slider != nullptr ? new AccessibleQuantitySlider(slider) : nullptr;
}

} // namespace

QuantitySlider::QuantitySlider(const Quantity& quantity, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), quantity_(quantity) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleQuantitySlider);
        return true;
    }();
    Q_UNUSED(installed);
    // QAbstractSlider announces the new value itself; the text that goes with it changes too.
    connect(this, &QSlider::valueChanged, this, [this] {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    });
}

QString QuantitySlider::quantityText() const {
    return lunawa::fixedNumber(quantity(value()), quantity_.decimals) + QLatin1Char(' ') +
           QCoreApplication::translate("Units", quantity_.unit);
}
