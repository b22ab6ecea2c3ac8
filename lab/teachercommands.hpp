#pragma once

// The teacher's commands, run without a window: which metal a code stands for, and codes for a
// class.
//   lunawa --cathode-of CODE   prints "K7QX: potas (K), W = 2,29 eV" in the user's language
//   lunawa --cathode-codes N   prints N different codes, one a line, spread over the metals
// A wrong code or count is told on the error output, with status 2.

#include <optional>

namespace lunawa {

// The status to end with when the command line asks for one of the commands, having run it;
// nothing otherwise, and the program starts as always.
[[nodiscard]] std::optional<int> runTeacherCommand(int argc, char* argv[]);

} // namespace lunawa
