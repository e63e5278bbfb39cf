#include "platform/qt/Realisations.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <cstdlib>

#include "platform/forms/Application.h"
#include "platform/graphics/Font.h"
#include "platform/os/RuntimeDirectory.h"
#include "platform/graphics/TextRendering.h"
#include "platform/qt/DesktopPalette.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/QtAccessibleBridge.h"
#include "platform/qt/ToolkitEnd.h"
#include "platform/qt/Translations.h"

void TrackToolkitFocus();

namespace {
// Not an owning static: the toolkit cannot be torn down during static destruction, so one that was
// never finalised (a fuzz target ending through exit()) is left to the end of the process.
QApplication* gApp = nullptr;
TToolkitStart gStart = TToolkitStart::Desktop;

bool Set(const char* name)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Qt's offscreen platform has fonts and paints, and needs no window system.
void ChooseNoDisplay(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Run from a script or a service there may be no session: the toolkit is given the program's
    // private runtime directory rather than warning about a missing one on every run.
    if (!Set("XDG_RUNTIME_DIR") && argc > 0) {
        std::string unused;
        const std::string program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
        const std::string directory = PrivateRuntimeDirectory(program, unused);
        if (!directory.empty())
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(directory));
    }
}

// Under Wayland, XWayland unless the user chose a platform; false, with the reason, when the X
// display cannot be reached.
bool ChooseDisplay(std::string& error)
{
    const bool chosen = Set("QT_QPA_PLATFORM");
    if (!chosen) {
        if (Set("WAYLAND_DISPLAY") || (Set("XDG_SESSION_TYPE") && std::string(std::getenv("XDG_SESSION_TYPE")) == "wayland"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::string(platform) == "xcb") {
        if (!Set("DISPLAY")) {
            error = "No display: DISPLAY is not set; set it (X11 or XWayland) to start the setup guide.";
            return false;
        }
        // A DISPLAY where no X server answers is told by the toolkit's own connection (ToolkitEnd.cpp):
        // a probe of ours first cost every start a connection of its own, milliseconds before the
        // first frame.
    }
    return true;
}

} // namespace

bool TQtApplicationToolkit::Initialize(int& argc, char** argv, TToolkitStart how, std::string& error)
{
    gStart = how;
    // A test run keeps to the model: offscreen unless told otherwise, no desktop looks, no display
    // taken over, and the window system's changes not fed back.
    const bool test = how == TToolkitStart::Test;
    if (how == TToolkitStart::WithoutDisplay)
        ChooseNoDisplay(argc, argv);
    if (test && !Set("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!test && !ChooseDisplay(error))
        return false;
    if (!test)
        GuardToolkitStart(argc > 0 ? argv[0] : "program");
    gApp = new QApplication(argc, argv);
    if (!test)
        ToolkitStarted();
    // The desktop's language, before any text of the layout or the program is asked for.
    LoadTranslations();
    InstallFontMapping();
    if (!test) {
        FollowDesktopPalette();
        // Loading the font database is the toolkit's slowest first step; do it now, while anything
        // the caller started meanwhile runs on.
        MeasureTextHeight(TFont());
    }
    SetWindowSystemFeedback(!test);
    TrackToolkitFocus();
    FAccessibility.Install();
    return true;
}

void TQtApplicationToolkit::Finalize()
{
    // Windows go while the toolkit runs, and the toolkit before static destruction begins.
    if (gStart != TToolkitStart::Test)
        ToolkitEnding();
    Application->DestroyComponents();
    delete gApp;
    gApp = nullptr;
}

double TQtApplicationToolkit::PrimaryDeviceScale() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}
