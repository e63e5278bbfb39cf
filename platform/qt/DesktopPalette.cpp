/*
 * Fills the program's system colours from the application's palette and keeps them in step with
 * it. FollowDesktopPalette() takes the colours at once and sets an event filter on the
 * application; a later palette change runs TakePalette() again and then repaints the widgets. The
 * application object has to exist before the call.
 */
#include "platform/qt/DesktopPalette.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include "platform/graphics/Color.h"

namespace {

// Alpha is dropped, as only the three colour channels are passed on.
TColor FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

void TakePalette()
{
    const QPalette p = QApplication::palette();
    // The group defaults to Active, so the colours do not depend on which window has the focus;
    // only grey text and inactive caption text ask for another group.
    const auto c = [&p](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
        return FromQColor(p.color(group, role));
    };
    // The list goes by position: an entry inserted, removed or moved would give the ones after it
    // to the wrong system colours. A role may serve several places, as Highlight does for the
    // active caption and the highlight.
    SetSystemColors({
        c(QPalette::Button),                                // scroll bar
        c(QPalette::Dark),                                  // desktop background
        c(QPalette::Highlight),                             // active caption
        c(QPalette::Mid),                                   // inactive caption
        c(QPalette::Window),                                // menu
        c(QPalette::Base),                                  // window
        c(QPalette::Shadow),                                // window frame
        c(QPalette::WindowText),                            // menu text
        c(QPalette::Text),                                  // window text
        c(QPalette::HighlightedText),                       // caption text
        c(QPalette::Mid),                                   // active border
        c(QPalette::Midlight),                              // inactive border
        c(QPalette::Dark),                                  // application workspace
        c(QPalette::Highlight),                             // highlight
        c(QPalette::HighlightedText),                       // highlight text
        c(QPalette::Button),                                // button face
        c(QPalette::Dark),                                  // button shadow
        c(QPalette::Text, QPalette::Disabled),              // grey text
        c(QPalette::ButtonText),                            // button text
        c(QPalette::WindowText, QPalette::Inactive),        // inactive caption text
        c(QPalette::Light),                                 // button highlight
        c(QPalette::Shadow),                                // 3D dark shadow
        c(QPalette::Midlight),                              // 3D light
        c(QPalette::ToolTipText),                           // tooltip text
        c(QPalette::ToolTipBase),                           // tooltip background
    });
}

class TPaletteWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees the events of other objects too, so the receiver
        // is tested as well as the type.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            TakePalette();
            // The new colours are in place before this, since a widget already painted keeps the
            // old ones until it is painted again.
            for (QWidget* w : QApplication::allWidgets())
                w->update();
        }
        // The filter only observes: false lets the event go on to its receiver.
        return false;
    }
};

} // namespace

void FollowDesktopPalette()
{
    TakePalette();
    static TPaletteWatch* watch = nullptr;
    // A repeated call takes the colours again but adds no second filter, which would do each
    // refresh twice.
    if (watch == nullptr) {
        watch = new TPaletteWatch(qApp);
        qApp->installEventFilter(watch);
    }
}
