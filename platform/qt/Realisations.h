#pragma once

#include <memory>

#include "platform/controls/WidgetHandle.h"
#include "platform/forms/ApplicationToolkit.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/forms/Startup.h"
#include "platform/graphics/TextRendering.h"
#include "platform/os/EventLoop.h"
#include "platform/os/OsServices.h"
#include "platform/os/Resources.h"
#include "platform/qt/QtBackend.h"

class TWinControl;
class TForm;
class TComboBox;
class TButton;
class TMemo;
class TRichEdit;
class TQtAccessibleBridge;

// What Qt realises of the model's interfaces; QtBackend.cpp makes them the pieces of its backend. Declared without Qt
// types, each defined in the file named beside it.

// TextRendering.cpp
class TQtTextRenderer : public ITextRenderer {
public:
    int MeasureTextWidth(const TFont& font, std::string_view text) override;
    int MeasureTextHeight(const TFont& font) override;
    void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                    const TColor* background, double deviceScale) override;
};

// Resources.cpp
class TQtResources : public IResourceReader {
public:
    std::string Read(const std::string& path) override;
};

// SheetPrinter.cpp, PdfFileDialog.cpp
class TQtSheetPrinter : public ISheetPrinter {
public:
    TPaperSize LocalePaper() override;
    bool WritePdf(const std::string& path, const std::string& title, TPaperSize paper, const TSheetPaint& paint,
                  std::string& error) override;
    void PrintWithPreview(TForm* over, const std::string& title, TPaperSize paper, const TSheetPaint& paint) override;
    bool AskPdfPath(TForm* over, const std::string& caption, const std::string& suggested, std::string& path) override;
};

// EventLoop.cpp
class TQtEventLoop : public IEventLoop {
public:
    int Exec() override;
    void Exit(int code) override;
    void ProcessEvents() override;
    std::unique_ptr<IReadWatch> WatchReadable(int fd, std::function<void()> onReadable) override;
    std::unique_ptr<ILoopTimer> CreateTimer(std::function<void()> onTimeout) override;
    int AtDisplayLoss(std::function<void()> cleanup) override;
    void ForgetDisplayLossCleanup(int key) override;
};

// Startup.cpp (Initialize, Finalize) and ApplicationIdentity.cpp (SetIdentity, BringToFront)
class TQtApplicationToolkit : public IApplicationToolkit {
public:
    // Start-up installs the backend's bridge to assistive technology.
    explicit TQtApplicationToolkit(TQtAccessibleBridge& accessibility) : FAccessibility(accessibility) {}
    bool Initialize(int& argc, char** argv, TToolkitStart how, std::string& error) override;
    void Finalize() override;
    void SetIdentity(const TApplicationIdentity& identity) override;
    void BringToFront(TForm* form) override;
    double PrimaryDeviceScale() const override;

private:
    TQtAccessibleBridge& FAccessibility;
};

// The widget handles: ControlWidget.cpp, FormWindow.cpp, StandardHandles.cpp, RichEditHandle.cpp.
std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control);
std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form);
std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control);
std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control);
std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control);
std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control);

// QtServices.cpp: the OS services; they need the application that start-up makes.
IScreenService& QtScreen();
ICursorService& QtCursor();
ITimerService& QtTimers();
IMessageBoxService& QtMessageBoxes();
IErrorDisplay& QtErrors();
