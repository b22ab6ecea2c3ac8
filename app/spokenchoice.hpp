#pragma once

// A choice whose items are heard in words. An item's Qt::AccessibleTextRole, where it has one, is
// what a screen reader says for it, in the open list and as the choice's value, in place of the
// text shown: "cez (Cs), W = 1,95 eV" is heard as "cez, praca wyjścia 1,95 elektronowolta". The
// choice is named by its caption, the label whose buddy it is, on every platform.

#include <QComboBox>

class SpokenChoice : public QComboBox {
    Q_OBJECT

public:
    explicit SpokenChoice(QWidget* parent);

    // What a screen reader hears as the chosen item.
    [[nodiscard]] QString spokenText() const;
};
