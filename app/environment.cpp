#include "app/environment.hpp"

#include "language/language.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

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

// The lines of a failed start, each a whole sentence in every language. They are written before
// the application object exists, or while Qt fails to make it: the program's translation is
// read here on its own, from the file the window's texts come from.
constexpr auto context = "Environment";
constexpr auto unsetOne = QT_TRANSLATE_NOOP(
    "Environment", "lunawa: brak ekranu (nie ustawiono zmiennej %1) — uruchom program w sesji "
                   "graficznej lub z QT_QPA_PLATFORM=offscreen");
constexpr auto unsetBoth = QT_TRANSLATE_NOOP(
    "Environment", "lunawa: brak ekranu (nie ustawiono zmiennej %1 ani %2) — uruchom program w "
                   "sesji graficznej lub z QT_QPA_PLATFORM=offscreen");
constexpr auto silentX11 = QT_TRANSLATE_NOOP(
    "Environment", "lunawa: brak ekranu (serwer X DISPLAY=%1 nie odpowiada) — uruchom program w "
                   "sesji graficznej lub z QT_QPA_PLATFORM=offscreen");
constexpr auto silentWayland =
    QT_TRANSLATE_NOOP("Environment", "lunawa: brak ekranu (serwer Wayland WAYLAND_DISPLAY=%1 nie "
                                     "odpowiada) — uruchom program w sesji graficznej lub z "
                                     "QT_QPA_PLATFORM=offscreen");
constexpr auto silentBoth = QT_TRANSLATE_NOOP(
    "Environment", "lunawa: brak ekranu (serwer X DISPLAY=%1 ani serwer Wayland "
                   "WAYLAND_DISPLAY=%2 nie odpowiada) — uruchom program w sesji graficznej lub z "
                   "QT_QPA_PLATFORM=offscreen");
constexpr auto noRestart =
    QT_TRANSLATE_NOOP("Environment", "lunawa: nie można uruchomić programu ponownie");

// `source` in `language`: the Polish source itself where there is no translation.
QString line(const QString& language, const char* source) {
    if (language != knownLanguages().first()) {
        QTranslator translator;
        if (translator.load(QStringLiteral("lunawa_") + language, QStringLiteral(":/i18n"))) {
            if (QString translated = translator.translate(context, source); !translated.isEmpty()) {
                return translated;
            }
        }
    }
    return QString::fromUtf8(source);
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Carries the attempt's number and the first attempt's start across a restart.
constexpr auto attemptVariable = "LUNAWA_START_ATTEMPT";

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What the message handler needs while Qt starts its platform. A handler is a plain function,
// so this lives in one function-local object for the program's start-up.
struct Start {
    DisplaySettings settings;
    QString language; // the window's, for the line of a failed start
    std::vector<std::string> arguments;
    int attempt = 1;
    std::int64_t firstMs = 0;
    bool connectionFailed = false;
    std::vector<std::string> heldWarnings; // the plugin loader's reports, until the start ends
    // Qt may report from its Wayland event thread: what the plugin says is kept under a lock.
    std::mutex waylandLock;
    std::vector<std::string> heldWayland; // the Wayland plugin's remarks until a window shows
    bool noScreens = false;               // the compositor announced no output
    std::atomic<bool> shown = false;      // a window of the program was exposed: the start is over
    QtMessageHandler previous = nullptr;
};

Start& start() {
    static Start state;
    return state;
}

// Qt's reports that its platform could not reach the display server. The Wayland plugin writes
// its failure to connect in the default category, as a system error ("Failed to create
// wl_display (Connection refused)").
bool isConnectionFailure(const QMessageLogContext& context, const QString& message) {
    const std::string_view category = context.category != nullptr ? context.category : "";
    return (category == "qt.qpa.xcb" && message.startsWith(u"could not connect to display")) ||
           message.startsWith(u"Failed to create wl_display");
}

bool isPluginLoading(const QMessageLogContext& context) {
    return context.category != nullptr && std::string_view(context.category) == "qt.qpa.plugin";
}

// The Wayland plugin's report that the compositor closed the connection, or broke it off with a
// protocol error; the plugin ends the program with status 1 right after it.
bool isWaylandBreak(const QString& message) {
    return message.startsWith(u"The Wayland connection broke") ||
           message.startsWith(u"The Wayland connection experienced a fatal error");
}

[[noreturn]] void leave(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

[[noreturn]] void restart(Start& s) {
    const std::string value = std::to_string(s.attempt + 1) + ':' + std::to_string(s.firstMs);
    ::setenv(attemptVariable, value.c_str(), 1); // NOLINT(concurrency-mt-unsafe): before exec
    std::vector<char*> argv;
    for (std::string& argument : s.arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    leave(line(s.language, noRestart).toStdString());
}

// Hands a message on to the handler that was there before, or writes it as Qt's own handler
// would when there was none.
void forward(const Start& s, QtMsgType type, const QMessageLogContext& context,
             const QString& message) {
    if (s.previous != nullptr) {
        s.previous(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
    std::fflush(stderr);
}

// Starts again, or says that the display does not answer, the attempts over.
[[noreturn]] void failedToConnect(Start& s) {
    int pauseMs = 0;
    if (startAgain(s.attempt, nowMs() - s.firstMs, &pauseMs)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        restart(s);
    }
    leave(unreachableDisplayMessage(s.settings, s.language));
}

// Ends the start once the first window of the program is exposed: a compositor that closes the
// connection does so after the application has been built, before it shows a window.
class ExposeWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            Start& s = start();
            const std::lock_guard lock(s.waylandLock);
            for (const std::string& remark : s.heldWayland) {
                std::fprintf(stderr, "%s\n", remark.c_str());
            }
            s.heldWayland.clear();
            s.shown = true;
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Watches Qt's messages until a window of the program is exposed. A fatal message then is the
// platform's start failing, after which Qt would abort.
void watchStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Start& s = start();
    if (s.shown) {
        forward(s, type, context, message);
        return;
    }
    if (isConnectionFailure(context, message)) {
        s.connectionFailed = true;
        return;
    }
    if (isWaylandBreak(message)) {
        failedToConnect(s);
    }
    // What the Wayland plugin says on the way to a break ("Creating a fake screen"): held until
    // the window shows, so that a failed start ends in one line.
    if (type != QtFatalMsg && type != QtCriticalMsg && context.category != nullptr &&
        std::string_view(context.category).starts_with("qt.qpa.wayland")) {
        const std::lock_guard lock(s.waylandLock);
        if (s.shown) { // the window showed meanwhile
            forward(s, type, context, message);
            return;
        }
        s.noScreens = s.noScreens || message.startsWith(u"Creating a fake screen");
        s.heldWayland.push_back(qFormatLogMessage(type, context, message).toStdString());
        return;
    }
    // Qt's plugin loader reports each plugin that did not load, and from 6.5 on adds, for xcb,
    // that xcb-cursor0 may be missing: a guess it makes whatever the cause, wrong when the X
    // server did not answer. Held until the start's outcome is known: dropped when the cause is
    // a display that does not answer, shown when something else kept the platform from starting
    // or once it has started.
    if (isPluginLoading(context)) {
        s.heldWarnings.push_back(qFormatLogMessage(type, context, message).toStdString());
        return;
    }
    if (type != QtFatalMsg) {
        forward(s, type, context, message);
        return;
    }
    if (s.connectionFailed) {
        failedToConnect(s);
    }
    // Something else keeps the platform from starting (a missing library, say): Qt's own words,
    // on one line, without the core dump.
    for (const std::string& warning : s.heldWarnings) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    leave("lunawa: " + message.section(u'\n', 0, 0).toStdString());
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

std::string unsetDisplayMessage(const DisplaySettings& settings, const QString& language) {
    const Candidates tried = candidates(settings.platform);
    if (tried.other || (tried.wayland && settings.waylandSocketFd) ||
        (tried.wayland && !settings.waylandDisplay.empty()) ||
        (tried.x11 && !settings.x11Display.empty())) {
        return {};
    }
    const QString message =
        tried.x11 && tried.wayland
            ? line(language, unsetBoth)
                  .arg(QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"))
            : line(language, unsetOne)
                  .arg(tried.x11 ? QStringLiteral("DISPLAY") : QStringLiteral("WAYLAND_DISPLAY"));
    return message.toStdString();
}

std::string unreachableDisplayMessage(const DisplaySettings& settings, const QString& language) {
    const Candidates tried = candidates(settings.platform);
    const bool x11 = tried.x11 && !settings.x11Display.empty();
    const bool wayland = tried.wayland && !settings.waylandDisplay.empty();
    const QString message =
        x11 && wayland ? line(language, silentBoth)
                             .arg(text(settings.x11Display), text(settings.waylandDisplay))
        : x11 ? line(language, silentX11).arg(text(settings.x11Display))
              : line(language, silentWayland).arg(text(settings.waylandDisplay));
    return message.toStdString();
}

QString displayLanguage(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return chooseLanguage(arguments, QLocale::system().uiLanguages());
}

bool startAgain(int attempt, std::int64_t elapsedMs, int* pauseMs) {
    // Five attempts, 50 to 200 ms apart: half a second of waiting, all within about a second
    // where a start takes some tens of ms. A server that drops a share of its new connections
    // answers one of them; one that is not there is not waited for long. On a machine so busy
    // that the starts themselves take seconds, the attempts end after two.
    constexpr int attempts = 5;
    constexpr std::int64_t budgetMs = 2000;
    *pauseMs = 50 * attempt;
    return attempt < attempts && elapsedMs + *pauseMs < budgetMs;
}

bool checkDisplay(int argc, char** argv) {
    Start& s = start();
    s.settings = displaySettings(argc, argv);
    s.language = displayLanguage(argc, argv);
    const std::string message = unsetDisplayMessage(s.settings, s.language);
    if (!message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return false;
    }
    s.arguments.assign(argv, argv + argc);
    s.firstMs = nowMs();
    const std::string carried = variable(attemptVariable);
    if (!carried.empty()) {
        s.attempt = std::atoi(carried.c_str());
        s.firstMs = std::atoll(carried.c_str() + carried.find(':') + 1);
        ::unsetenv(attemptVariable); // NOLINT(concurrency-mt-unsafe): before any thread
    }
    s.previous = qInstallMessageHandler(watchStart);
    return true;
}

void watchUntilShown() {
    // A compositor that closed the connection before it announced anything leaves Qt without
    // outputs, and without the globals it needs to make a window: Qt would crash making the
    // first one. A desktop without outputs is no place for the window either.
    Start& s = start();
    bool noScreens = false;
    {
        const std::lock_guard lock(s.waylandLock);
        noScreens = s.noScreens;
    }
    if (noScreens) {
        failedToConnect(s);
    }
    // The platform is up: what its loader said on the way is no failure's cause, and is shown.
    for (const std::string& warning : s.heldWarnings) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    s.heldWarnings.clear();
    QCoreApplication::instance()->installEventFilter(new ExposeWatch(QCoreApplication::instance()));
}

} // namespace lunawa
