// Painting only draws: what a control does before its first paint (the board image recording its
// place and centring, a circle capturing the photograph beneath it, a jumper turning over) happens
// in its preparation, which a paint runs first and which a window runs before it is shown.
#include <gtest/gtest.h>

#include <memory>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/TwoJumper.h"
#include "platform/controls/CustomPanel.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

constexpr uint32_t kPhoto = 0xFF204060u;

uint32_t Rgb(uint32_t pixel) { return pixel & 0xFFFFFF; }

// A 300 x 200 parent holding a 100 x 50 board image at (10, 20) with a plain photograph, and a
// radio panel with a jumper whose orientation changed axis after its first preparation.
class PaintOnlyDraws : public testing::Test {
protected:
    void SetUp() override
    {
        parent.SetBounds(0, 0, 300, 200);
        board = new TBoardImage(&parent);
        board->SetParent(&parent);
        board->SetAutoSize(false);
        board->SetStretch(true);
        board->SetBounds(10, 20, 100, 50);
        TPicture picture;
        auto photo = std::make_unique<TBitmap>();
        photo->SetSize(100, 50);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                photo->ScanLine(y)[x] = kPhoto;
        picture.SetGraphic(std::move(photo));
        board->SetPicture(&picture);
        first = AddCircle(10, 10);
        second = AddCircle(20, 10); // over the right half of the first
        outside = AddCircle(-5, 30); // reaches 5 pixels beyond the board's left edge
        panel = new TRadioPanel(&parent);
        panel->SetParent(&parent);
        panel->SetVisible(true);
        jumper = new TTwoJumper(panel);
        jumper->SetParent(panel);
        jumper->Prepare();
        jumper->SetOrientation(otRight);
    }

    TBoardHighlight* AddCircle(int left, int top)
    {
        auto* c = new TBoardHighlight(board);
        c->SetParent(board);
        c->SetBounds(left, top, 20, 20);
        return c;
    }

    // Paints the control alone, as its parent would, onto a scratch surface.
    static void PaintAlone(TControl& control)
    {
        TBitmap surface;
        surface.SetSize(300, 200);
        TCanvas canvas(&surface);
        control.SetPaintCanvas(&canvas);
        control.Paint();
        control.SetPaintCanvas(nullptr);
    }

    TCustomPanel parent{nullptr};
    TBoardImage* board = nullptr;
    TBoardHighlight* first = nullptr;
    TBoardHighlight* second = nullptr;
    TBoardHighlight* outside = nullptr;
    TRadioPanel* panel = nullptr;
    TTwoJumper* jumper = nullptr;
};

TEST_F(PaintOnlyDraws, PaintChangesNoPlaceSizeOrImage)
{
    for (TControl* c : std::initializer_list<TControl*>{board, first, second, jumper})
        PaintAlone(*c);
    EXPECT_EQ(board->BoundsRect(), Rect(10, 20, 110, 70));
    EXPECT_FALSE(board->DesignPosSaved());
    EXPECT_FALSE(first->ImagesBuilt());
    EXPECT_EQ(first->RestBitmap().Width(), 0);
    EXPECT_TRUE(jumper->SwapPending());
    EXPECT_EQ(jumper->BoundsRect(), Rect(0, 0, 34, 18));
}

TEST_F(PaintOnlyDraws, PreparingDoesWhatTheFirstPaintNeedsWithoutPainting)
{
    parent.PrepareControls();
    EXPECT_TRUE(board->DesignPosSaved());
    EXPECT_EQ(board->DesignLeft(), 10);
    EXPECT_EQ(board->DesignTop(), 20);
    EXPECT_EQ(board->BoundsRect(), Rect(100, 75, 200, 125)) << "centred after recording";
    EXPECT_TRUE(first->ImagesBuilt());
    EXPECT_EQ(jumper->BoundsRect(), Rect(0, 0, 18, 34)) << "turned over";
    EXPECT_FALSE(jumper->SwapPending());
    // A paint then shows exactly the prepared images.
    const TBitmap rest = first->RestBitmap();
    TBitmap surface;
    board->PaintTo(surface);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) // the part the second circle leaves uncovered
            ASSERT_EQ(surface.ScanLine(10 + y)[10 + x], rest.ScanLine(y)[x]) << x << ", " << y;
}

TEST_F(PaintOnlyDraws, EachCircleCapturesWhatIsPaintedBeneathItInChildListOrder)
{
    board->PrepareControls();
    // (1, 2) of the second circle lies outside its own ellipse, so its images keep what was beneath:
    // (11, 2) of the first circle, inside that one's ellipse, shaded.
    ASSERT_NE(Rgb(first->RestBitmap().ScanLine(2)[11]), Rgb(kPhoto));
    for (const TBitmap* image : {&second->RestBitmap(), &second->LitBitmap(), &second->AccentBitmap()})
        EXPECT_EQ(Rgb(image->ScanLine(2)[1]), Rgb(first->RestBitmap().ScanLine(2)[11]));
    // The first circle was prepared before the second painted over it: its corner is the photograph.
    EXPECT_EQ(Rgb(first->RestBitmap().ScanLine(2)[18]), Rgb(kPhoto));
    // Beyond the board's client area a circle captures black.
    EXPECT_EQ(Rgb(outside->RestBitmap().ScanLine(0)[0]), 0u);
    EXPECT_EQ(Rgb(outside->RestBitmap().ScanLine(0)[5]), Rgb(kPhoto));
}

TEST_F(PaintOnlyDraws, APaintPreparesFirstAndAHiddenCircleWaitsUntilItShows)
{
    second->SetVisible(false);
    TBitmap surface;
    board->PaintTo(surface);
    EXPECT_TRUE(board->DesignPosSaved());
    EXPECT_TRUE(first->ImagesBuilt());
    EXPECT_FALSE(second->ImagesBuilt());
    second->SetVisible(true);
    board->PaintTo(surface);
    EXPECT_TRUE(second->ImagesBuilt());
}

} // namespace
