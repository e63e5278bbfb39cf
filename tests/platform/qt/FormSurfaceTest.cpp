// A form's window shows what the form paints, pixel for pixel, while the form's own surface holds
// only its windowless children: the rest of the client area is the form's colour, filled by the
// toolkit, and a windowed child keeps its own surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <memory>

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Label.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Bitmap.h"
#include "platform/qt/QtHandle.h"

namespace {

class FormSurface : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 320, 240);
        form->SetColor(clTeal);
        panel = new TCustomPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(150, 20, 100, 60);
        panel->SetColor(clYellow);
    }

    TLabel* AddLabel(const char* text, int left, int top)
    {
        auto* label = new TLabel(form.get());
        label->SetParent(form.get());
        label->SetCaption(text);
        label->SetColor(clWhite);
        label->SetBounds(left, top, 60, 20);
        return label;
    }

    // The form's client area as the window shows it.
    QImage Shown()
    {
        form->ShowForm();
        auto* handle = static_cast<TQtHandle*>(form->Handle());
        return handle->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<TForm> form;
    TCustomPanel* panel = nullptr;
};

TEST_F(FormSurface, TheWindowShowsTheWholeFormAsItPaintsAndThePanelItsOwn)
{
    AddLabel("First", 10, 30);
    AddLabel("Second", 200, 190);
    const QImage shown = Shown();
    ASSERT_GE(shown.width(), form->ClientWidth());
    ASSERT_GE(shown.height(), form->ClientHeight());
    TBitmap whole;
    form->PaintTo(whole);
    TBitmap own;
    panel->PaintTo(own);
    int differ = 0, panelDiffer = 0;
    for (int y = 0; y < form->ClientHeight(); ++y)
        for (int x = 0; x < form->ClientWidth(); ++x) {
            const uint32_t pixel = shown.pixel(x, y) & 0xFFFFFFu;
            if (panel->BoundsRect().Contains({x, y}))
                panelDiffer += pixel != (own.ScanLine(y - panel->Top())[x - panel->Left()] & 0xFFFFFFu);
            else
                differ += pixel != (whole.ScanLine(y)[x] & 0xFFFFFFu);
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(panelDiffer, 0);
}

TEST_F(FormSurface, OnlyTheWindowlessChildrenAreDrawnBeyondTheColour)
{
    const TRect client = Rect(0, 0, form->ClientWidth(), form->ClientHeight());
    // Nothing of its own: no surface at all, and the window shows the colour.
    EXPECT_TRUE(form->DrawnArea().IsEmpty());
    const QImage bare = Shown();
    EXPECT_EQ(bare.pixel(5, 5) & 0xFFFFFFu, 0x008080u);
    EXPECT_EQ(bare.pixel(client.Right - 1, client.Bottom - 1) & 0xFFFFFFu, 0x008080u);

    TLabel* first = AddLabel("First", 10, 30);
    AddLabel("Second", 200, 190);
    EXPECT_EQ(form->DrawnArea(), Rect(10, 30, 260, 210));
    TBitmap part;
    EXPECT_EQ(form->PaintDrawnArea(part), Rect(10, 30, 260, 210));
    EXPECT_EQ(part.Width(), 250);
    EXPECT_EQ(part.Height(), 180);
    // A hidden child is not drawn; a child reaching past the client area is cut at its edge.
    first->Hide();
    EXPECT_EQ(form->DrawnArea(), Rect(200, 190, 260, 210));
    AddLabel("Past", client.Right - 20, client.Bottom - 5);
    EXPECT_EQ(form->DrawnArea(), Rect(200, 190, client.Right, client.Bottom));
    // At 2x the part is in device pixels.
    form->SetDeviceScale(2.0);
    EXPECT_EQ(form->DrawnArea(), Rect(400, 380, 2 * client.Right, 2 * client.Bottom));
    // A form that paints itself opaque is drawn whole, as any other control.
    form->SetOpaque(true);
    EXPECT_EQ(form->DrawnArea(), Rect(0, 0, 2 * client.Right, 2 * client.Bottom));
    EXPECT_EQ(panel->DrawnArea(), Rect(0, 0, 200, 120));
}

} // namespace
