/*
 * Turns rich text into paragraphs of formatted runs, and text without an RTF header into plain
 * paragraphs. ReadRtf picks the path; TRtfParser walks the text once with a stack of states:
 * opening a group copies the current state and closing it drops the copy, so formatting and
 * destination end with their group. Characters to be kept, however they were written, go through
 * Char, which sends them to the document, the font table, the colour table or nowhere. Damage does
 * not stop the reading: the first problem is noted in Doc.Error and the rest is still read.
 */
#include "platform/text/RtfReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/core/TextCodes.h"

namespace {

// Deeper groups are skipped whole; the group stack is a vector, so depth never costs call stack.
constexpr std::size_t MaxDepth = 1000;
// Parameters are clamped so that every later computation stays inside int.
constexpr long long MaxParam = 1'000'000'000;
// In half points, so 24 means 12-point text.
constexpr int DefaultHalfPoints = 24;
constexpr int MaxHalfPoints = 3276;
constexpr char32_t Replacement = 0xFFFD;

char32_t FromCp1252(unsigned char b)
{
    // 0x80-0x9F are the only bytes where code page 1252 differs from Latin-1.
    static constexpr std::array<char16_t, 32> High = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (b >= 0x80 && b < 0xA0)
        return High[b - 0x80];
    return b;
}

// Raw bytes above 0x7F: our own documents are assembled from UTF-8 strings, so a valid UTF-8
// sequence is taken as such; any other byte is code page 1252, as older writers emit it.
char32_t DecodeRaw(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong form.
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1; cp = lead & 0x1F; min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2; cp = lead & 0x0F; min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3; cp = lead & 0x07; min = 0x10000;
    }
    // The last byte needed is s[pos + extra], so a sequence cut off by the end of the text falls
    // to the single-byte reading below. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    if (extra > 0 && pos + extra < s.size()) {
        bool valid = true;
        for (int i = 1; valid && i <= extra; ++i) {
            const auto c = static_cast<unsigned char>(s[pos + i]);
            if ((c & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (valid && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            pos += extra + 1;
            return cp;
        }
    }
    // Only the lead byte is used up and the bytes after it are decoded afresh. The position moves
    // on in every call, which the callers' loops need in order to end.
    ++pos;
    return FromCp1252(lead);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Clamp(long long v, int lo, int hi) { return static_cast<int>(std::clamp<long long>(v, lo, hi)); }

// Destinations whose content is not document text. Any group starting with \* is skipped too.
bool IsSkippedDestination(std::string_view word)
{
    // The field instruction is listed but the field result is not, so a field shows its result.
    // The array size is written out and has to change with the list.
    static constexpr std::array<std::string_view, 58> Words = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
        "object", "objdata", "fldinst", "listtable", "listoverridetable", "revtbl", "filetbl",
        "rsidtbl", "xmlnstbl", "bkmkstart", "bkmkend", "txe", "xe", "tc", "template", "author",
        "operator", "title", "subject", "comment", "keywords", "doccomm", "company", "buptim",
        "creatim", "printim", "revtim", "falt", "fontemb", "fontfile", "pn", "pntxta", "pntxtb",
        "generator", "themedata", "colorschememapping", "latentstyles", "datastore", "shp",
        "nonshppict", "userprops", "docvar", "pgdsctbl"};
    return std::find(Words.begin(), Words.end(), word) != Words.end();
}

bool IsUnderlineOn(std::string_view word)
{
    static constexpr std::array<std::string_view, 17> Words = {
        "ul", "uld", "uldb", "ulw", "ulwave", "uldash", "uldashd", "uldashdd", "ulth",
        "ulhwave", "ulldash", "ululdbwave", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
        "ulthldash"};
    return std::find(Words.begin(), Words.end(), word) != Words.end();
}

char32_t SymbolFor(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, char32_t>, 14> Symbols = {{
        {"line", U'\n'}, {"tab", U'\t'}, {"cell", U'\t'}, {"emdash", 0x2014},
        {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D}}};
    for (const auto& [name, cp] : Symbols)
        if (name == word)
            return cp;
    // Zero stands for "not a symbol word"; TextWord tests for it, so no entry may map to 0.
    return 0;
}

enum class TDest { Text, Skip, FontTable, ColorTable };

// What a group inherits and gives back when it closes. Anything that has to survive the closing
// brace, such as DefaultFont or a half-read font name, is a member of the parser instead.
struct TState {
    int Font = 0;
    int HalfPoints = DefaultHalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Color = 0;
    TRtfAlign Align = TRtfAlign::Left;
    int Uc = 1;
    TDest Dest = TDest::Text;
};

class TRtfParser {
public:
    // The bottom state is pushed here and CloseGroup never pops it, so State() is valid
    // throughout. The text is only viewed and has to outlive the parser.
    explicit TRtfParser(std::string_view text) : S(text) { Stack.emplace_back(); }

    // Good for one call, since the document is moved out at the end. Each branch moves Pos
    // forward, so damaged input cannot hold the loop in place.
    TRtfDocument Read()
    {
        while (Pos < S.size()) {
            const char c = S[Pos];
            if (c == '{') {
                ++Pos;
                OpenGroup();
            } else if (c == '}') {
                ++Pos;
                CloseGroup();
            } else if (c == '\\') {
                ++Pos;
                ReadControl();
            } else if (c == '\r' || c == '\n') {
                // Bare line ends only lay out the source; paragraphs end at words such as \par or
                // at a backslash before a line end.
                ++Pos;
            } else {
                ReadPlain();
            }
        }
        if (Stack.size() > 1 || Overflow > 0)
            Problem("unclosed group at end of text");
        // The last paragraph usually has no mark: it takes the document group's properties.
        EndParagraph(Ended && Stack.size() == 1 ? DocumentState : State());
        return std::move(Doc);
    }

private:
    TState& State() { return Stack.back(); }

    void Problem(const char* what)
    {
        // Later problems are often results of the first, so only that one is kept; the text is
        // therefore scanned for its line number just once.
        if (Doc.Error.empty()) {
            const auto line = 1 + std::count(S.begin(), S.begin() + static_cast<std::ptrdiff_t>(std::min(Pos, S.size())), '\n');
            Doc.Error = std::string(what) + " at line " + std::to_string(line) + ", byte " + std::to_string(Pos);
        }
    }

    void OpenGroup()
    {
        SkipChars = 0;
        // The stack holds one state more than there are open groups: 1000 nested groups are read,
        // and the 1001st starts the overflow.
        if (Overflow > 0 || Stack.size() > MaxDepth) {
            if (Overflow == 0)
                Problem("groups nested too deeply");
            ++Overflow;
            return;
        }
        Stack.push_back(State());
    }

    void CloseGroup()
    {
        SkipChars = 0;
        // Skipped groups have no state on the stack and are matched by count alone, so their
        // closing braces must not pop anything.
        if (Overflow > 0) {
            --Overflow;
            return;
        }
        if (Stack.size() == 1) {
            Problem("unbalanced closing brace");
            return;
        }
        // Catches a font name that was not closed by a semicolon; after a semicolon the name is
        // empty and nothing is stored.
        if (State().Dest == TDest::FontTable)
            CommitFont();
        // Two states mean that the outermost group is closing. Its properties are saved before the
        // pop because Read needs them for the last paragraph.
        if (Stack.size() == 2) {
            Ended = true;
            DocumentState = State();
        }
        Stack.pop_back();
    }

    // Consumes one character of the \uN fallback; true when the token is to be dropped.
    bool SkippedAsFallback()
    {
        if (SkipChars <= 0)
            return false;
        --SkipChars;
        return true;
    }

    void ReadPlain()
    {
        // Decoded before the checks, so that a dropped character goes with all its bytes and
        // counts as one fallback character.
        const char32_t cp = DecodeRaw(S, Pos);
        if (Overflow > 0 || SkippedAsFallback())
            return;
        if (cp < 0x20 && cp != U'\t')
            return;
        if (Stack.size() == 1) {
            // Outside every group: blanks around the document mean nothing.
            if (cp == U' ' || cp == U'\t')
                return;
            // Noted as a problem, but the text is still added to the document.
            if (Ended)
                Problem("text after the end of the document");
        }
        Char(cp);
    }

    void ReadControl()
    {
        if (Pos >= S.size()) {
            Problem("backslash at end of text");
            return;
        }
        const char c = S[Pos];
        if (IsLetter(c))
            ReadWord();
        else
            ReadSymbol(c);
    }

    void ReadWord()
    {
        const std::size_t start = Pos;
        while (Pos < S.size() && IsLetter(S[Pos]))
            ++Pos;
        const std::string_view word = S.substr(start, Pos - start);
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // The minus belongs to the word only when a digit follows; otherwise it stays in place and
        // is read as text.
        if (Pos + 1 < S.size() && S[Pos] == '-' && IsDigit(S[Pos + 1])) {
            negative = true;
            ++Pos;
        }
        bool outOfRange = false;
        while (Pos < S.size() && IsDigit(S[Pos])) {
            hasParam = true;
            param = param * 10 + (S[Pos] - '0');
            if (param > MaxParam) {
                // Writers use 32-bit parameters; anything longer is damage, read as the largest value.
                outOfRange = outOfRange || param > INT32_MAX;
                // Keeps param * 10 within range however many digits follow, yet high enough that
                // one more digit still exceeds INT32_MAX. So 1500000000 quietly becomes
                // 1000000000, while 15000000000 is also reported.
                param = std::min(param, MaxParam + 1);
            }
            ++Pos;
        }
        if (outOfRange)
            Problem("numeric parameter out of range");
        param = std::min(param, MaxParam);
        if (negative)
            param = -param;
        // One blank ends the control word and is not text; a second blank would be.
        if (Pos < S.size() && S[Pos] == ' ')
            ++Pos;
        Word(word, hasParam, static_cast<int>(param));
    }

    void ReadSymbol(char c)
    {
        ++Pos;
        // Left to ReadHex before the checks below, because its two digits have to be consumed even
        // when the character is dropped.
        if (c == '\'') {
            ReadHex();
            return;
        }
        if (Overflow > 0 || SkippedAsFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Char(static_cast<unsigned char>(c));
            break;
        case '~':
            Char(0x00A0);
            break;
        case '_':
            Char(0x2011);
            break;
        case '*':
            // Word ignores what follows in the group, so it stays skipped until its closing brace
            // restores the outer state.
            State().Dest = TDest::Skip;
            break;
        // Works like \par. With a Windows line end the \r ends the paragraph and the \n is then
        // passed over by Read, so it counts once.
        case '\r':
        case '\n':
            if (State().Dest == TDest::Text)
                EndParagraph();
            break;
        default:
            // \- (optional hyphen), \| and \: (formula and index marks) show nothing.
            break;
        }
    }

    void ReadHex()
    {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const int digit = Pos < S.size() ? HexDigitValue(S[Pos]) : -1;
            if (digit < 0) {
                Problem("incomplete hexadecimal escape");
                // The offending character is not consumed: in \'4} the brace still closes its
                // group.
                return;
            }
            value = value * 16 + digit;
            ++Pos;
        }
        if (Overflow > 0 || SkippedAsFallback())
            return;
        Char(FromCp1252(static_cast<unsigned char>(value)));
    }

    void Word(std::string_view word, bool hasParam, int param)
    {
        // Comes before the checks for skipped groups and fallback, since the bytes have to be
        // jumped there too. A missing or negative length jumps nothing, and one that is too long
        // stops at the end of the text.
        if (word == "bin") {
            // Binary data follows; it may hold any byte, braces included.
            Pos += static_cast<std::size_t>(std::clamp<long long>(param, 0, S.size() - Pos));
            return;
        }
        if (Overflow > 0 || SkippedAsFallback())
            return;
        TState& st = State();
        if (st.Dest == TDest::Skip)
            return;
        if (word == "fonttbl") {
            st.Dest = TDest::FontTable;
            FontName.clear();
            return;
        }
        if (word == "colortbl") {
            st.Dest = TDest::ColorTable;
            ColorSet = false;
            Color = {};
            return;
        }
        if (IsSkippedDestination(word)) {
            st.Dest = TDest::Skip;
            return;
        }
        if (word == "u") {
            if (!hasParam) {
                Problem("\\u without a number");
                return;
            }
            // Writers give the number as a signed 16-bit value, so codes above 32767 arrive
            // negative: -3913 + 65536 = 61623, which is 0xF0B7.
            const long long cp = param < 0 ? param + 65536 : param;
            Char(cp >= 0 && cp <= 0x10FFFF ? static_cast<char32_t>(cp) : Replacement);
            SkipChars = st.Uc;
            return;
        }
        if (st.Dest == TDest::FontTable) {
            if (word == "f") {
                // A new entry begins: the name read so far still belongs to the old index and has
                // to be stored before that changes.
                CommitFont();
                FontIndex = param;
            }
            return;
        }
        if (st.Dest == TDest::ColorTable) {
            const int v = Clamp(param, 0, 255);
            if (word == "red") {
                Color.R = static_cast<std::uint8_t>(v);
                ColorSet = true;
            } else if (word == "green") {
                Color.G = static_cast<std::uint8_t>(v);
                ColorSet = true;
            } else if (word == "blue") {
                Color.B = static_cast<std::uint8_t>(v);
                ColorSet = true;
            }
            return;
        }
        // Reached only while the destination is Text, so paragraph and formatting words inside
        // tables or skipped groups have no effect.
        TextWord(st, word, hasParam, param);
    }

    void TextWord(TState& st, std::string_view word, bool hasParam, int param)
    {
        // A switch without a number turns on, and with 0 turns off: \b starts bold and \b0 ends
        // it.
        const bool on = !hasParam || param != 0;
        if (const char32_t cp = SymbolFor(word)) {
            // Table cells end in a tab and \row ends the paragraph, so a table row becomes one
            // paragraph of tab-separated text.
            Char(cp);
        } else if (word == "par" || word == "row" || word == "page" || word == "sect") {
            EndParagraph();
        } else if (word == "pard") {
            // Resets the paragraph only; character formatting goes on until \plain.
            st.Align = TRtfAlign::Left;
        } else if (word == "plain") {
            st.Font = DefaultFont;
            st.HalfPoints = DefaultHalfPoints;
            st.Bold = st.Italic = st.Underline = false;
            st.Color = 0;
        } else if (word == "ql") {
            st.Align = TRtfAlign::Left;
        } else if (word == "qc") {
            st.Align = TRtfAlign::Center;
        } else if (word == "qr") {
            st.Align = TRtfAlign::Right;
        } else if (word == "qj") {
            st.Align = TRtfAlign::Justify;
        } else if (word == "f") {
            st.Font = param;
        } else if (word == "deff") {
            DefaultFont = param;
            // Also set on the current state, so text that names no font uses it and inner groups
            // inherit it.
            st.Font = param;
        } else if (word == "fs") {
            st.HalfPoints = param > 0 ? std::min(param, MaxHalfPoints) : DefaultHalfPoints;
        } else if (word == "b") {
            st.Bold = on;
        } else if (word == "i") {
            st.Italic = on;
        } else if (word == "ulnone") {
            st.Underline = false;
        } else if (IsUnderlineOn(word)) {
            st.Underline = on;
        } else if (word == "cf") {
            st.Color = param;
        } else if (word == "uc") {
            st.Uc = Clamp(param, 0, 255);
        }
        // Every other word (\rtf, \ansi, \viewkind, \lang, ...) changes nothing we show.
    }

    // Text of the current destination; \uN surrogate pairs are joined here.
    void Char(char32_t cp)
    {
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high half already waiting has found no partner and shows as a replacement
            // character before the new one is held.
            FlushSurrogate();
            PendingHigh = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = PendingHigh ? 0x10000 + ((PendingHigh - 0xD800) << 10) + (cp - 0xDC00) : Replacement;
            PendingHigh = 0;
        } else {
            FlushSurrogate();
        }
        switch (State().Dest) {
        case TDest::Text:
            AppendText(cp);
            break;
        case TDest::FontTable:
            if (cp == U';')
                CommitFont();
            else
                AppendUtf8(FontName, cp);
            break;
        case TDest::ColorTable:
            if (cp == U';')
                CommitColor();
            break;
        case TDest::Skip:
            break;
        }
    }

    void FlushSurrogate()
    {
        if (!PendingHigh)
            return;
        // Cleared in every destination, but only document text shows a mark for the lost half.
        PendingHigh = 0;
        if (State().Dest == TDest::Text)
            AppendText(Replacement);
    }

    void AppendText(char32_t cp)
    {
        if (cp < 0x20 && cp != U'\t' && cp != U'\n')
            return;  // control bytes from \'hh escapes show nothing
        // Resolved as each character arrives, so font and colour tables count only for text that
        // comes after them.
        TRtfCharFormat format = Resolve(State());
        // A run grows while the format stays equal, so {\b a}{\b b} gives one run although the
        // groups differ.
        if (Para.Runs.empty() || !(Para.Runs.back().Format == format))
            Para.Runs.push_back({{}, std::move(format)});
        AppendUtf8(Para.Runs.back().Text, cp);
    }

    TRtfCharFormat Resolve(const TState& st) const
    {
        TRtfCharFormat f;
        f.FontIndex = st.Font;
        // An index missing from the table takes the default font's name, while FontIndex keeps the
        // number the text asked for. If neither is there, the name stays unset.
        auto font = Doc.Fonts.find(st.Font);
        if (font == Doc.Fonts.end())
            font = Doc.Fonts.find(DefaultFont);
        if (font != Doc.Fonts.end())
            f.FontName = font->second;
        f.HalfPoints = st.HalfPoints;
        f.Bold = st.Bold;
        f.Italic = st.Italic;
        f.Underline = st.Underline;
        f.ColorIndex = st.Color;
        // A negative, unknown or automatic colour leaves HasColor unset; ColorIndex still holds
        // the number.
        if (st.Color >= 0 && static_cast<std::size_t>(st.Color) < Doc.Colors.size() &&
            !Doc.ColorIsAuto[st.Color]) {
            f.HasColor = true;
            f.Color = Doc.Colors[st.Color];
        }
        return f;
    }

    void EndParagraph() { EndParagraph(State()); }

    void EndParagraph(const TState& st)
    {
        // Has to come before the paragraph is stored, or a waiting surrogate half would show up in
        // the next one.
        FlushSurrogate();
        Para.Align = st.Align;
        Para.MarkFormat = Resolve(st);
        Doc.Paragraphs.push_back(std::move(Para));
        Para = {};
    }

    void CommitFont()
    {
        // Blanks around the name are cut off and a blank name is ignored. A later entry with the
        // same index replaces the earlier one.
        const auto first = FontName.find_first_not_of(" \t");
        if (first != std::string::npos) {
            const auto last = FontName.find_last_not_of(" \t");
            Doc.Fonts.insert_or_assign(FontIndex, FontName.substr(first, last - first + 1));
        }
        FontName.clear();
    }

    void CommitColor()
    {
        Doc.Colors.push_back(Color);
        // Both lists grow together, as Resolve uses one index for both. An entry without any
        // component is automatic: {\colortbl;\red255;} gives an automatic entry 0 and a red entry
        // 1.
        Doc.ColorIsAuto.push_back(!ColorSet);
        Color = {};
        ColorSet = false;
    }

    std::string_view S;
    std::size_t Pos = 0;
    TRtfDocument Doc;
    TRtfParagraph Para;
    std::vector<TState> Stack;  // front: outside every group; back: the current group
    int Overflow = 0;           // groups open beyond MaxDepth, skipped whole
    int SkipChars = 0;          // fallback characters still to drop after \uN
    char32_t PendingHigh = 0;   // high surrogate from \uN waiting for its low half
    bool Ended = false;         // the outermost group has closed
    TState DocumentState;       // its state when it closed
    int DefaultFont = 0;
    int FontIndex = 0;          // font table entry being read
    std::string FontName;
    TRtfColor Color;            // colour table entry being read
    bool ColorSet = false;
};

TRtfDocument ReadPlainText(std::string_view text)
{
    TRtfDocument doc;
    doc.PlainText = true;
    TRtfParagraph para;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            ++pos;
            // \r\n, \r and \n each count as one line end.
            if (c == '\r' && pos < text.size() && text[pos] == '\n')
                ++pos;
            doc.Paragraphs.push_back(std::move(para));
            para = {};
            continue;
        }
        const char32_t cp = DecodeRaw(text, pos);
        if (para.Runs.empty())
            para.Runs.emplace_back();
        AppendUtf8(para.Runs.back().Text, cp);
    }
    // The text after the last line end is a paragraph too, even when empty: "a\n" gives two, and
    // empty input gives one.
    doc.Paragraphs.push_back(std::move(para));
    return doc;
}

std::string JoinRuns(const std::vector<TRtfRun>& runs)
{
    std::string text;
    for (const TRtfRun& run : runs)
        text += run.Text;
    return text;
}

} // namespace

std::string TRtfParagraph::Text() const { return JoinRuns(Runs); }

std::string TRtfDocument::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < Paragraphs.size(); ++i) {
        // A \line inside a paragraph is a newline as well, so the joined text does not tell it
        // from a paragraph end.
        if (i > 0)
            text += '\n';
        text += Paragraphs[i].Text();
    }
    return text;
}

std::string RtfSizeError(std::size_t bytes)
{
    return "the rich text is " + std::to_string(bytes) + " bytes long, more than the " + std::to_string(MaxRtfBytes)
           + " a document is read from";
}

TRtfDocument ReadRtf(std::string_view text)
{
    if (text.size() > MaxRtfBytes) {
        TRtfDocument refused;
        // A refused text still has one empty paragraph, as empty plain text does.
        refused.Paragraphs.emplace_back();
        refused.Error = RtfSizeError(text.size());
        return refused;
    }
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text.substr(start, 5) != "{\\rtf")
        return ReadPlainText(text);
    // Passes the whole text, leading blanks included, so that line and byte in an error count from
    // the caller's first byte.
    return TRtfParser(text).Read();
}
