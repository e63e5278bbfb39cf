#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A small reader for the rich text the program writes itself (the help document) and for
// ordinary RTF from word processors: fonts, sizes, bold/italic/underline, the colour table,
// paragraphs and alignment. Everything else (pictures, style sheets, fields' instructions,
// document information, any \* group) is skipped. It never throws: problems are reported in
// TRtfDocument::Error and the reader returns what it could make of the text.

enum class TRtfAlign { Left, Center, Right, Justify };

struct TRtfColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TRtfColor&, const TRtfColor&) = default;
};

// Character format with the table references already resolved.
struct TRtfCharFormat {
    int FontIndex = 0;
    std::string FontName;   // empty when the font table has no entry for FontIndex
    int HalfPoints = 24;    // \fsN counts half-points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int ColorIndex = 0;
    bool HasColor = false;  // false: index not in the table or an "auto" entry; use the default colour
    TRtfColor Color;

    double PointSize() const { return HalfPoints / 2.0; }
    friend bool operator==(const TRtfCharFormat&, const TRtfCharFormat&) = default;
};

// A stretch of text in one format. Text is UTF-8; a \line is "\n", a \tab is "\t".
struct TRtfRun {
    std::string Text;
    TRtfCharFormat Format;
};

struct TRtfParagraph {
    std::vector<TRtfRun> Runs;
    TRtfAlign Align = TRtfAlign::Left;
    // Format in force at the paragraph mark; gives an empty paragraph its line height.
    TRtfCharFormat MarkFormat;

    std::string Text() const;
};

struct TRtfDocument {
    // Always at least one paragraph; n paragraph marks give n + 1 paragraphs.
    std::vector<TRtfParagraph> Paragraphs;
    std::map<int, std::string> Fonts;
    // Entries in table order; an entry without colour values is "auto" (HasColor false in runs).
    std::vector<TRtfColor> Colors;
    std::vector<bool> ColorIsAuto;
    // Input that does not start with "{\rtf" is not an error: it is read as plain text, one
    // paragraph per line, so a box given ordinary text still shows it.
    bool PlainText = false;
    // First problem found, with its byte offset; empty when the text was well formed.
    std::string Error;

    bool Ok() const { return Error.empty(); }
    // Paragraph texts joined with "\n"; handy for searching and tests.
    std::string Text() const;
};

// The most text a document is read from. A byte gives at most one character, and the toolkit's text
// layout takes about 45 bytes of memory per character: 1 MiB of text is some 50 MB there, while a
// help text is a few kilobytes.
inline constexpr std::size_t MaxRtfBytes = 1u << 20;

// The text longer than MaxRtfBytes is not read: the document is one empty paragraph and Error says
// how long the text is (RtfSizeError).
TRtfDocument ReadRtf(std::string_view text);
std::string RtfSizeError(std::size_t bytes);
