#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/AccessibleBridge.h"
#include "platform/controls/HandleFactory.h"
#include "platform/core/Backend.h"
#include "platform/core/Translation.h"
#include "platform/forms/ApplicationToolkit.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/forms/Startup.h"
#include "platform/graphics/TextRendering.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/os/EventLoop.h"
#include "platform/os/Resources.h"

// A backend without a toolkit, for the model's tests: it records what the model asked of it and
// answers as the test scripted. Its OS services are the doubles of TestServices() (a screen of a
// chosen size, the cursor where the test puts it, timers on a manual clock, message boxes answered
// from a queue, a recorded error display).

// The widget handles: each records what its control pushed to it, in one log of lines such as
// "show Form1", "hide Form1", "enabled Button1 0", "focus Edit1", "front Form1".
class TRecordingHandles : public IHandleFactory {
public:
    std::vector<std::string> Log;
    // Handles made, by kind ("control", "form", "combo", "button", "memo", "richedit").
    std::vector<std::string> Created;
    int Repaints = 0;

    std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control) override;
    std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form) override;
    std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control) override;
    std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control) override;
    std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control) override;
    std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control) override;
    // Whether the last show/hide line of the control's name says shown.
    bool Shown(const std::string& name) const;
    void Reset();

private:
    std::unique_ptr<TWidgetHandle> Make(TWinControl* control, const char* kind);
};

class TRecordingAccessibility : public IAccessibleBridge {
public:
    std::vector<std::pair<const TControl*, TAccessibleChange>> Changes;
    void Changed(const TControl* control, TAccessibleChange change) override { Changes.push_back({control, change}); }
};

// An event loop with nothing to wait for: Exec returns at once with the code of the last Exit. Its
// single-shot timers fire when the test calls FireTimers.
class TRecordingLoop : public IEventLoop {
public:
    int Execs = 0;
    std::vector<int> Exits;
    int Pumps = 0;
    int Exec() override;
    void Exit(int code) override { Exits.push_back(code); }
    void ProcessEvents() override { ++Pumps; }
    std::unique_ptr<IReadWatch> WatchReadable(int fd, std::function<void()> onReadable) override;
    std::unique_ptr<ILoopTimer> CreateTimer(std::function<void()> onTimeout) override;
    int AtDisplayLoss(std::function<void()> cleanup) override;
    void ForgetDisplayLossCleanup(int key) override { FCleanups.erase(key); }
    // Fires every timer that is pending, once.
    void FireTimers();
    int PendingCleanups() const { return static_cast<int>(FCleanups.size()); }
    void Reset();

private:
    struct TTimer;
    std::vector<TTimer*> FTimers;
    std::map<int, std::function<void()>> FCleanups;
    int FNextKey = 0;
};

// Text of a fixed pitch: every character CharWidth pixels wide, every line LineHeight high. Drawing
// records the strings and fills the background when one is given.
class TRecordingText : public ITextRenderer {
public:
    int CharWidth = 6;
    int LineHeight = 13;
    std::vector<std::string> Drawn;
    int MeasureTextWidth(const TFont& font, std::string_view text) override;
    int MeasureTextHeight(const TFont& font) override;
    void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                    const TColor* background, double deviceScale) override;
};

// Resources the test put in Files; any other path is "no such resource", as in a program.
class TRecordingResources : public IResourceReader {
public:
    std::map<std::string, std::string> Files;
    std::vector<std::string> Reads;
    std::string Read(const std::string& path) override;
};

// Loads nothing and records the names asked: a test that needs a library stands a loader in with
// TLibraryLoaderScope.
class TRecordingLibraries : public IDynamicLibraryService {
public:
    std::vector<std::string> Asked;
    void* Load(const std::string& fileName) override;
    void* Symbol(void*, const std::string&) override { return nullptr; }
};

// Start-up that starts nothing: Initialize answers true unless the test set Refusal (then false with
// it as the reason); Finalize destroys the application's components, as a toolkit's end does.
class TRecordingApplication : public IApplicationToolkit {
public:
    std::string Refusal;
    std::vector<std::string> Log; // "start desktop", "start without display", "start test", "finalize", "identity", "front Form1"
    double DeviceScale = 1.0;
    bool Initialize(int& argc, char** argv, TToolkitStart how, std::string& error) override;
    void Finalize() override;
    void SetIdentity(const TApplicationIdentity& identity) override;
    void BringToFront(TForm* form) override;
    double PrimaryDeviceScale() const override { return DeviceScale; }
};

// Records the documents asked for; writes no file and says so.
class TRecordingPrinter : public ISheetPrinter {
public:
    TPaperSize Paper = TPaperSize::A4;
    std::vector<std::string> Log; // "pdf PATH", "print TITLE", "ask CAPTION"
    // The answer to AskPdfPath: the path, or none (cancelled).
    std::string ChosenPath;
    TPaperSize LocalePaper() override { return Paper; }
    bool WritePdf(const std::string& path, const std::string& title, TPaperSize paper, const TSheetPaint& paint,
                  std::string& error) override;
    void PrintWithPreview(TForm* over, const std::string& title, TPaperSize paper, const TSheetPaint& paint) override;
    bool AskPdfPath(TForm* over, const std::string& caption, const std::string& suggested, std::string& path) override;
};

// Answers the English source unchanged, unless the test put a text for it in Words; records every
// text asked as "context|source|disambiguation".
class TRecordingTranslator : public ITranslator {
public:
    std::map<std::string, std::string> Words;
    std::vector<std::string> Asked;
    std::string Translate(std::string_view context, std::string_view source, std::string_view disambiguation) override;
    bool Translates() override { return !Words.empty(); }
};

class TRecordingBackend : public IBackend {
public:
    TRecordingHandles HandleLog;
    TRecordingAccessibility AccessibilityLog;
    TRecordingLoop LoopLog;
    TRecordingText TextLog;
    TRecordingResources ResourceFiles;
    TRecordingLibraries LibraryLog;
    TRecordingApplication ApplicationLog;
    TRecordingPrinter PrinterLog;
    TRecordingTranslator TranslatorLog;

    std::string Name() const override { return "recording"; }
    IHandleFactory& Handles() override { return HandleLog; }
    IAccessibleBridge& Accessibility() override { return AccessibilityLog; }
    IEventLoop& Loop() override { return LoopLog; }
    ITimerService& Timers() override;
    IScreenService& Screen() override;
    ICursorService& Cursor() override;
    IMessageBoxService& MessageBoxes() override;
    IErrorDisplay& Errors() override;
    IDynamicLibraryService& Libraries() override { return LibraryLog; }
    IResourceReader& Resources() override { return ResourceFiles; }
    ITextRenderer& Text() override { return TextLog; }
    IApplicationToolkit& Application() override { return ApplicationLog; }
    ISheetPrinter& Printer() override { return PrinterLog; }
    ITranslator& Translator() override { return TranslatorLog; }

    // Clears every record, and TestServices() with it.
    void Reset();
};

// The recording backend of this process.
TRecordingBackend& RecordingBackend();
