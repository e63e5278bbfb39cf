#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Types.h"

class TFont;
using HWND = intptr_t;

// The OS services the program uses, each behind a small interface and each a piece of the backend
// (platform/core/Backend.h); the tests' doubles are in platform/testing/TestServices.h.
class IScreenService {
public:
    virtual ~IScreenService() = default;
    virtual TRect ScreenRect() = 0;
    virtual TRect WorkArea() = 0;
    // Height of a line of text in the font on this screen.
    virtual int FontTextHeight(const TFont& font) = 0;
};

class ICursorService {
public:
    virtual ~ICursorService() = default;
    virtual TPoint CursorPos() = 0;
};

// Window timers: each fires WM_TIMER at the utility window every period until killed.
class ITimerService {
public:
    virtual ~ITimerService() = default;
    virtual bool SetTimer(HWND window, unsigned id, unsigned milliseconds) = 0;
    virtual void KillTimer(HWND window, unsigned id) = 0;
};

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_SETFOREGROUND = 0x10000;
constexpr unsigned MB_TOPMOST = 0x40000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr int IDRETRY = 4;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    // Modal; returns the IDxxx of the button chosen (IDCANCEL when closed).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // The desktop's standard box about the program (its icon, name and the given text).
    virtual void About(const std::string& caption, const std::string& text) { MessageBox(text, caption, 0); }
};

// The application's standard error display.
class IErrorDisplay {
public:
    virtual ~IErrorDisplay() = default;
    virtual void ShowError(const std::string& message) = 0;
};

// The installed backend's services; EInvalidOperation, naming the service, when no backend is
// installed.
IScreenService& ScreenService();
ICursorService& CursorService();
ITimerService& TimerService();
IMessageBoxService& MessageBoxService();
IErrorDisplay& ErrorDisplay();

// Shorthands.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
void ShowAbout(const std::string& caption, const std::string& text);
TPoint CursorPos();
