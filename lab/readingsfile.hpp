#pragma once

// Where the lab's series, its cathode and its readings, is kept between sessions: one small file in
// the user's data folder, written whole after every change. One running Lunawa at a time keeps it;
// another one started meanwhile shows the same readings but leaves the file to the first.

#include "model/readings.hpp"

#include <QLockFile>
#include <QString>
#include <optional>
#include <vector>

namespace lunawa {

class ReadingsFile {
public:
    explicit ReadingsFile(const QString& path);

    struct Opened {
        SavedSeries series;
        // Where a file that could not be read was put aside, to start with no readings; empty
        // when there was none.
        QString setAside;
        // Why the readings will not be kept, when they will not; empty when they will.
        QString notKept;
    };
    // Takes the file for this program and reads it; call once.
    Opened open();

    // Writes the series; nothing when it is kept, else why not, in the user's language.
    [[nodiscard]] std::optional<QString> save(const SavedSeries& series);

    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString path_;
    QLockFile lock_;
    bool keeps_ = false; // this program holds the file and writes it
};

} // namespace lunawa
