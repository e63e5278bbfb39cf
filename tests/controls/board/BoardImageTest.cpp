// The board image: sizing to the picture, the destination rectangle, centring on its parent, the
// design position, setters that change nothing, and the guided-tour message without a first circle.
#include <gtest/gtest.h>

#include <memory>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/controls/CustomPanel.h"
#include "platform/forms/Screen.h"
#include "platform/testing/TestServices.h"

namespace {

// Checks the board image's geometry by setting its properties, giving it a picture and reading
// back its size, position or destination rectangle. This helper supplies a bitmap whose pixels are
// left unset, since the tests that use it look only at dimensions. Results that depend on centring
// or the design position are read after PaintTo onto a scratch surface, because that work is done
// when the board paints, not when its bounds are set.
void SetPictureOfSize(TBoardImage& board, int w, int h)
{
    TPicture picture;
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(w, h);
    picture.SetGraphic(std::move(bmp));
    board.SetPicture(&picture);
}

TEST(BoardImage, NewPanelDefaults)
{
    TBoardImage board(nullptr);
    EXPECT_EQ(board.Width(), 105);
    EXPECT_EQ(board.Height(), 105);
    EXPECT_DOUBLE_EQ(board.AspectRatio(), 1.0);
    EXPECT_TRUE(board.AutoSize());
    EXPECT_TRUE(board.Scale());
    EXPECT_TRUE(board.CenterOnForm());
    EXPECT_FALSE(board.Stretch());
    EXPECT_FALSE(board.Center());
    EXPECT_FALSE(board.DesignPosSaved());
    EXPECT_EQ(board.First(), nullptr);
    EXPECT_EQ(board.Menu(), nullptr);
}

TEST(BoardImage, PictureSizesThePanelAndSetsTheAspectRatio)
{
    TBoardImage board(nullptr);
    SetPictureOfSize(board, 200, 150);
    EXPECT_EQ(board.Width(), 200);
    EXPECT_EQ(board.Height(), 150);
    // The ratio is height over width: 150 / 200 = 0.75.
    EXPECT_DOUBLE_EQ(board.AspectRatio(), 0.75);
}

TEST(BoardImage, ZeroSizedPictureKeepsRatioAndSize)
{
    // One zero side is enough to leave the board alone: it keeps the default ratio of 1.0, so no
    // division by a zero width reaches it, and stays 105 x 105 even with AutoSize on.
    for (auto [w, h] : {std::pair{0, 40}, std::pair{40, 0}, std::pair{0, 0}}) {
        TBoardImage board(nullptr);
        SetPictureOfSize(board, w, h);
        EXPECT_DOUBLE_EQ(board.AspectRatio(), 1.0) << w << " x " << h;
        EXPECT_EQ(board.Width(), 105);
        EXPECT_EQ(board.Height(), 105);
    }
    // A ratio already set stays too.
    TBoardImage board(nullptr);
    SetPictureOfSize(board, 100, 50);
    // The zero width must not disturb what the 100 x 50 picture set: the ratio stays 50 / 100 =
    // 0.5, and the height does not become 30.
    SetPictureOfSize(board, 0, 30);
    EXPECT_DOUBLE_EQ(board.AspectRatio(), 0.5);
    EXPECT_EQ(board.Width(), 100);
    EXPECT_EQ(board.Height(), 50);
}

TEST(BoardImage, DestinationRectangle)
{
    // Stretch wins over Center, as the second row shows. A centred picture is offset by half the
    // difference, truncated toward zero: for 150 x 121 in 100 x 80, left is -50 / 2 = -25 and top
    // is -41 / 2 = -20, which puts right at 125 and bottom at 101.
    struct Case {
        bool stretch, center;
        int pw, ph;
        TRect want;
    } const cases[] = {
        {true, false, 150, 120, Rect(0, 0, 100, 80)},   // any proportions fill the client area
        {true, true, 30, 300, Rect(0, 0, 100, 80)},
        {false, true, 150, 121, Rect(-25, -20, 125, 101)}, // larger: cut off on all sides
        {false, true, 40, 30, Rect(30, 25, 70, 55)},
        {false, false, 150, 120, Rect(0, 0, 150, 120)},
    };
    for (const Case& c : cases) {
        TBoardImage board(nullptr);
        // With AutoSize on, the picture would resize the board and the client area would no longer
        // be 100 x 80.
        board.SetAutoSize(false);
        board.SetBounds(0, 0, 100, 80);
        board.SetStretch(c.stretch);
        board.SetCenter(c.center);
        SetPictureOfSize(board, c.pw, c.ph);
        EXPECT_EQ(board.DestinationRect(), c.want) << c.stretch << c.center << " " << c.pw << " x " << c.ph;
    }
}

TEST(BoardImage, StretchedPictureIsDrawnOverTheWholePanel)
{
    TBoardImage board(nullptr);
    board.SetCenterOnForm(false);
    board.SetAutoSize(false);
    board.SetBounds(0, 0, 40, 20);
    board.SetStretch(true);
    TPicture picture;
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(2, 2);
    // Four different colours make each corner identify its source pixel: stretched to 40 x 20,
    // every pixel covers a 20 x 10 block. The checks below mask out the alpha byte and compare
    // colour only.
    bmp->ScanLine(0)[0] = 0xFFFF0000u;
    bmp->ScanLine(0)[1] = 0xFF00FF00u;
    bmp->ScanLine(1)[0] = 0xFF0000FFu;
    bmp->ScanLine(1)[1] = 0xFFFFFFFFu;
    picture.SetGraphic(std::move(bmp));
    board.SetPicture(&picture);
    TBitmap surface;
    board.PaintTo(surface);
    EXPECT_EQ(surface.ScanLine(0)[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(surface.ScanLine(0)[39] & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(surface.ScanLine(19)[0] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(surface.ScanLine(19)[39] & 0xFFFFFF, 0xFFFFFFu);
}

TEST(BoardImage, CentresByTheParentsOuterSizeTruncatingTowardZero)
{
    struct Case {
        int parentWidth, parentHeight;
        // Expected positions for a 600 x 451 board. Width 599 gives -1 / 2 = 0, where rounding
        // down would give -1; height 460 gives 9 / 2 = 4; height 449 gives -2 / 2 = -1, so a
        // parent that is too small yields a negative position.
        int left, top;
    } const cases[] = {{590, 451, -5, 0}, {599, 460, 0, 4}, {1024, 738, 212, 143}, {601, 449, 0, -1}};
    for (const Case& c : cases) {
        TCustomPanel parent(nullptr);
        parent.SetBounds(0, 0, c.parentWidth, c.parentHeight);
        auto* board = new TBoardImage(&parent);
        board->SetParent(&parent);
        board->SetAutoSize(false);
        // This start differs from every centred result, so the design position checked below
        // cannot be mistaken for the place the board moved to.
        board->SetBounds(166, 130, 600, 451);
        TBitmap surface;
        board->PaintTo(surface);
        EXPECT_EQ(board->Left(), c.left) << c.parentWidth;
        EXPECT_EQ(board->Top(), c.top) << c.parentHeight;
        EXPECT_EQ(board->DesignLeft(), 166);
        EXPECT_EQ(board->DesignTop(), 130);
    }
}

TEST(BoardImage, DesignPositionIsRecordedOnceAtTheFirstPaint)
{
    TCustomPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    auto* board = new TBoardImage(&parent);
    board->SetParent(&parent);
    board->SetAutoSize(false);
    board->SetBounds(10, 20, 100, 50);
    board->SetBounds(11, 21, 100, 50); // moves before the first paint count
    TBitmap surface;
    board->PaintTo(surface);
    EXPECT_TRUE(board->DesignPosSaved());
    // Centred in 300 x 200: (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75.
    EXPECT_EQ(board->Left(), 100);
    EXPECT_EQ(board->Top(), 75);
    parent.SetBounds(0, 0, 500, 400);
    board->PaintTo(surface);
    EXPECT_EQ(board->Left(), 200) << "it follows the parent at every paint";
    EXPECT_EQ(board->Top(), 175);
    // With centring off the next paint leaves the board at (3, 4). The design position still reads
    // (11, 21), so neither the centred places nor this later move overwrote it.
    board->SetCenterOnForm(false);
    board->SetBounds(3, 4, 100, 50);
    board->PaintTo(surface);
    EXPECT_EQ(board->Left(), 3);
    EXPECT_EQ(board->DesignLeft(), 11);
    EXPECT_EQ(board->DesignTop(), 21);
}

TEST(BoardImage, CenterOnFormOffStillRecordsTheDesignPosition)
{
    TCustomPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    auto* board = new TBoardImage(&parent);
    board->SetParent(&parent);
    board->SetCenterOnForm(false);
    board->SetBounds(7, 9, 100, 50);
    TBitmap surface;
    board->PaintTo(surface);
    EXPECT_TRUE(board->DesignPosSaved());
    EXPECT_EQ(board->DesignLeft(), 7);
    EXPECT_EQ(board->DesignTop(), 9);
    // Centring would have moved it to (300 - 100) / 2 = 100.
    EXPECT_EQ(board->Left(), 7);
}

TEST(BoardImage, ScaleHasNoEffectWhileRunning)
{
    TBoardImage board(nullptr);
    board.SetCenterOnForm(false);
    SetPictureOfSize(board, 200, 100);
    board.SetAutoSize(false);
    // At the picture's ratio of 0.5 a width of 200 would call for a height of 100. Scale is on by
    // default, yet the paint must keep 170.
    board.SetBounds(0, 0, 200, 170);
    TBitmap surface;
    board.PaintTo(surface);
    EXPECT_EQ(board.Height(), 170);
}

TEST(BoardImage, SettersWithTheSameValueDoNothing)
{
    using Setter = void (TBoardImage::*)(bool);
    using Getter = bool (TBoardImage::*)() const;
    // Member pointers let one loop put every property through the same two steps: set the current
    // value, then its opposite.
    struct Prop {
        const char* name;
        Getter get;
        Setter set;
    } const props[] = {{"Stretch", &TBoardImage::Stretch, &TBoardImage::SetStretch},
                       {"Center", &TBoardImage::Center, &TBoardImage::SetCenter},
                       {"Scale", &TBoardImage::Scale, &TBoardImage::SetScale},
                       {"Transparent", &TBoardImage::Transparent, &TBoardImage::SetTransparent}};
    for (const Prop& p : props) {
        TBoardImage board(nullptr);
        SetPictureOfSize(board, 50, 40);
        // Counted after the picture is set, so that repaints requested by the setup do not matter.
        const int before = board.RepaintRequests();
        // Reading the value first keeps the check independent of each property's default.
        const bool value = (board.*p.get)();
        (board.*p.set)(value);
        EXPECT_EQ(board.RepaintRequests(), before) << p.name;
        (board.*p.set)(!value);
        EXPECT_EQ((board.*p.get)(), !value) << p.name;
        EXPECT_GT(board.RepaintRequests(), before) << p.name << ": a change repaints";
    }
}

TEST(BoardImage, TourMessageWithoutFirstDoesNothing)
{
    TestServices().Reset();
    TCustomPanel parent(nullptr);
    auto* board = new TBoardImage(&parent);
    board->SetParent(&parent);
    // The circle is a child of the board, but the board's First is never set; having a circle on
    // it is not enough to start the tour.
    auto* circle = new TBoardHighlight(&parent);
    circle->SetParent(board);
    circle->SetTitle("&Clock");
    // Compared with the count before the message rather than with zero, so forms that already
    // exist do not affect the check that no popup was created.
    const int forms = Screen->FormCount();
    EXPECT_EQ(board->Perform(1186, 0, 0), 0);
    EXPECT_FALSE(circle->Lit());
    EXPECT_EQ(circle->Popup(), nullptr);
    EXPECT_EQ(Screen->FormCount(), forms);
}

} // namespace
