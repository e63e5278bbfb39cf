// A button stored with Enabled = False, on a real widget: it is drawn as the toolkit draws a
// disabled button, and neither a click nor Space on it reaches its handler, until it is enabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/qt/QtHandle.h"

namespace {

const char* const kLayout = R"(object Dialog: TForm
  ClientWidth = 200
  ClientHeight = 100
  object Off: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Go'
    Enabled = False
    TabOrder = 0
  end
  object On: TButton
    Left = 100
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Go'
    TabOrder = 1
  end
end
)";

void Click(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void PressSpace(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

TEST(EnabledWidget, AButtonStoredDisabledLooksDisabledAndDoesNotFireUntilEnabled)
{
    RegisterPlatformClasses();
    TForm form(nullptr);
    ReadComponentLayout(&form, kLayout);
    auto* off = dynamic_cast<TButton*>(form.FindComponent("Off"));
    auto* on = dynamic_cast<TButton*>(form.FindComponent("On"));
    ASSERT_NE(off, nullptr);
    ASSERT_NE(on, nullptr);
    int offClicks = 0, onClicks = 0;
    off->OnClick = [&](TObject*) { ++offClicks; };
    on->OnClick = [&](TObject*) { ++onClicks; };
    form.ShowForm();
    QApplication::processEvents();

    QWidget* offWidget = TQtHandle::WidgetOf(off);
    QWidget* onWidget = TQtHandle::WidgetOf(on);
    ASSERT_NE(offWidget, nullptr);
    ASSERT_NE(onWidget, nullptr);
    EXPECT_FALSE(offWidget->isEnabled());
    EXPECT_TRUE(onWidget->isEnabled());
    // Same caption and size: only the state tells the two drawings apart (taken before a click
    // gives the enabled one the focus).
    const QImage enabledLook = onWidget->grab().toImage();
    const QImage disabledLook = offWidget->grab().toImage();
    EXPECT_NE(disabledLook, enabledLook);

    Click(offWidget);
    PressSpace(offWidget);
    EXPECT_EQ(offClicks, 0);
    Click(onWidget);
    EXPECT_EQ(onClicks, 1) << "the click itself reaches an enabled button";

    off->SetEnabled(true);
    EXPECT_TRUE(offWidget->isEnabled());
    EXPECT_NE(offWidget->grab().toImage(), disabledLook);
    Click(offWidget);
    EXPECT_EQ(offClicks, 1);
}

} // namespace
