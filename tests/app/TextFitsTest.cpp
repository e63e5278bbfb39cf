// Every stored text is fully visible in its control: the option lists' items in their text fields,
// button captions, and labels that do not grow to fit, in the main window, both popups and the
// supporter's windows.
#include "tests/app/HighlightFixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <string>
#include <vector>

#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/HelpForm.h"
#include "controls/supporter/TechForm.h"
#include "platform/controls/Label.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/TextRendering.h"

namespace {

using TextFits = LoadedMainWindow;

void CollectLabels(TComponent* owner, std::vector<TLabel*>& out)
{
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* c = owner->Components(i);
        if (auto* label = dynamic_cast<TLabel*>(c))
            out.push_back(label);
        CollectLabels(c, out);
    }
}

TEST_F(TextFits, EveryStoredTextFitsItsControl)
{
    form->SetSup->SetupWindows();
    ASSERT_NE(form->SetSup->HelpForm(), nullptr);
    ASSERT_NE(form->SetSup->TechForm(), nullptr);
    form->SetSup->HelpForm()->ShowForm();
    form->SetSup->TechForm()->ShowForm();
    Item("BaudMultiplier1")->Click();
    Item("PortTermination1")->Click();
    ASSERT_NE(ClockPopup(), nullptr);
    ASSERT_NE(TerminPopup(), nullptr);
    QApplication::processEvents();

    int combos = 0, buttons = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            ++combos;
            QLineEdit* edit = box->lineEdit();
            ASSERT_NE(edit, nullptr);
            const QMargins m = edit->textMargins();
            // QLineEdit keeps two pixels free on each side of its text.
            const int room = edit->contentsRect().width() - m.left() - m.right() - 4;
            const QFontMetrics metrics(edit->font());
            for (int i = 0; i < box->count(); ++i)
                EXPECT_LE(metrics.horizontalAdvance(box->itemText(i)), room)
                    << box->itemText(i).toStdString() << " in a " << box->width() << "-pixel list";
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            ++buttons;
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int text = QFontMetrics(button->font()).horizontalAdvance(button->text().remove('&'));
            EXPECT_LE(text + 2 * margin, button->width()) << button->text().toStdString();
        }
    }
    EXPECT_EQ(combos, 2);
    EXPECT_GE(buttons, 7); // Previous, Next, Done twice, and the help window's Start

    std::vector<TLabel*> labels;
    CollectLabels(form.get(), labels);
    EXPECT_GE(labels.size(), 5u);
    for (TLabel* label : labels) {
        if (label->AutoSize() || label->WordWrap())
            continue; // these grow to fit
        EXPECT_LE(MeasureTextWidth(label->Font(), label->Caption()), label->Width()) << label->Name();
    }
}

} // namespace
