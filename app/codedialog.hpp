#pragma once

// "Nieznana…": the dialog that takes a teacher's code. A code that is none is refused with a
// warning and stays in the field, selected, to be mended or typed over; the dialog closes on a
// code of a cathode or on Cancel.

#include "model/cathode.hpp"

#include <QInputDialog>
#include <optional>

class CodeDialog : public QInputDialog {
    Q_OBJECT

public:
    explicit CodeDialog(QWidget* parent);

    // The cathode of the code taken; nothing after Cancel.
    [[nodiscard]] const std::optional<lunawa::Cathode>& cathode() const { return cathode_; }

    void done(int result) override;

private:
    std::optional<lunawa::Cathode> cathode_;
};
