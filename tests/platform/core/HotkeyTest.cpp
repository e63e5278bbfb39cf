// The one ampersand rule: a single & marks the hotkey and goes, && stands for a literal &.
#include <gtest/gtest.h>

#include "platform/core/Hotkey.h"

namespace {

TEST(Hotkey, SingleAmpersandsGoDoubledOnesStayOnce)
{
    const struct {
        const char* caption;
        const char* reads;
    } cases[] = {
        {"&File", "File"},
        {"Tx && Rx", "Tx & Rx"},
        {"&&&Both", "&Both"},
        {"&&&&", "&&"},
        {"trailing&", "trailing"},
        {"a&b&c", "abc"},
        {"", ""},
        {"no marker", "no marker"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripHotkey(c.caption), c.reads) << c.caption;
}

} // namespace
