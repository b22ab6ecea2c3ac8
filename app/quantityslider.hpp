#pragma once

// A slider that knows the quantity it sets. A screen reader hears that quantity with its unit in
// the user's locale ("-0,55 V"), not the slider's raw step, and hears it again when it changes.

#include <QSlider>

class QuantitySlider : public QSlider {
    Q_OBJECT

public:
    // The quantity at a slider position, in `unit` with `decimals` decimals; the unit is
    // translated in the context "Units" (QT_TRANSLATE_NOOP).
    struct Quantity {
        double (*at)(int position);
        int decimals;
        const char* unit;
    };

    QuantitySlider(const Quantity& quantity, QWidget* parent);

    [[nodiscard]] double quantity(int position) const { return quantity_.at(position); }
    // The present quantity as the user reads it: "100 %", "-0,55 V", "450 nm".
    [[nodiscard]] QString quantityText() const;

private:
    Quantity quantity_;
};
