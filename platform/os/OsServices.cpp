#include "platform/os/OsServices.h"

namespace {
TOsServices gServices;
}

TOsServices& OsServices()
{
    return gServices;
}

void SetOsServices(const TOsServices& services)
{
    gServices = services;
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    IMessageBoxService* boxes = gServices.MessageBoxes;
    return boxes != nullptr ? boxes->MessageBox(text, caption, flags) : IDCANCEL;
}

void ShowAbout(const std::string& caption, const std::string& text)
{
    if (IMessageBoxService* boxes = gServices.MessageBoxes)
        boxes->About(caption, text);
}

TPoint CursorPos()
{
    ICursorService* cursor = gServices.Cursor;
    return cursor != nullptr ? cursor->CursorPos() : TPoint{};
}
