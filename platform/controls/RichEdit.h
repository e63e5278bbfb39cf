#pragma once

#include <string>

#include "platform/controls/Memo.h"
#include "platform/text/RtfReader.h"
#include "platform/controls/WinControl.h"

// A box showing rich text. The text is kept as given and read once into a document; text that is
// not rich text shows as plain lines, and malformed rich text shows as far as it could be read.
class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TComponent* owner);

    // Loads the text as rich text (never throws for bad input).
    void SetRichText(const std::string& text);
    const std::string& RichText() const { return FRichText; }
    const TRtfDocument& Document() const { return FDocument; }
    // The shown text without formatting, paragraphs joined with "\n".
    std::string PlainText() const { return FDocument.Text(); }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    // Enter goes to the text (a new line, or nothing when read-only), not to the default button.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool v) { FWantReturns = v; }
    bool WantsReturns() const override { return FWantReturns; }

    // Changes of the document; the realisation rebuilds its view only when this moves on.
    unsigned DocumentVersion() const { return FVersion; }

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    void Sync();
    std::string FRichText;
    TRtfDocument FDocument;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FWantReturns = true;
    unsigned FVersion = 0;
};
