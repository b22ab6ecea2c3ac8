// Preloaded into the program by tst_environment: an X server that drops chosen new connections.
// The n-th successful connect() of the process tree to an X server's local socket is shut down
// at once, as a server does that resets a connection before the set-up reply.
//
//   LUNAWA_XDROP          which connections to drop: "1", "2,3", or "all"
//   LUNAWA_XDROP_COUNTER  a file holding the count of connections so far, shared by a process
//                         and whatever it execs, so the count goes on across a restart

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using ConnectFn = int (*)(int, const sockaddr*, socklen_t);

// The local X sockets: /tmp/.X11-unix/X<n>, in the file system or in Linux's abstract space.
bool isXSocket(const sockaddr* address, socklen_t length) {
    if (address == nullptr || address->sa_family != AF_UNIX) {
        return false;
    }
    const auto* local = reinterpret_cast<const sockaddr_un*>(address);
    const std::size_t room = length - offsetof(sockaddr_un, sun_path);
    std::string_view path(static_cast<const char*>(local->sun_path), room);
    if (!path.empty() && path.front() == '\0') {
        path.remove_prefix(1);
    }
    return path.starts_with("/tmp/.X11-unix/X");
}

// Counts this connection in the shared file; its number, from 1.
int nextOrdinal(const char* counterPath) {
    const int fd = ::open(counterPath, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return 0;
    }
    ::flock(fd, LOCK_EX);
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
    const int ordinal = (got > 0 ? std::atoi(text) : 0) + 1;
    const std::string written = std::to_string(ordinal);
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t put = ::pwrite(fd, written.data(), written.size(), 0);
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return ordinal;
}

bool chosen(std::string_view list, int ordinal) {
    if (list == "all") {
        return true;
    }
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (std::atoi(std::string(list.substr(0, comma)).c_str()) == ordinal) {
            return true;
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

} // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): glibc's are reserved
extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
    static const auto real = reinterpret_cast<ConnectFn>(::dlsym(RTLD_NEXT, "connect"));
    const int result = real(fd, address, length);
    const char* list = std::getenv("LUNAWA_XDROP");
    const char* counter = std::getenv("LUNAWA_XDROP_COUNTER");
    if (result == 0 && list != nullptr && counter != nullptr && isXSocket(address, length)) {
        const int saved = errno;
        if (chosen(list, nextOrdinal(counter))) {
            ::shutdown(fd, SHUT_RDWR);
        }
        errno = saved;
    }
    return result;
}
