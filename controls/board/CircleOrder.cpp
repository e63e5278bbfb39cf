// The order in which the keys move between the circles of a board image.
#include <algorithm>
#include <tuple>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"

namespace {

// Where the layout created the component: its place among its owner's components.
int LayoutIndex(const TComponent* c)
{
    const TComponent* owner = c->Owner();
    if (owner == nullptr)
        return 0;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (owner->Components(i) == c)
            return i;
    return owner->ComponentCount();
}

} // namespace

std::vector<TControl*> TBoardImage::KeyFocusOrder() const
{
    // The child list changes as circles come to the front, so the order is worked out afresh.
    std::vector<TControl*> order = TCustomPanel::KeyFocusOrder();
    auto key = [](const TControl* c) {
        const auto* circle = dynamic_cast<const TBoardHighlight*>(c);
        return std::make_tuple(circle != nullptr ? circle->MenuRank() : 1 << 30, LayoutIndex(c));
    };
    std::stable_sort(order.begin(), order.end(), [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
    return order;
}
