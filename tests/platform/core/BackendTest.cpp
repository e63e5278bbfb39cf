// The model without a backend: what needs the toolkit says so clearly; the rest works on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/controls/HandleFactory.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Startup.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextRendering.h"
#include "platform/os/EventLoop.h"
#include "platform/os/Resources.h"

namespace {

struct TNeedsToolkit {
    const char* Name;
    std::function<void()> Use;
};

} // namespace

TEST(ModelWithoutBackend, WhatNeedsTheToolkitRaisesAClearError)
{
    int argc = 0;
    std::string error;
    const TNeedsToolkit cases[] = {
        {"Text rendering", [] { MeasureTextWidth(TFont(), "x"); }},
        {"Reading a resource", [] { ReadResource(":/layout/MainForm.lay"); }},
        {"The event loop", [] { EventLoop(); }},
        {"Starting the application", [&] { InitializeApplication(argc, nullptr, error); }},
        {"Creating a window", [] {
             TForm form(nullptr);
             form.ShowForm();
         }},
    };
    for (const TNeedsToolkit& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Use();
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOperation& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(c.Name, 0), 0u) << message;
            EXPECT_NE(message.find("InstallQtBackend"), std::string::npos) << message;
        }
    }
}

TEST(ModelWithoutBackend, EndingOrPumpingALoopThatDoesNotRunDoesNothing)
{
    TForm form(nullptr);
    Application->ProcessMessages();
    Application->Terminate();
    EXPECT_TRUE(Application->Terminated());
    // A terminated application does not start its loop.
    EXPECT_EQ(Application->Run(), 0);
}
