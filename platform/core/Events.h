#pragma once

#include <functional>
#include <type_traits>
#include <utility>

class TObject;

// A callback bound to an object, taking the sender. Every click, change, enter and activation event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, int X, int Y)>;

// Raises an event if it is assigned, the one way every event of the program is raised. A copy is
// called, so that a handler may clear or replace the event it was called from (a form's OnClose that
// frees the form's handler, a jumper's handler that rebinds itself). An event that answers (a card's
// text) answers a default value when it is not assigned.
template <class Result, class... Params, class... Args>
Result Raise(const std::function<Result(Params...)>& event, Args&&... args)
{
    if (!event) {
        if constexpr (std::is_void_v<Result>)
            return;
        else
            return Result();
    }
    const std::function<Result(Params...)> handler = event;
    return handler(std::forward<Args>(args)...);
}
