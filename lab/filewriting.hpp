#pragma once

// Writing a file whole or not at all: the new text goes to a temporary file beside it, to the
// disk, and then takes the old one's name in one step, so a crash or a kill at any moment leaves
// the old file or the new one, never a part of either.

#include <QByteArray>
#include <QString>
#include <optional>

namespace lunawa {

// Writes `bytes` to `path`; nothing when it is written, else why not, in the user's language.
[[nodiscard]] std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes);

} // namespace lunawa
