// Translated layouts fit their texts: under a generated pseudo-language (every text about 40 %
// longer, accented, bracketed) and under German, no text of a window or popup is clipped, no two
// controls overlap and every control lies inside its parent. Each suite runs in its own process
// (tests/language/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>

#include <string>
#include <vector>

#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/HelpForm.h"
#include "controls/supporter/TechForm.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextFit.h"
#include "platform/core/Hotkey.h"
#include "platform/forms/CaptionFit.h"
#include "platform/graphics/TextRendering.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/Translations.h"
#include "tests/app/HighlightFixture.h"
#include "tests/language/PseudoLanguage.h"

namespace {

// The text `control` shows, cut where its widget would cut it: empty when it fits, or a message.
std::string Clipped(TControl* control)
{
    const auto what = [&](const std::string& text, int room, int needed) {
        return control->Name() + " shows \"" + text + "\" in " + std::to_string(room) + " px, needs "
               + std::to_string(needed);
    };
    if (auto* label = dynamic_cast<TLabel*>(control)) {
        const int needed = MeasureTextWidth(label->Font(), StripHotkey(label->Caption()));
        if (!label->WordWrap() && needed > label->Width())
            return what(label->Caption(), label->Width(), needed);
        return {};
    }
    auto* win = dynamic_cast<TWinControl*>(control);
    QWidget* widget = win != nullptr ? TQtHandle::WidgetOf(win) : nullptr;
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // The field the toolkit's style leaves beside the drop-down button.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.subControls = QStyle::SC_All;
        const int room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        for (int i = 0; i < box->count(); ++i) {
            const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (needed > room)
                return what(box->itemText(i).toStdString(), room, needed);
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int room = button->width() - margin;
        const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        if (needed > room)
            return what(button->text().toStdString(), room, needed);
    }
    return {};
}

bool Overlap(const TControl* a, const TControl* b)
{
    return a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() && a->Top() < b->Top() + b->Height()
           && b->Top() < a->Top() + a->Height();
}

// Every visible control of `parent`, and the controls inside them: its text fits, it lies inside its
// parent's client area and overlaps none of its siblings.
void ExpectFits(TWinControl* parent, const std::string& window)
{
    std::vector<TControl*> shown;
    for (TControl* c : parent->ControlList())
        if (c->Visible())
            shown.push_back(c);
    for (size_t i = 0; i < shown.size(); ++i) {
        TControl* c = shown[i];
        EXPECT_EQ(Clipped(c), "") << window;
        EXPECT_TRUE(c->Left() >= 0 && c->Top() >= 0 && c->Left() + c->Width() <= parent->ClientWidth()
                    && c->Top() + c->Height() <= parent->ClientHeight())
            << window << ": " << c->Name() << " at " << c->Left() << "," << c->Top() << " " << c->Width() << "x"
            << c->Height() << " leaves " << parent->Name() << " (" << parent->ClientWidth() << "x"
            << parent->ClientHeight() << ")";
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(c, shown[j])) << window << ": " << c->Name() << " overlaps " << shown[j]->Name();
        if (auto* inner = dynamic_cast<TWinControl*>(c))
            ExpectFits(inner, window);
    }
}

void ExpectCaptionFits(const TForm* form)
{
    EXPECT_GE(form->Width(), CaptionFitWidth(form)) << "the title \"" << form->Caption() << "\" is cut";
}

// Under SETUP_GUIDE_FIT_SHOTS=<folder> the windows are saved there as PNG, to be looked at; on a
// real display (QT_QPA_PLATFORM=xcb under a window manager) with the manager's frame and title.
void Shoot(TWinControl* window, const std::string& name)
{
    const QString folder = qEnvironmentVariable("SETUP_GUIDE_FIT_SHOTS");
    QWidget* widget = TQtHandle::WidgetOf(window);
    if (folder.isEmpty() || widget == nullptr)
        return;
    QDir().mkpath(folder);
    const QString file = folder + "/" + QString::fromStdString(name) + ".png";
    if (QGuiApplication::platformName() != "xcb") {
        widget->grab().save(file);
        return;
    }
    widget->window()->raise();
    // Only a picture for a person to look at: time for the window manager to frame and draw it.
    QElapsedTimer framed;
    framed.start();
    while (framed.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QRect frame = widget->window()->frameGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
}

class FitFixture : public LoadedMainWindow {
protected:
    void ExpectEveryWindowFits(const std::string& language)
    {
        form->SetSup->SetupWindows();
        MoveOnto(form->ClockHighlight);
        ClickOn(form->ClockHighlight);
        ASSERT_NE(ClockPopup(), nullptr);
        Shoot(ClockPopup(), language + "-clock-popup");
        MoveOnto(form->TermHighlightA1);
        ClickOn(form->TermHighlightA1);
        ASSERT_NE(TerminPopup(), nullptr);
        Shoot(TerminPopup(), language + "-termination-popup");
        THelpForm* help = form->SetSup->HelpForm();
        TTechForm* tech = form->SetSup->TechForm();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(tech, nullptr);
        help->ShowForm();
        Shoot(help, language + "-help");
        help->Hide();
        tech->ShowForm();
        Shoot(tech, language + "-support");
        help->ShowForm();

        ExpectFits(form.get(), "main window");
        for (TForm* window : std::vector<TForm*>{ClockPopup(), TerminPopup(), help, tech}) {
            ExpectFits(window, window->Name() + " \"" + window->Caption() + "\"");
            ExpectCaptionFits(window);
        }
    }
};

class Pseudo : public FitFixture {
protected:
    void SetUp() override
    {
        static const bool installed = [] {
            InstallTranslation(new TPseudoTranslator, "pseudo");
            return true;
        }();
        (void)installed;
        FitFixture::SetUp();
    }
};

class FitInGerman : public FitFixture {};

TEST_F(Pseudo, EveryWindowAndPopupFitsItsTexts)
{
    ASSERT_EQ(form->LDBox->Items()[0].front(), '[') << "the pseudo-language is not in use";
    ExpectEveryWindowFits("pseudo");
}

TEST_F(FitInGerman, EveryWindowAndPopupFitsItsTexts)
{
    ASSERT_EQ(form->LDBox->Items()[0], "Kein Abschluss");
    ExpectEveryWindowFits("de");
    // The termination list grew to its widest item, and moved the input jumper and its label with it.
    EXPECT_GT(form->LDBox->Width(), 112);
    EXPECT_EQ(form->LDInJumper->Left() - (form->LDBox->Left() + form->LDBox->Width()), 186 - (57 + 112));
}

// The pseudo-language itself: longer, accented, bracketed, and the markup and placeholders kept.
TEST(PseudoLanguageText, KeepsMarkupAndPlaceholders)
{
    const std::string plain = PseudoText(std::string("Terminate Neither"));
    EXPECT_EQ(plain.front(), '[');
    EXPECT_EQ(plain.back(), ']');
    EXPECT_GE(QString::fromStdString(plain).size(), 17 * 14 / 10);
    EXPECT_EQ(plain.find("Terminate"), std::string::npos);
    const std::string marked = PseudoText(std::string("{\\cf1\\fs24\\b Yellow circles} in %1, &Next"));
    EXPECT_NE(marked.find("{\\cf1\\fs24\\b "), std::string::npos) << marked;
    EXPECT_NE(marked.find("%1"), std::string::npos) << marked;
    EXPECT_NE(marked.find("&"), std::string::npos) << marked;
}

} // namespace
