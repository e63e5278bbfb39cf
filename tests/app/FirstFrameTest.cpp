// The first frame that reaches the screen already shows the photograph centred: the board image
// centres itself in its first paint, and on a real display that paint happens before the window
// is first exposed.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "app/MainForm.h"
#include "controls/board/BoardImage.h"
#include "platform/testing/TestServices.h"
#include "platform/qt/QtBackend.h"

namespace {

TEST(FirstFrame, ThePhotographIsCentredBeforeTheWindowIsFirstExposed)
{
    TestServices().Reset();
    auto form = std::make_unique<TMainForm>(nullptr);
    form->OnActivate = nullptr;
    ASSERT_EQ(form->BoardImage1->Left(), 166);
    SetWindowSystemFeedback(true);
    form->ShowForm(); // no event has run yet: nothing has been exposed or painted
    SetWindowSystemFeedback(false);
    // The test screen's work area is 1024 x 738; the window's outer width and height centre it.
    EXPECT_EQ(form->BoardImage1->Left(), (form->Width() - 600) / 2);
    EXPECT_EQ(form->BoardImage1->Top(), (form->Height() - 451) / 2);
    EXPECT_TRUE(form->BoardImage1->DesignPosSaved());
    EXPECT_EQ(form->BoardImage1->DesignLeft(), 166);
    form.reset();
    QApplication::processEvents();
}

} // namespace
