/*
 * Runs the model without a toolkit: handles, loop, text and the other services write down what
 * they were asked and answer from values a test has set. Handles write into the log of the factory
 * that made them, and loop timers enter themselves in their loop's list, so factory and loop have
 * to outlive what they hand out. Screen, cursor, clock, message boxes and errors come from
 * TestServices(), which the backend's Reset clears along with its own records.
 */
#include "platform/testing/RecordingBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/RichEdit.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Strings.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/testing/TestServices.h"

namespace {

// A control's realisation that writes each change the model pushes into the factory's log.
class TRecordingHandle : public TWidgetHandle {
public:
    TRecordingHandle(TWinControl* control, TRecordingHandles& factory) : FControl(control), FFactory(factory) {}

    // Moves and resizes leave no line in the log.
    void SyncBounds() override {}
    void SyncVisible() override { Write(FControl->Visible() ? "show" : "hide"); }
    void SyncEnabled() override { Write("enabled", FControl->Enabled() ? " 1" : " 0"); }
    void Update(const TRect*) override { ++FFactory.Repaints; }
    void RepaintNow() override { ++FFactory.Repaints; }
    // As a toolkit does, the form hears where its focus went.
    void SetFocus() override
    {
        // Logged before the form is told, so whatever FocusMovedTo pushes to handles comes later
        // in the log. A control without a form only gets the line.
        Write("focus");
        if (TForm* form = FControl->ParentForm())
            form->FocusMovedTo(FControl);
    }
    void BringToFront() override { Write("front"); }

private:
    void Write(const char* what, const char* suffix = "")
    {
        // The suffix brings its own leading blank: "enabled" with " 0" for Button1 gives "enabled
        // Button1 0". Shown compares whole lines, so this format and its search strings have to
        // change together.
        FFactory.Log.push_back(std::string(what) + " " + FControl->Name() + suffix);
    }

    // Borrowed, and read afresh at each write: the log shows the control's name and state at that
    // moment.
    TWinControl* FControl;
    TRecordingHandles& FFactory;
};

} // namespace

std::unique_ptr<TWidgetHandle> TRecordingHandles::Make(TWinControl* control, const char* kind)
{
    Created.push_back(kind);
    return std::make_unique<TRecordingHandle>(control, *this);
}

std::unique_ptr<TWidgetHandle> TRecordingHandles::CreateControlHandle(TWinControl* control)
{
    return Make(control, "control");
}

std::unique_ptr<TWidgetHandle> TRecordingHandles::CreateFormHandle(TForm* form)
{
    return Make(form, "form");
}

std::unique_ptr<TWidgetHandle> TRecordingHandles::CreateComboBoxHandle(TComboBox* control)
{
    return Make(control, "combo");
}

std::unique_ptr<TWidgetHandle> TRecordingHandles::CreateButtonHandle(TButton* control)
{
    return Make(control, "button");
}

std::unique_ptr<TWidgetHandle> TRecordingHandles::CreateMemoHandle(TMemo* control)
{
    return Make(control, "memo");
}

std::unique_ptr<TWidgetHandle> TRecordingHandles::CreateRichEditHandle(TRichEdit* control)
{
    return Make(control, "richedit");
}

bool TRecordingHandles::Shown(const std::string& name) const
{
    // Searched from the newest line back, so the latest show or hide decides: "show Form1"
    // followed by "hide Form1" gives false. Whole lines are compared, so Form1 does not match
    // Form10. A name with neither line counts as hidden.
    for (auto it = Log.rbegin(); it != Log.rend(); ++it) {
        if (*it == "show " + name)
            return true;
        if (*it == "hide " + name)
            return false;
    }
    return false;
}

void TRecordingHandles::Reset()
{
    Log.clear();
    Created.clear();
    Repaints = 0;
}

// A timer with no clock: Start ignores the delay and only marks it due, and FireTimers runs the
// handler. Starting it twice before that still gives one call. It is listed by address from
// construction to destruction.
struct TRecordingLoop::TTimer : ILoopTimer {
    TTimer(TRecordingLoop& loop, std::function<void()> onTimeout) : Loop(loop), OnTimeout(std::move(onTimeout))
    {
        Loop.FTimers.push_back(this);
    }
    ~TTimer() override { Loop.FTimers.erase(std::find(Loop.FTimers.begin(), Loop.FTimers.end(), this)); }
    void Start(int) override { Due = true; }
    bool Pending() const override { return Due; }

    TRecordingLoop& Loop;
    std::function<void()> OnTimeout;
    bool Due = false;
};

int TRecordingLoop::Exec()
{
    ++Execs;
    // The code may come from an Exit made before Exec, and it is not used up: a second Exec
    // returns the same one until Reset.
    return Exits.empty() ? 0 : Exits.back();
}

std::unique_ptr<IReadWatch> TRecordingLoop::WatchReadable(int, std::function<void()>)
{
    // The callback is dropped, so a watch made here never reports anything.
    return std::make_unique<IReadWatch>();
}

std::unique_ptr<ILoopTimer> TRecordingLoop::CreateTimer(std::function<void()> onTimeout)
{
    return std::make_unique<TTimer>(*this, std::move(onTimeout));
}

int TRecordingLoop::AtDisplayLoss(std::function<void()> cleanup)
{
    // Keys count up from 1 and Reset leaves the counter alone, so an old key cannot name a newer
    // cleanup. The cleanups are held and counted here, not run.
    FCleanups[++FNextKey] = std::move(cleanup);
    return FNextKey;
}

void TRecordingLoop::FireTimers()
{
    // Collected first because handlers may create or destroy timers, which changes FTimers. A
    // timer that a handler starts and that was not due at this point waits for the next call.
    std::vector<TTimer*> due;
    for (TTimer* timer : FTimers)
        if (timer->Due)
            due.push_back(timer);
    for (TTimer* timer : due) {
        // A timer destroyed by an earlier one's handler is gone from the list.
        if (std::find(FTimers.begin(), FTimers.end(), timer) == FTimers.end())
            continue;
        // Cleared before the call so that a handler which starts its own timer again leaves it
        // pending for the next round.
        timer->Due = false;
        timer->OnTimeout();
    }
}

void TRecordingLoop::Reset()
{
    // FTimers is left as it is: timers still alive take themselves out in their destructor and
    // have to find their entry there.
    Execs = 0;
    Exits.clear();
    Pumps = 0;
}

int TRecordingText::MeasureTextWidth(const TFont&, std::string_view text)
{
    // Characters, not bytes: UTF-8 continuation bytes add no width.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        // A continuation byte has 10 as its top two bits. "né" is three bytes but two characters,
        // so 12 pixels at a CharWidth of 6.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<int>(characters) * CharWidth;
}

int TRecordingText::MeasureTextHeight(const TFont&)
{
    return LineHeight;
}

void TRecordingText::RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
                                std::string_view text, const TColor* background, double deviceScale)
{
    // Recorded whether or not anything is painted, even when the clip leaves no pixel.
    Drawn.emplace_back(text);
    if (background == nullptr)
        return;
    // Only the size is scaled; x and y are used as given. "OK" at scale 1.5 with the default sizes
    // covers 18 by 20 pixels, as 12 * 1.5 = 18 and 13 * 1.5 = 19.5 rounds up.
    const int right = x + static_cast<int>(std::lround(MeasureTextWidth(font, text) * deviceScale));
    const int bottom = y + static_cast<int>(std::lround(LineHeight * deviceScale));
    const uint32_t pixel = ColorToPixel(*background);
    // The text box is cut to the clip and to the bitmap, so ScanLine is asked only for rows that
    // exist; an empty overlap runs neither loop.
    for (int row = std::max({y, clip.Top, 0}); row < std::min({bottom, clip.Bottom, target.Height()}); ++row)
        for (int column = std::max({x, clip.Left, 0}); column < std::min({right, clip.Right, target.Width()}); ++column)
            target.ScanLine(row)[column] = pixel;
}

std::string TRecordingResources::Read(const std::string& path)
{
    // Noted before the lookup, so paths that end in the exception are listed too.
    Reads.push_back(path);
    const auto it = Files.find(path);
    if (it == Files.end())
        throw Exception("No such resource: " + path);
    return it->second;
}

void* TRecordingLibraries::Load(const std::string& fileName)
{
    Asked.push_back(fileName);
    return nullptr;
}

bool TRecordingApplication::Initialize(int&, char**, TToolkitStart how, std::string& error)
{
    // The attempt is logged even when Refusal makes it fail.
    Log.push_back(how == TToolkitStart::Desktop          ? "start desktop"
                  : how == TToolkitStart::WithoutDisplay ? "start without display"
                                                         : "start test");
    error = Refusal;
    return Refusal.empty();
}

void TRecordingApplication::Finalize()
{
    Log.push_back("finalize");
    ::Application->DestroyComponents();
}

void TRecordingApplication::SetIdentity(const TApplicationIdentity&)
{
    Log.push_back("identity");
}

void TRecordingApplication::BringToFront(TForm* form)
{
    Log.push_back("front " + form->Name());
}

bool TRecordingPrinter::WritePdf(const std::string& path, const std::string&, TPaperSize, const TSheetPaint&,
                                 std::string& error)
{
    // The paint callback is not called, so a test sees the request but none of the page's drawing.
    Log.push_back("pdf " + path);
    error = "The recording backend writes no files";
    return false;
}

void TRecordingPrinter::PrintWithPreview(TForm*, const std::string& title, TPaperSize, const TSheetPaint&)
{
    Log.push_back("print " + title);
}

bool TRecordingPrinter::AskPdfPath(TForm*, const std::string& caption, const std::string&, std::string& path)
{
    Log.push_back("ask " + caption);
    // Written on cancel too, when it becomes empty; the return value tells the two cases apart.
    path = ChosenPath;
    return !ChosenPath.empty();
}

std::string TRecordingTranslator::Translate(std::string_view context, std::string_view source,
                                            std::string_view disambiguation)
{
    Asked.push_back(std::string(context) + "|" + std::string(source) + "|" + std::string(disambiguation));
    // Looked up by the source alone: a text in Words answers for every context and disambiguation,
    // which show only in Asked.
    auto it = Words.find(std::string(source));
    return it == Words.end() ? std::string(source) : it->second;
}

ITimerService& TRecordingBackend::Timers()
{
    return TestServices().Timers;
}

IScreenService& TRecordingBackend::Screen()
{
    return TestServices().Screen;
}

ICursorService& TRecordingBackend::Cursor()
{
    return TestServices().Cursor;
}

IMessageBoxService& TRecordingBackend::MessageBoxes()
{
    return TestServices().MessageBoxes;
}

IErrorDisplay& TRecordingBackend::Errors()
{
    return TestServices().Errors;
}

void TRecordingBackend::Reset()
{
    HandleLog.Reset();
    AccessibilityLog.Changes.clear();
    LoopLog.Reset();
    TextLog.Drawn.clear();
    ResourceFiles.Reads.clear();
    LibraryLog.Asked.clear();
    ApplicationLog.Log.clear();
    ApplicationLog.Refusal.clear();
    PrinterLog.Log.clear();
    TranslatorLog.Words.clear();
    TranslatorLog.Asked.clear();
    TestServices().Reset();
}

TRecordingBackend& RecordingBackend()
{
    // Built at the first call and the same object afterwards, so records carry over between tests
    // until Reset.
    static TRecordingBackend backend;
    return backend;
}
