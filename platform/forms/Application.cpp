/*
 * Ties the program's life to its main form and to the backend's event loop. The first form
 * reported by FormCreated becomes the main one, Run shows it if needed and enters the loop, and
 * Terminate sets a flag and asks the loop to exit. Errors end up in the error display as plain
 * messages.
 */
#include "platform/forms/Application.h"

#include "platform/core/Backend.h"
#include "platform/core/Translation.h"
#include "platform/forms/Form.h"
#include "platform/os/EventLoop.h"
#include "platform/os/OsServices.h"

namespace {
TApplication gApplication;
}

TApplication* Application = &gApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

void TApplication::FormCreated(TForm* form)
{
    if (FMainForm == nullptr)
        FMainForm = form;
}

void TApplication::FormDestroyed(TForm* form)
{
    if (FMainForm == form) {
        // Clearing both lets the next form created become the main one and Run start again after
        // an earlier Terminate.
        FMainForm = nullptr;
        FTerminated = false;
    }
}

int TApplication::Run()
{
    if (FMainForm == nullptr || FTerminated)
        return 0;
    if (!FMainForm->Visible())
        FMainForm->ShowForm();
    return EventLoop().Exec();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Without a backend no loop can be running: there is nothing to end but the flag.
    if (BackendInstalled())
        EventLoop().Exit(0);
}

void TApplication::ProcessMessages()
{
    EventLoop().ProcessEvents();
}

void TApplication::ShowException(const std::exception& error)
{
    ShowException(std::string(error.what()));
}

void TApplication::ShowException(const std::string& message)
{
    ErrorDisplay().ShowError(message);
}

void TApplication::HandleException()
{
    try {
        // Rethrows the exception in flight to learn its type; with none being handled, this ends
        // the process through std::terminate.
        throw;
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Tr("TApplication", "Unknown error"));
    }
}
