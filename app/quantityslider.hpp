#pragma once

// A slider that knows the quantity it sets. A screen reader gets that quantity, not the slider's
// raw step, as its value, and as its value text the quantity with its unit in the user's locale
// ("-0,55 V"); what the step is heard as ("minus 0,55 wolta, prąd 0,03"), given by the window
// that knows what the step did, is the value's spoken text on the desktop from Qt 6.8 on, and its
// description before that and in the browser.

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
        // Positions that Ctrl+Page Up and Ctrl+Page Down move by, for crossing the range in a
        // few keys.
        int largeStep;
    };

    QuantitySlider(const Quantity& quantity, QWidget* parent);

    [[nodiscard]] double quantity(int position) const { return quantity_.at(position); }
    // The present quantity as the user reads it: "100 %", "-0,55 V", "450 nm".
    [[nodiscard]] QString quantityText() const;

    // What a screen reader hears for the present step; the quantity's text until one is given.
    void setSpokenText(const QString& text);
    [[nodiscard]] QString spokenText() const;
    // Whether a screen reader hears the present step by itself, with the slider's new value: on
    // the desktop from Qt 6.8 on, while the slider has the focus. Otherwise the step is to be said.
    [[nodiscard]] bool stepHeardWithValue() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Quantity quantity_;
    QString spoken_;
};
