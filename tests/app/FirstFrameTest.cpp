// The first frame that reaches the screen already shows the photograph centred: the board image
// centres itself as it is prepared for its first paint, and on a real display the window prepares
// its controls when it is shown, before it is first exposed. Once the window system has sized and framed the window, the photograph sits
// centred in the window's real outer size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "app/MainForm.h"
#include "controls/board/BoardImage.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtHandle.h"
#include "platform/testing/TestServices.h"

namespace {

TEST(FirstFrame, ThePhotographIsCentredBeforeTheWindowIsFirstExposedAndInItsRealOuterSize)
{
    TestServices().Reset();
    auto form = std::make_unique<TMainForm>(nullptr);
    form->OnActivate = nullptr;
    ASSERT_EQ(form->BoardImage1->Left(), 166);
    SetWindowSystemFeedback(true);
    form->ShowForm(); // no event has run yet: nothing has been exposed or painted
    EXPECT_NE(form->BoardImage1->Left(), 166);
    EXPECT_TRUE(form->BoardImage1->DesignPosSaved());
    EXPECT_EQ(form->BoardImage1->DesignLeft(), 166);

    auto* handle = dynamic_cast<TQtHandle*>(form->Handle());
    ASSERT_NE(handle, nullptr);
    QWidget* window = handle->Widget();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    window->repaint();
    const QRect outer = window->frameGeometry();
    SetWindowSystemFeedback(false);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(form->Width(), outer.width());
    EXPECT_EQ(form->Height(), outer.height());
    EXPECT_EQ(form->BoardImage1->Left(), (outer.width() - 600) / 2);
    EXPECT_EQ(form->BoardImage1->Top(), (outer.height() - 451) / 2);
    form.reset();
    QApplication::processEvents();
}

} // namespace
