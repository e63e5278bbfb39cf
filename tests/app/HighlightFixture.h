// The loaded main window, shown offscreen and prepared for its first paint, for the circle, popup
// and menu tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <array>
#include <memory>
#include <string>

#include "app/MainForm.h"
#include "controls/board/PopupForm.h"
#include "platform/graphics/Bitmap.h"
#include "platform/testing/TestServices.h"

class LoadedMainWindow : public testing::Test {
protected:
    // The screen double is 1024 x 768 with a 1024 x 738 work area: the maximised window fills the
    // work area and the 600 x 451 board image centres itself at (212, 143).
    static constexpr int BoardLeft = 212, BoardTop = 143;

    void SetUp() override
    {
        TestServices().Reset();
        form = std::make_unique<TMainForm>(nullptr);
        form->OnActivate = nullptr; // the supporter's windows are tested on their own
        form->ShowForm();
        form->PrepareControls(); // as before the first paint: design position, centring, images, menu entries
    }
    void TearDown() override
    {
        form.reset();
        QApplication::processEvents();
    }

    void Paint() { form->BoardImage1->PaintTo(surface); }
    // Cursor and pointer at a point given in the board image's client coordinates.
    void MoveOnBoard(int x, int y)
    {
        TestServices().Cursor.Pos = {BoardLeft + x, BoardTop + y};
        form->BoardImage1->MouseMoveAt(x, y);
    }
    // The centre of a circle, in board coordinates.
    static TPoint Centre(const TBoardHighlight* c) { return {c->Left() + c->Width() / 2, c->Top() + c->Height() / 2}; }
    void MoveOnto(const TBoardHighlight* c) { MoveOnBoard(Centre(c).X, Centre(c).Y); }
    // A spot of the photograph far from every circle.
    void MoveOffCircles() { MoveOnBoard(500, 400); }
    void ClickOn(const TBoardHighlight* c)
    {
        form->BoardImage1->MouseDownAt(mbLeft, Centre(c).X, Centre(c).Y);
        form->BoardImage1->MouseUpAt(mbLeft, Centre(c).X, Centre(c).Y);
    }

    std::array<TBoardHighlight*, 8> Termination() const
    {
        return {form->TermHighlightA1, form->TermHighlightA2, form->TermHighlightB1, form->TermHighlightB2,
                form->TermHighlightC1, form->TermHighlightC2, form->TermHighlightD1, form->TermHighlightD2};
    }
    TPopupForm* TerminPopup() const { return dynamic_cast<TPopupForm*>(form->TerminPanel->Parent()); }
    TPopupForm* ClockPopup() const { return dynamic_cast<TPopupForm*>(form->ClockPanel->Parent()); }
    TMenuItem* Item(const std::string& name) const { return dynamic_cast<TMenuItem*>(form->FindComponent(name)); }

    // Whether the circle's rectangle on the last painted surface shows the given image.
    bool Shows(const TBoardHighlight* c, const TBitmap& image) const
    {
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                if ((surface.ScanLine(c->Top() + y)[c->Left() + x] & 0xFFFFFF) != (image.ScanLine(y)[x] & 0xFFFFFF))
                    return false;
        return true;
    }

    std::unique_ptr<TMainForm> form;
    TBitmap surface;
};
