#pragma once

#include <QString>

#include <string>
#include <vector>

// The CJK face of a sheet being made. Qt's PDF writer names each glyph of an embedded font by the
// lowest code point the font maps to it, and faces such as Noto CJK map the Kangxi and CJK radicals
// to the very glyphs of the ideographs they look like: text copied from the PDF, searched or read
// aloud would say "⽅" (a radical) for "方". So for as long as this object lives, fontconfig's face
// for the language (regular and bold) is installed again under a family of its own whose character
// map leaves the radical blocks out; its glyphs and metrics are the original's, so the sheet looks
// the same. Where that face cannot be made, the family is the installed one, as it is.
class TCjkSheetFont {
public:
    // For the language of the loaded translation.
    TCjkSheetFont();
    explicit TCjkSheetFont(const std::string& language);
    ~TCjkSheetFont();
    TCjkSheetFont(const TCjkSheetFont&) = delete;
    TCjkSheetFont& operator=(const TCjkSheetFont&) = delete;

    // The family for the sheet's CJK text; empty where the language needs none.
    const QString& Family() const { return FFamily; }

private:
    void Uninstall();

    QString FFamily;
    std::vector<int> FInstalled; // the application fonts added
};
