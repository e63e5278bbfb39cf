/*
 * Fetches each OS service from the installed backend at the moment of the call; no reference is
 * kept here. The shorthands go through the same accessors, so without a backend they fail as those
 * do.
 */
#include "platform/os/OsServices.h"

#include "platform/core/Backend.h"

IScreenService& ScreenService()
{
    return Backend("The screen").Screen();
}

ICursorService& CursorService()
{
    return Backend("The cursor position").Cursor();
}

ITimerService& TimerService()
{
    return Backend("A window timer").Timers();
}

IMessageBoxService& MessageBoxService()
{
    return Backend("A message box").MessageBoxes();
}

IErrorDisplay& ErrorDisplay()
{
    return Backend("The error display").Errors();
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return MessageBoxService().MessageBox(text, caption, flags);
}

void ShowAbout(const std::string& caption, const std::string& text)
{
    MessageBoxService().About(caption, text);
}

TPoint CursorPos()
{
    return CursorService().CursorPos();
}
