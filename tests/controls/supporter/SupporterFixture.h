/*
 * Prepares a fresh main window that owns one configured supporter, with the test services and the
 * driver binding reset first. The company, card and calling-hours strings set here reappear in the
 * captions and texts that the tests compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/HelpForm.h"
#include "controls/supporter/PCIForm.h"
#include "controls/supporter/TechForm.h"
#include "driver/KorDrv.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/testing/TestServices.h"
#include "tests/common/NamedChild.h"

// A bare main window carrying a supporter with this card's stored settings.
class SupporterTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestServices().Reset();
        ResetDriverBinding();
        Main = std::make_unique<TForm>(nullptr);
        ASSERT_EQ(Application->MainForm(), Main.get()) << "another window was left behind as the main window";
        Sup = new TSetupSupporter(Main.get());
        Sup->SetName("SetSup");
        Sup->SetCompanyName("KORVEL");
        Sup->SetCardNameA("VELUM-4");
        Sup->SetCallHow("between 8 am and 5 pm Pacific Time at (555) 010-4477");
        Sup->SetMultiPort(true);
        Sup->SetChangeButtons(true);
    }
    void TearDown() override
    {
        // The window owns the supporter, so this destroys both, and Sup must not be used or
        // deleted afterwards.
        Main.reset();
        ResetDriverBinding();
    }

    TTestServices& Services() { return TestServices(); }
    // Looks for timer 1 on the supporter's own window handle, so Sup must still exist.
    bool TimerRunning() { return Services().Timers.IsRunning(Sup->WindowHandle(), 1); }

    std::unique_ptr<TForm> Main;
    TSetupSupporter* Sup = nullptr;
};
