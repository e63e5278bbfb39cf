// The watch that follows the pointer after the client area's leave: it reports the window left
// once the pointer is outside, keeps following it over parts of the window the client does not
// cover (a menu bar), and stops as soon as the pointer is back on the client or one of its children
// instead of asking the window system for the pointer 40 times a second.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWidget>

#include "platform/qt/FrameLeaveWatch.h"

namespace {

class FrameLeave : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 200, 150);
        bar->setGeometry(0, 0, 200, 20);
        client->setGeometry(0, 20, 200, 130);
        child->setGeometry(10, 10, 50, 30);
        window.show();
        RunEvents();
    }

    static void RunEvents()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 120)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QWidget window;
    QWidget* bar = new QWidget(&window);
    QWidget* client = new QWidget(&window);
    QWidget* child = new QWidget(client);
    int left = 0;
    TFrameLeaveWatch watch{&window, client, [this] { ++left; }};
};

TEST_F(FrameLeave, StopsOnTheClientOrAChildAndFollowsThePointerElsewhere)
{
    struct Case {
        const char* where;
        QWidget* over;
        bool watching;
    };
    for (const Case& c : {Case{"the client", client, false}, Case{"a child of the client", child, false},
                          Case{"the menu bar", bar, true}}) {
        SCOPED_TRACE(c.where);
        QCursor::setPos(c.over->mapToGlobal(QPoint(5, 5)));
        watch.ClientLeft();
        ASSERT_TRUE(watch.Watching());
        RunEvents();
        EXPECT_EQ(watch.Watching(), c.watching);
        EXPECT_EQ(left, 0);
    }
    // From the menu bar out of the window: the leave is told once.
    QCursor::setPos(window.frameGeometry().bottomRight() + QPoint(50, 50));
    RunEvents();
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(left, 1);
}

} // namespace
