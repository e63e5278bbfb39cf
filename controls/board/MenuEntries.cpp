/*
 * Finds the circle behind a menu entry and drops a circle's records.
 */
#include "controls/board/MenuEntries.h"

#include <iterator>

IBoardCircle* TMenuEntries::Owner(const TComponent* entry) const
{
    const auto it = FOwners.find(entry);
    return it == FOwners.end() ? nullptr : it->second;
}

void TMenuEntries::Forget(const IBoardCircle* circle)
{
    // Continues from the iterator erase returns, as the erased one is invalid.
    for (auto it = FOwners.begin(); it != FOwners.end();)
        it = it->second == circle ? FOwners.erase(it) : std::next(it);
}
