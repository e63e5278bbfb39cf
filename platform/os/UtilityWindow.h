#pragma once

#include <functional>

#include "platform/core/Messages.h"
#include "platform/os/OsServices.h"

// Windowless receivers of messages (timer ticks) with a window procedure of their own.
using TWndMethod = std::function<void(TMessage&)>;

HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND window);
bool IsUtilityWindow(HWND window);
intptr_t SendMessage(HWND window, uint32_t msg, intptr_t wparam, intptr_t lparam);
// The system's default window procedure.
intptr_t DefWindowProc(HWND window, TMessage& message);

bool SetTimer(HWND window, unsigned id, unsigned milliseconds);
void KillTimer(HWND window, unsigned id);
// Called by timer services when a timer fires.
void DeliverTimer(HWND window, unsigned id);
