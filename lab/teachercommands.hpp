#pragma once

// The teacher's commands and the program's own, run without a window: which metal a code stands
// for, and codes for a class.
//   lunawa --cathode-of CODE   prints "K7QX: potas (K), W = 2,29 eV" in the user's language
//   lunawa --cathode-codes N   prints N different codes, one a line, spread over the metals
//   lunawa --cathode-codes N --key   the same with each code's metal, as the key on paper has it
// and what the program's own commands do: --help, the options in the user's language, and
// --version.
// A wrong code or count is told on the error output, with status 2.

#include <QString>
#include <optional>

namespace lunawa {

// The status to end with when the command line asks for one of the commands, having run it;
// nothing otherwise, and the program starts as always.
[[nodiscard]] std::optional<int> runTeacherCommand(int argc, char* argv[]);

// What --help prints: the options, in the present language.
[[nodiscard]] QString commandLineHelp();

} // namespace lunawa
