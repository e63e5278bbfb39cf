#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/os/OsServices.h"

// Test doubles of the OS services: a screen of a chosen size, a cursor that sits where the test puts
// it, timers driven by a manual clock, message boxes answered from a queue, and a recorded error
// display. The test backends (TestBackend.h, RecordingBackend.h) answer with them.
class TFakeScreen : public IScreenService {
public:
    TRect Screen = Rect(0, 0, 1024, 768);
    TRect Work = Rect(0, 0, 1024, 738);
    int TextHeight = 13;
    TRect ScreenRect() override { return Screen; }
    TRect WorkArea() override { return Work; }
    int FontTextHeight(const TFont&) override { return TextHeight; }
};

class TFakeCursor : public ICursorService {
public:
    TPoint Pos;
    TPoint CursorPos() override { return Pos; }
};

class TFakeTimers : public ITimerService {
public:
    bool Refuse = false;
    bool SetTimer(HWND window, unsigned id, unsigned milliseconds) override;
    void KillTimer(HWND window, unsigned id) override;
    bool IsRunning(HWND window, unsigned id) const;
    int RunningCount() const { return static_cast<int>(FTimers.size()); }
    // Moves the clock on, delivering every tick that falls due, in time order.
    void Advance(unsigned milliseconds);
    unsigned Now() const { return FNow; }
    void Reset();

private:
    struct Timer {
        unsigned Period;
        unsigned Due;
    };
    std::map<std::pair<HWND, unsigned>, Timer> FTimers;
    unsigned FNow = 0;
};

class TFakeMessageBoxes : public IMessageBoxService {
public:
    struct Call {
        std::string Text;
        std::string Caption;
        unsigned Flags;
    };
    std::deque<int> Answers; // when empty: IDOK for MB_OK boxes, IDCANCEL otherwise
    std::vector<Call> Calls;
    // Runs while the box is "open", as a modal loop would let other things happen.
    std::function<void()> WhileOpen;
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
};

class TFakeErrors : public IErrorDisplay {
public:
    std::vector<std::string> Shown;
    void ShowError(const std::string& message) override { Shown.push_back(message); }
};

struct TTestServices {
    TFakeScreen Screen;
    TFakeCursor Cursor;
    TFakeTimers Timers;
    TFakeMessageBoxes MessageBoxes;
    TFakeErrors Errors;
    // Back to a fresh state.
    void Reset();
};

TTestServices& TestServices();
