#include "platform/qt/Realisations.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <cstdlib>
#include <memory>

#include "platform/forms/Application.h"
#include "platform/graphics/Font.h"
#include "platform/os/OsServices.h"
#include "platform/os/RuntimeDirectory.h"
#include "platform/graphics/TextRendering.h"
#include "platform/qt/DesktopPalette.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/ToolkitEnd.h"

void TrackToolkitFocus();

namespace {
std::unique_ptr<QApplication> gApp;

bool Set(const char* name)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}
} // namespace

bool TQtApplicationToolkit::Initialize(int& argc, char** argv, std::string& error)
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
    GuardToolkitStart(argc > 0 ? argv[0] : "program");
    gApp = std::make_unique<QApplication>(argc, argv);
    ToolkitStarted();
    SetOsServices(QtOsServices());
    InstallFontMapping();
    FollowDesktopPalette();
    // Loading the font database is the toolkit's slowest first step; do it now, while anything the
    // caller started meanwhile runs on.
    MeasureTextHeight(TFont());
    SetWindowSystemFeedback(true);
    TrackToolkitFocus();
    InstallAccessibility();
    return true;
}

bool TQtApplicationToolkit::InitializeWithoutDisplay(int& argc, char** argv, std::string& error)
{
    // Qt's offscreen platform has fonts and paints, and needs no window system.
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
    return Initialize(argc, argv, error);
}

void TQtApplicationToolkit::Finalize()
{
    ToolkitEnding();
    Application->DestroyComponents();
    gApp.reset();
}

double TQtApplicationToolkit::PrimaryDeviceScale() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}
