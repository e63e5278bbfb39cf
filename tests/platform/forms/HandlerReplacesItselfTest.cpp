// Every kind of event, raised through its real path, calls a copy of its handler: a handler that
// replaces or clears the event it was called from and then reads its own captures reads them intact
// (called in place, they would be freed with the handler, which the sanitizer build reports).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/CustomPanel.h"
#include "platform/core/Strings.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Font.h"

namespace {

// Installs in `event` a handler that, when raised, puts `next` in its place (nullptr clears it), then
// logs its own word, kept in its captures on the heap.
template <class Event>
void ReplaceOnRaise(Event& event, std::vector<std::string>& log, Event next)
{
    event = [&event, &log, next = std::move(next), word = std::string(40, 'w') + "first"](auto&&...) {
        event = next;
        log.push_back(word);
    };
}

TEST(HandlerReplacesItself, OnClose)
{
    auto main = std::make_unique<TForm>(nullptr);
    TForm form(nullptr);
    form.Show();
    std::vector<std::string> log;
    ReplaceOnRaise<TCloseEvent>(form.OnClose, log, [&log](TObject*, TCloseAction& action) {
        log.push_back("second");
        action = caNone;
    });
    form.Close();
    EXPECT_FALSE(form.Visible()) << "the first handler left the hide it was given";
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Visible()) << "the second handler keeps the window";
    EXPECT_EQ(log, (std::vector<std::string>{std::string(40, 'w') + "first", "second"}));
}

struct HandlerReplacesItselfOnMouse : testing::Test {
    TCustomPanel Panel{nullptr};
    std::vector<std::string> Log;
    void SetUp() override { Panel.SetBounds(0, 0, 100, 100); }
};

TEST_F(HandlerReplacesItselfOnMouse, DownUpAndMove)
{
    ReplaceOnRaise<TMouseEvent>(Panel.OnMouseDown, Log, nullptr);
    ReplaceOnRaise<TMouseEvent>(Panel.OnMouseUp, Log, nullptr);
    ReplaceOnRaise<TMouseMoveEvent>(Panel.OnMouseMove, Log, nullptr);
    Panel.MouseMoveAt(10, 10);
    Panel.MouseDownAt(mbLeft, 10, 10);
    Panel.MouseUpAt(mbLeft, 10, 10);
    EXPECT_EQ(Log.size(), 3u);
    for (const std::string& word : Log)
        EXPECT_EQ(word, std::string(40, 'w') + "first");
    EXPECT_FALSE(Panel.OnMouseDown);
    EXPECT_FALSE(Panel.OnMouseUp);
    EXPECT_FALSE(Panel.OnMouseMove);
    // Cleared: the next ones raise nothing.
    Panel.MouseMoveAt(20, 20);
    Panel.MouseDownAt(mbLeft, 20, 20);
    Panel.MouseUpAt(mbLeft, 20, 20);
    EXPECT_EQ(Log.size(), 3u);
}

TEST(HandlerReplacesItself, OnClickAndOnChangeOfAListAndAFont)
{
    TCustomPanel panel(nullptr);
    panel.SetBounds(0, 0, 100, 100);
    std::vector<std::string> log;
    ReplaceOnRaise<TNotifyEvent>(panel.OnClick, log, [&log](TObject*) { log.push_back("click again"); });
    panel.MouseDownAt(mbLeft, 5, 5);
    panel.MouseUpAt(mbLeft, 5, 5);
    panel.MouseDownAt(mbLeft, 5, 5);
    panel.MouseUpAt(mbLeft, 5, 5);

    TStrings lines;
    ReplaceOnRaise<std::function<void()>>(lines.OnChange, log, nullptr);
    lines.Add("one");
    lines.Add("two");
    TFont font;
    ReplaceOnRaise<std::function<void()>>(font.OnChange, log, nullptr);
    font.SetSize(20);
    font.SetSize(30);
    const std::string first = std::string(40, 'w') + "first";
    EXPECT_EQ(log, (std::vector<std::string>{first, "click again", first, first}));
}

} // namespace
