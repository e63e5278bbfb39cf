/*
 * Holds the application's form list behind the global Screen pointer and asks the screen service
 * for its rectangles on each call.
 */
#include "platform/forms/Screen.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/os/OsServices.h"

namespace {
TScreen gScreen;
}

TScreen* Screen = &gScreen;

TRect TScreen::ScreenRect() const
{
    return ScreenService().ScreenRect();
}

TRect TScreen::WorkAreaRect() const
{
    return ScreenService().WorkArea();
}

void TScreen::AddForm(TForm* form)
{
    FForms.push_back(form);
    if (Application != nullptr)
        Application->FormCreated(form);
}

void TScreen::RemoveForm(TForm* form)
{
    // Removing a form that was never added changes nothing in the list.
    FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
    if (FActiveForm == form)
        FActiveForm = nullptr;
    if (Application != nullptr)
        Application->FormDestroyed(form);
}
