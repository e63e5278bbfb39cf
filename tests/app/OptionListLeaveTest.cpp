// A popup entered from its circle closes when the pointer leaves it, but not while its option list
// is dropped down: then the list's closing decides, whatever order the toolkit reports things in.
#include "tests/app/HighlightFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>

#include "platform/qt/ControlWidget.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtHandle.h"

namespace {

class OptionListLeave : public LoadedMainWindow {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        // The leaves the window system reports are followed, as in the program.
        SetWindowSystemFeedback(true);
        MoveOnto(form->TermHighlightB1);
        popup = TerminPopup();
        ASSERT_NE(popup, nullptr);
        window = dynamic_cast<TFormWindow*>(static_cast<TQtHandle*>(popup->Handle())->Widget());
        ASSERT_NE(window, nullptr);
        list = static_cast<QComboBox*>(static_cast<TQtHandle*>(form->LDBox->Handle())->Widget());
        // From the circle straight into the popup, onto its option list's button.
        PointerAt(list->mapToGlobal(list->rect().center()));
        form->BoardImage1->MouseLeft();
        ASSERT_TRUE(popup->Visible());
        ASSERT_TRUE(popup->ClosesOnLeave());
    }
    void TearDown() override
    {
        if (list != nullptr)
            list->hidePopup();
        SetWindowSystemFeedback(false);
        LoadedMainWindow::TearDown();
    }

    // The toolkit's cursor and the model's together.
    static void PointerAt(QPoint p)
    {
        QCursor::setPos(p);
        TestServices().Cursor.Pos = {p.x(), p.y()};
    }
    // Events for long enough that every check of the pointer that follows a leave has run.
    static void RunEvents()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 200)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    TPopupForm* popup = nullptr;
    TFormWindow* window = nullptr;
    QComboBox* list = nullptr;
};

// A click held for a moment (or answered late on a busy machine) drops the list down while the
// button is still pressed: the toolkit then reports the client area left with the pointer still
// over the popup, and the pointer leaves the popup's frame with the list open.
TEST_F(OptionListLeave, LeavingWhileTheListIsOpenIsDecidedWhenTheListCloses)
{
    for (const bool backInside : {false, true}) {
        list->showPopup();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window->Client(), &leave);
        PointerAt(window->frameGeometry().bottomRight() + QPoint(150, 150));
        RunEvents();
        ASSERT_TRUE(popup->Visible()) << "the popup closed while its option list was open";

        if (backInside)
            PointerAt(list->mapToGlobal(list->rect().center()));
        list->hidePopup();
        RunEvents();
        if (backInside) {
            EXPECT_TRUE(popup->Visible()) << "the list closed with the pointer over the popup";
            // Leaving afterwards still closes it.
            PointerAt(window->frameGeometry().bottomRight() + QPoint(150, 150));
            RunEvents();
        }
        EXPECT_FALSE(popup->Visible()) << "the list closed with the pointer outside (back inside first: "
                                       << backInside << ")";
        if (!backInside) {
            // Again from the circle, for the second round.
            MoveOnto(form->TermHighlightB1);
            ASSERT_TRUE(popup->Visible());
            PointerAt(list->mapToGlobal(list->rect().center()));
            form->BoardImage1->MouseLeft();
            ASSERT_TRUE(popup->ClosesOnLeave());
        }
    }
}

} // namespace
