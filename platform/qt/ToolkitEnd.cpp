#include "platform/qt/ToolkitEnd.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <QString>
#include <cstdio>
#include <dlfcn.h>
#include <cstdlib>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

enum class TPhase { Starting, Running, Ended };

TPhase gPhase = TPhase::Ended;
std::string gProgram = "program";
QtMessageHandler gPrevious = nullptr;

// What the toolkit said while starting, replayed when the start succeeds.
struct THeld {
    QtMsgType Type;
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;

    void Replay() const
    {
        const QMessageLogContext context(File, Line, Function, Category);
        if (gPrevious != nullptr)
            gPrevious(Type, context, Text);
    }
};
std::vector<THeld> gHeld;
QString gLossReason;
std::map<int, std::function<void()>> gCleanups;
int gNextKey = 0;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

[[noreturn]] void EndWith(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", gProgram.c_str(), line.c_str());
    std::fflush(nullptr);
    ::_exit(1);
}

[[noreturn]] void PlatformCannotStart()
{
    std::string reason;
    for (const THeld& held : gHeld)
        if (held.Type != QtDebugMsg && held.Type != QtInfoMsg) {
            reason = held.Text.simplified().toStdString();
            break;
        }
    const std::string platform = Env("QT_QPA_PLATFORM");
    if ((platform.empty() || platform == "xcb") && reason.rfind("could not connect to display", 0) == 0)
        EndWith("Cannot open display " + Env("DISPLAY") + ": no X server answers there (check DISPLAY).");
    std::string line = "the display platform \"" + (platform.empty() ? std::string("xcb") : platform) + "\" cannot start";
    if (!reason.empty())
        line += " (" + reason + ")";
    line += platform.empty() ? "; check DISPLAY." : "; unset QT_QPA_PLATFORM to use X11, or start the display server it needs.";
    EndWith(line);
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (gPhase == TPhase::Starting) {
        // A platform that cannot start ends the toolkit's start with a fatal message (an abort).
        if (type == QtFatalMsg)
            PlatformCannotStart();
        gHeld.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Said just before the toolkit ends the program; the exit handler says it in its own line.
    if (gPhase == TPhase::Running && text.startsWith(QLatin1String("The X11 connection broke"))) {
        gLossReason = text;
        return;
    }
    // With its connection gone xcb gives a request limit of 0; what the toolkit says of that (a
    // window icon it could not set) is part of the loss, which has its own line.
    if (gPhase == TPhase::Running && text.contains(QLatin1String("maximum xcb request length 0")))
        return;
    if (gPrevious != nullptr)
        gPrevious(type, context, text);
}

// Runs inside exit() while the application object still lives: the toolkit is ending the program
// because its display went away. Nothing of the toolkit can be torn down then; files are cleaned
// up and the process ends at once, before the exit handlers reach the application object.
void ExitWhileRunning()
{
    if (gPhase != TPhase::Running)
        return;
    gPhase = TPhase::Ended;
    for (auto& [key, cleanup] : gCleanups) {
        try {
            cleanup();
        } catch (...) {
        }
    }
    std::string line = "the connection to the display " + Env("DISPLAY") + " was lost";
    if (!gLossReason.isEmpty())
        line += " (" + gLossReason.simplified().toStdString() + ")";
    EndWith(line + "; ending.");
}

// Xlib, where the toolkit uses it, learns of the loss first: its handler prints a line of its own
// before it exits, so this one takes its place.
int XlibConnectionLost(void*)
{
    if (gLossReason.isEmpty())
        gLossReason = QStringLiteral("the X11 connection broke");
    ExitWhileRunning();
    std::_Exit(1);
}

void TakeXlibLossHandler()
{
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr)
        return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(XlibConnectionLost);
    dlclose(xlib);
}

} // namespace

void GuardToolkitStart(const std::string& program)
{
    const size_t slash = program.rfind('/');
    gProgram = slash == std::string::npos ? program : program.substr(slash + 1);
    gPhase = TPhase::Starting;
    gHeld.clear();
    QtMessageHandler previous = qInstallMessageHandler(Handler);
    if (previous != Handler)
        gPrevious = previous;
}

void ToolkitStarted()
{
    // Some platforms start without a screen (linuxfb without a framebuffer) and the toolkit aborts
    // only when the first window is made.
    if (gPhase == TPhase::Starting && QGuiApplication::primaryScreen() == nullptr)
        PlatformCannotStart();
    static const bool registered = std::atexit(ExitWhileRunning) == 0;
    (void)registered;
    gPhase = TPhase::Running;
    TakeXlibLossHandler();
    for (const THeld& held : gHeld)
        held.Replay();
    gHeld.clear();
}

void ToolkitEnding()
{
    gPhase = TPhase::Ended;
}

int AtDisplayLoss(std::function<void()> cleanup)
{
    gCleanups[++gNextKey] = std::move(cleanup);
    return gNextKey;
}

void ForgetDisplayLossCleanup(int key)
{
    gCleanups.erase(key);
}
