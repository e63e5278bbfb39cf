// What the accessibility bridge keeps of a windowless control lives with the control: one interface
// for the whole of its life, gone with it, and the states last told, so that each turn of the event
// loop tells exactly what changed (and nothing of a control that went).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/CustomPanel.h"
#include "platform/controls/GraphicControl.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtAccessibleBridge.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/WindowlessAccessible.h"

namespace {

// A windowless check box: on or off, and it says so when switched.
class TLamp : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    bool KeyFocusable() const override { return true; }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::CheckBox; }
    TAccessibleState AccessibleState() const override
    {
        TAccessibleState s = TGraphicControl::AccessibleState();
        s.Checkable = true;
        s.Checked = FOn;
        return s;
    }
    void Switch(bool on)
    {
        FOn = on;
        NotifyAccessible(TAccessibleChange::State);
    }

private:
    bool FOn = false;
};

TQtAccessibleBridge& Bridge()
{
    TQtAccessibleBridge* bridge = InstalledQtBridge();
    if (bridge == nullptr)
        throw std::logic_error("the tests run with the Qt backend's bridge");
    return *bridge;
}

class AccessibleRecord : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 320, 240);
        panel = new TCustomPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 100);
        form->ShowForm();
        Bridge().SetEventSink([this](QAccessibleEvent* event) {
            if (event->type() != QAccessible::StateChanged && event->type() != QAccessible::NameChanged)
                return;
            std::string line = event->accessibleInterface()->text(QAccessible::Name).toStdString();
            if (event->type() == QAccessible::NameChanged)
                line += " name";
            else if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
                line += event->accessibleInterface()->state().checked ? " checked" : " unchecked";
            heard.push_back(line);
        });
    }
    void TearDown() override
    {
        Bridge().SetEventSink(nullptr);
        form.reset();
    }

    TLamp* AddLamp(const char* name)
    {
        auto* lamp = new TLamp(form.get());
        lamp->SetParent(panel);
        lamp->SetAccessibleName(name);
        lamp->SetBounds(10, 10 + 20 * static_cast<int>(panel->ControlCount()), 40, 16);
        return lamp;
    }
    QAccessibleInterface* PanelInterface() const
    {
        return QAccessible::queryAccessibleInterface(static_cast<TQtHandle*>(panel->Handle())->Widget());
    }
    // The panel's child interface for the control, as a screen reader walking the tree finds it.
    QAccessibleInterface* ChildFor(const TControl* control) const
    {
        QAccessibleInterface* parent = PanelInterface();
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface* child = parent->child(i); WindowlessControlOf(child) == control)
                return child;
        return nullptr;
    }

    std::unique_ptr<TForm> form;
    TCustomPanel* panel = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AccessibleRecord, AWindowlessControlKeepsOneInterfaceThatGoesWithIt)
{
    TLamp* first = AddLamp("First");
    TLamp* second = AddLamp("Second");
    QAccessibleInterface* iface = ChildFor(first);
    ASSERT_NE(iface, nullptr);
    const QAccessible::Id id = QAccessible::uniqueId(iface);
    EXPECT_EQ(ChildFor(first), iface);
    EXPECT_EQ(InterfaceOf(first), iface);
    EXPECT_NE(ChildFor(second), iface);
    ASSERT_EQ(PanelInterface()->childCount(), 2);

    delete first;
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "the interface outlived its control";
    EXPECT_EQ(PanelInterface()->childCount(), 1);
    TLamp* third = AddLamp("Third");
    QAccessibleInterface* next = ChildFor(third);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(QAccessible::Name), "Third");
    EXPECT_EQ(ChildFor(second)->text(QAccessible::Name), "Second");
}

TEST_F(AccessibleRecord, EachTurnTellsWhatChangedSinceTheLastTellingAndNothingOfAControlThatWent)
{
    TLamp* first = AddLamp("First");
    TLamp* second = AddLamp("Second");
    ASSERT_NE(ChildFor(first), nullptr);
    ASSERT_NE(ChildFor(second), nullptr);

    // Three switches in one turn are one change, told as the state now is.
    first->Switch(true);
    first->Switch(false);
    first->Switch(true);
    second->Switch(true);
    second->Switch(false);
    EXPECT_TRUE(heard.empty()) << "told before the turn ended: " << heard.front();
    Bridge().FlushStates();
    EXPECT_EQ(heard, std::vector<std::string>{"First checked"});

    // A state waiting to be told goes before the name change that follows it.
    heard.clear();
    first->Switch(false);
    first->NotifyAccessible(TAccessibleChange::Name);
    Bridge().FlushStates();
    EXPECT_EQ(heard, (std::vector<std::string>{"First unchecked", "First name"}));

    // A control that goes while its change waits is not told of.
    heard.clear();
    second->Switch(true);
    first->Switch(true);
    delete second;
    Bridge().FlushStates();
    EXPECT_EQ(heard, std::vector<std::string>{"First checked"});
}

} // namespace
