/*
 * Supplies scripted OS services from one shared object. Time moves only in Advance, which hands
 * due ticks to DeliverTimer one by one.
 */
#include "platform/testing/TestServices.h"

#include <limits>

#include "platform/os/UtilityWindow.h"

bool TFakeTimers::SetTimer(HWND window, unsigned id, unsigned milliseconds)
{
    if (Refuse)
        return false;
    // Setting a running timer again replaces its period and restarts its wait.
    FTimers[{window, id}] = {milliseconds, FNow + milliseconds};
    return true;
}

void TFakeTimers::KillTimer(HWND window, unsigned id)
{
    FTimers.erase({window, id});
}

bool TFakeTimers::IsRunning(HWND window, unsigned id) const
{
    return FTimers.count({window, id}) != 0;
}

void TFakeTimers::Advance(unsigned milliseconds)
{
    const unsigned end = FNow + milliseconds;
    for (;;) {
        auto next = FTimers.end();
        unsigned due = std::numeric_limits<unsigned>::max();
        for (auto it = FTimers.begin(); it != FTimers.end(); ++it)
            if (it->second.Due < due) {
                due = it->second.Due;
                next = it;
            }
        if (next == FTimers.end() || due > end)
            break;
        // The clock stands at the tick's own time during delivery: a 10 ms timer set at 0 and
        // advanced by 25 ticks at 10 and 20, then Now() is 25.
        FNow = due;
        const auto key = next->first;
        // Rescheduled before delivery, as the handler may kill the timer and leave the iterator
        // invalid. A period of 0 counts as 1, so the loop still ends.
        next->second.Due += next->second.Period == 0 ? 1 : next->second.Period;
        DeliverTimer(key.first, key.second);
    }
    FNow = end;
}

void TFakeTimers::Reset()
{
    FTimers.clear();
    FNow = 0;
    Refuse = false;
}

int TFakeMessageBoxes::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    Calls.push_back({text, caption, flags});
    if (WhileOpen)
        WhileOpen();
    if (!Answers.empty()) {
        int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    return (flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

void TTestServices::Reset()
{
    Screen = TFakeScreen();
    Cursor = TFakeCursor();
    Timers.Reset();
    MessageBoxes.Answers.clear();
    MessageBoxes.Calls.clear();
    MessageBoxes.WhileOpen = nullptr;
    Errors.Shown.clear();
}

TTestServices& TestServices()
{
    static TTestServices services;
    return services;
}
