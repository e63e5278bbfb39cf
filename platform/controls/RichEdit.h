#pragma once

#include <string>

#include "platform/controls/CustomMemo.h"
#include "platform/text/RtfReader.h"

// A box showing rich text. The text is kept as given and read once into a document; text that is
// not rich text shows as plain lines, and malformed rich text shows as far as it could be read.
class TRichEdit : public TCustomMemo {
public:
    explicit TRichEdit(TComponent* owner);

    // Loads the text as rich text; malformed text never throws. Text longer than MaxRtfBytes is an
    // EInvalidOperation naming its length, and the box keeps what it had.
    void SetRichText(const std::string& text);
    const std::string& RichText() const { return FRichText; }
    const TRtfDocument& Document() const { return FDocument; }
    // The shown text without formatting, paragraphs joined with "\n".
    std::string PlainText() const { return FDocument.Text(); }

    // Changes of the document; the realisation rebuilds its view only when this moves on.
    unsigned DocumentVersion() const { return FVersion; }

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    std::string FRichText;
    TRtfDocument FDocument;
    unsigned FVersion = 0;
};
