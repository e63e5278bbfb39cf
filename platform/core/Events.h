#pragma once

#include <functional>

class TObject;

// A callback bound to an object, taking the sender. Every click, change, enter and activation event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, int X, int Y)>;

// Raises an event if it is assigned. A copy is called, so that a handler may clear or replace the
// event it was called from.
inline void Raise(const TNotifyEvent& event, TObject* sender)
{
    if (event) {
        TNotifyEvent handler = event;
        handler(sender);
    }
}
