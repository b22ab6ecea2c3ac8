#include "environment.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace lunawa {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read before any thread
    return value != nullptr ? std::string(value) : std::string();
}

// Which window systems Qt will try for the platform list ("xcb", "wayland;xcb", "xcb:opt=1").
struct Candidates {
    bool x11 = false;
    bool wayland = false;
    bool other = false; // offscreen, minimal, vnc, eglfs...: they need no display server
};

Candidates candidates(const std::string& platform) {
    if (platform.empty()) {
        return {.x11 = true, .wayland = true, .other = false};
    }
    Candidates result;
    std::string_view rest(platform);
    while (!rest.empty()) {
        const auto end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry == "xcb") {
            result.x11 = true;
        } else if (entry.starts_with("wayland")) {
            result.wayland = true;
        } else if (!entry.empty()) {
            result.other = true;
        }
    }
    return result;
}

bool x11Answers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

bool waylandAnswers(const DisplaySettings& settings) {
    std::string path = settings.waylandDisplay;
    if (!path.starts_with('/')) {
        if (settings.runtimeDir.empty()) {
            return false;
        }
        path = settings.runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    path.copy(static_cast<char*>(address.sun_path), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool ok =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (const auto& part : parts) {
        if (!result.empty()) {
            result += separator;
        }
        result += part;
    }
    return result;
}

} // namespace

DisplaySettings displaySettings(int argc, const char* const* argv) {
    DisplaySettings settings{.platform = variable("QT_QPA_PLATFORM"),
                             .x11Display = variable("DISPLAY"),
                             .waylandDisplay = variable("WAYLAND_DISPLAY"),
                             .runtimeDir = variable("XDG_RUNTIME_DIR"),
                             .waylandSocketFd = !variable("WAYLAND_SOCKET").empty()};
    // QApplication takes "-platform name" (or "--platform") before the environment.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view option(argv[i]);
        if (option == "-platform" || option == "--platform") {
            settings.platform = argv[i + 1];
        }
    }
    return settings;
}

std::string missingDisplayMessage(const DisplaySettings& settings) {
    const Candidates tried = candidates(settings.platform);
    if (tried.other) {
        return {};
    }
    std::vector<std::string> unset;
    std::vector<std::string> silent;
    if (tried.wayland) {
        if (settings.waylandSocketFd) {
            return {};
        }
        if (settings.waylandDisplay.empty()) {
            unset.emplace_back("WAYLAND_DISPLAY");
        } else if (waylandAnswers(settings)) {
            return {};
        } else {
            silent.push_back("serwer Wayland WAYLAND_DISPLAY=" + settings.waylandDisplay);
        }
    }
    if (tried.x11) {
        if (settings.x11Display.empty()) {
            unset.insert(unset.begin(), "DISPLAY");
        } else if (x11Answers(settings.x11Display)) {
            return {};
        } else {
            silent.insert(silent.begin(), "serwer X DISPLAY=" + settings.x11Display);
        }
    }
    const std::string missing = silent.empty() ? "nie ustawiono zmiennej " + joined(unset, " ani ")
                                               : joined(silent, " ani ") + " nie odpowiada";
    return "lunawa: brak ekranu (" + missing +
           ") — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen";
}

bool checkDisplay(int argc, const char* const* argv) {
    const std::string message = missingDisplayMessage(displaySettings(argc, argv));
    if (message.empty()) {
        return true;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
}

} // namespace lunawa
