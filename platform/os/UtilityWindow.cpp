/*
 * Keeps one map from made-up window handles to handler functions, so that messages and timer ticks
 * can reach code without a real window. AllocateHWnd adds an entry, SendMessage looks it up and
 * calls it, and DeliverTimer sends a tick down the same path as WM_TIMER.
 */
#include "platform/os/UtilityWindow.h"

#include <map>

namespace {

std::map<HWND, TWndMethod>& Windows()
{
    static std::map<HWND, TWndMethod> windows;
    return windows;
}

HWND gNextWindow = 0x1000;

} // namespace

HWND AllocateHWnd(TWndMethod method)
{
    // Handles count up from 0x1001 and deallocation does not free them for reuse, so a late tick
    // finds no entry rather than another handler.
    HWND window = ++gNextWindow;
    Windows()[window] = std::move(method);
    return window;
}

void DeallocateHWnd(HWND window)
{
    Windows().erase(window);
}

bool IsUtilityWindow(HWND window)
{
    return Windows().count(window) != 0;
}

intptr_t SendMessage(HWND window, uint32_t msg, intptr_t wparam, intptr_t lparam)
{
    auto it = Windows().find(window);
    if (it == Windows().end())
        return 0;
    TMessage message{msg, wparam, lparam, 0};
    TWndMethod method = it->second; // the handler may deallocate its own window
    method(message);
    return message.Result;
}

intptr_t DefWindowProc(HWND, TMessage& message)
{
    message.Result = 0;
    return 0;
}

bool SetTimer(HWND window, unsigned id, unsigned milliseconds)
{
    return IsUtilityWindow(window) && TimerService().SetTimer(window, id, milliseconds);
}

void KillTimer(HWND window, unsigned id)
{
    TimerService().KillTimer(window, id);
}

void DeliverTimer(HWND window, unsigned id)
{
    SendMessage(window, WM_TIMER, static_cast<intptr_t>(id), 0);
}
