#pragma once

// Sentences for a screen reader to say at once, whatever has the focus: that a reading was
// recorded, the fit's new results, the current at a slider's new step. Built against Qt 6.8 or
// later they go out as Qt's announcements. Before 6.8 Qt has none; there the speaker is a
// notification, an accessible object of no size inside the window, that takes each sentence as
// its name and is shown anew, which a screen reader reads out as it reads a desktop's
// notification. It draws nothing and takes no focus.

#include <QWidget>

class Speaker : public QWidget {
    Q_OBJECT

public:
    explicit Speaker(QWidget* parent);

    // Says `sentence`; an empty one says nothing.
    void say(const QString& sentence);

    // The last sentence said, the notification's name before Qt 6.8.
    [[nodiscard]] const QString& said() const { return said_; }

private:
    QString said_;
};
