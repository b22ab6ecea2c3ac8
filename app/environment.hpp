#pragma once

// Start-up check of the window system: without a display to connect to, Qt aborts with a core
// dump; the program tells the user in one line what is missing and leaves with status 1 instead.

#include <string>

namespace lunawa {

// The settings that decide where Qt opens the window.
struct DisplaySettings {
    std::string platform;         // -platform argument, else QT_QPA_PLATFORM; empty when neither
    std::string x11Display;       // DISPLAY
    std::string waylandDisplay;   // WAYLAND_DISPLAY: a socket name in runtimeDir, or a full path
    std::string runtimeDir;       // XDG_RUNTIME_DIR
    bool waylandSocketFd = false; // WAYLAND_SOCKET: the compositor handed over a connection
};

// Reads the settings from the command line (Qt's own -platform option) and the environment.
DisplaySettings displaySettings(int argc, const char* const* argv);

// Empty when a window can be opened; otherwise the line to print, saying what is missing and how
// to run the program. Connects to the X server or the Wayland socket to see that it answers.
std::string missingDisplayMessage(const DisplaySettings& settings);

// Prints the message to stderr when there is no display. True when the program may go on.
bool checkDisplay(int argc, const char* const* argv);

} // namespace lunawa
