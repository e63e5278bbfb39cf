// A rich-text box refuses text too long for the toolkit's layout with an error naming its length, and
// keeps the document it showed.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/RichEdit.h"
#include "platform/core/Exceptions.h"

namespace {

TEST(RichEditLimits, TextBeyondTheLimitIsAnErrorAndTheBoxKeepsItsText)
{
    TRichEdit box(nullptr);
    box.SetRichText("{\\rtf1 shown}");
    const unsigned version = box.DocumentVersion();

    const std::string huge(MaxRtfBytes + 1, 'a');
    try {
        box.SetRichText(huge);
        ADD_FAILURE() << "accepted";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(std::string(e.what()), RtfSizeError(huge.size()));
    }
    EXPECT_EQ(box.PlainText(), "shown");
    EXPECT_EQ(box.RichText(), "{\\rtf1 shown}");
    EXPECT_EQ(box.DocumentVersion(), version) << "nothing new for the toolkit to lay out";

    box.SetRichText(std::string(MaxRtfBytes, 'b'));
    EXPECT_EQ(box.PlainText().size(), MaxRtfBytes) << "text at the limit is shown";
}

} // namespace
