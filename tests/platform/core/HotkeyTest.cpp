// The one ampersand rule: a single & marks the hotkey and goes, && stands for a literal &, and a
// bracketed hotkey after a Japanese or Chinese caption goes whole.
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
        {"ファイル(&F)", "ファイル"},
        {"Print (&P)...", "Print..."},
        {"(&&F)", "(&F)"},
        {"a (&) b", "a () b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripHotkey(c.caption), c.reads) << c.caption;
}

} // namespace
