/*
 * Turns layout text into a tree by recursive descent, with one reading position and one line
 * counter shared by all steps. Parse reads the root; Object reads properties and nested objects
 * until its 'end', and Value picks the form of a value by its first character. Each step leaves
 * the position just after what it read, and newlines are counted where they are passed, so errors
 * can name their line. The first error throws, so no partial tree is returned.
 */
#include "platform/layout/LayoutParser.h"

#include <cctype>
#include <charconv>
#include <system_error>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/TextCodes.h"

namespace {

// The root is depth 0, so 64 levels below it are read and the 65th is refused, which bounds the
// recursion of Object.
constexpr int kMaxNesting = 64;

// The cast is needed because isalpha is undefined for most negative values, which a plain char
// from non-ASCII text can have.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class TParser {
public:
    explicit TParser(std::string_view text) : FText(text) {}

    TLayoutObject Parse()
    {
        SkipSpace();
        if (AtEnd())
            throw ELayoutError(FLine, "the layout is empty");
        TLayoutObject root = Object(0);
        SkipSpace();
        if (!AtEnd())
            throw ELayoutError(FLine, "unexpected text after the final 'end'");
        return root;
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Gives a null character past the end, which is neither a digit nor a name character, so
    // scanning loops stop there without a check of their own.
    char Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }

    void SkipSpace()
    {
        while (!AtEnd()) {
            const char c = FText[FPos];
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++FPos;
            } else if (c == '/' && Peek(1) == '/') {
                // Stops at the newline, not past it, so that the first branch still counts the
                // line.
                while (!AtEnd() && FText[FPos] != '\n')
                    ++FPos;
            } else {
                return;
            }
        }
    }

    std::string Identifier(const char* what)
    {
        SkipSpace();
        if (!IsIdentStart(Peek()))
            throw ELayoutError(FLine, std::string("expected ") + what + Found());
        const size_t start = FPos;
        while (IsIdentChar(Peek()))
            ++FPos;
        return std::string(FText.substr(start, FPos - start));
    }

    // A property name: identifiers joined by dots.
    std::string DottedName()
    {
        std::string name = Identifier("a property name");
        // Space may follow a dot but not precede it: `Font. Size` gives Font.Size, while `Font
        // .Size` fails at the expected '='.
        while (Peek() == '.') {
            ++FPos;
            name += '.';
            name += Identifier("a name after '.'");
        }
        return name;
    }

    std::string Found() const
    {
        if (AtEnd())
            return " but the layout ends";
        // Quotes at most 12 characters, cut at a line break, so that the message stays on one
        // line.
        const size_t end = std::min(FText.size(), FPos + 12);
        std::string word(FText.substr(FPos, end - FPos));
        if (const size_t nl = word.find_first_of("\r\n"); nl != std::string::npos)
            word.resize(nl);
        return ", found '" + word + "'";
    }

    void Expect(char c)
    {
        SkipSpace();
        if (Peek() != c)
            throw ELayoutError(FLine, std::string("expected '") + c + "'" + Found());
        ++FPos;
    }

    bool Keyword(const char* word)
    {
        SkipSpace();
        const std::string_view w(word);
        // The check of the next character keeps `endless` from matching 'end'. On a mismatch only
        // space has been skipped, so another keyword or a name can be tried.
        if (FText.substr(FPos, w.size()) == w && !IsIdentChar(Peek(w.size()))) {
            FPos += w.size();
            return true;
        }
        return false;
    }

    TLayoutObject Object(int depth)
    {
        if (depth > kMaxNesting)
            throw ELayoutError(FLine, "objects are nested too deeply");
        SkipSpace();
        TLayoutObject object;
        // Recorded before the keyword is read, so an unterminated block can name the line it began
        // on.
        object.Line = FLine;
        if (!Keyword("object"))
            throw ELayoutError(FLine, "expected 'object'" + Found());
        object.Name = Identifier("a component name");
        Expect(':');
        object.ClassName = Identifier("a class name");
        for (;;) {
            SkipSpace();
            if (AtEnd())
                throw ELayoutError(FLine, "unterminated block: 'object " + object.Name + "' from line "
                                              + std::to_string(object.Line) + " has no 'end'");
            // Keywords are tried before property names, so neither 'end' nor 'object' can begin a
            // property.
            if (Keyword("end"))
                return object;
            if (Keyword("object")) {
                // Steps back over the six letters of 'object', which the nested call expects to
                // read itself.
                FPos -= 6;
                object.Children.push_back(Object(depth + 1));
                continue;
            }
            TLayoutProperty property;
            property.Line = FLine;
            property.Name = DottedName();
            Expect('=');
            property.Value = Value();
            object.Properties.push_back(std::move(property));
        }
    }

    TLayoutValue Value()
    {
        SkipSpace();
        TLayoutValue v;
        v.Line = FLine;
        const char c = Peek();
        if (c == '\'' || c == '#') {
            v.kind = TLayoutValue::String;
            v.Str = StringValue();
        } else if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            Number(v);
        } else if (IsIdentStart(c)) {
            v.kind = TLayoutValue::Identifier;
            v.Str = Identifier("a value");
        } else if (c == '[') {
            ++FPos;
            v.kind = TLayoutValue::Set;
            SkipSpace();
            // An empty set `[]` is accepted, but a comma must be followed by a member, so
            // `[akLeft,]` is refused.
            if (Peek() != ']') {
                for (;;) {
                    v.Items.push_back(Identifier("a set member"));
                    SkipSpace();
                    if (Peek() == ',') {
                        ++FPos;
                        continue;
                    }
                    break;
                }
            }
            Expect(']');
        } else if (c == '(') {
            ++FPos;
            v.kind = TLayoutValue::StringList;
            for (;;) {
                SkipSpace();
                if (Peek() == ')') {
                    ++FPos;
                    break;
                }
                if (AtEnd())
                    throw ELayoutError(v.Line, "unterminated list: no ')'");
                if (Peek() != '\'' && Peek() != '#')
                    throw ELayoutError(FLine, "expected a string in the list" + Found());
                // StringValue stops at space that no '+' follows, so ('one' 'two') gives two
                // entries while ('one' + 'two') gives one.
                v.Items.push_back(StringValue());
            }
        } else if (c == '{') {
            ++FPos;
            v.kind = TLayoutValue::Binary;
            Binary(v);
        } else {
            throw ELayoutError(FLine, "expected a value" + Found());
        }
        return v;
    }

    void Number(TLayoutValue& v)
    {
        bool negative = false;
        // The sign is taken off here and applied to the finished value in each form, so -$FF gives
        // -255.
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++FPos;
        }
        const size_t start = FPos;
        const int line = FLine;
        auto tooLarge = [&] { return ELayoutError(line, "number is too large"); };
        // Sized for hex digits: the largest value let through, 2^59 - 1, becomes at most 2^63 - 1
        // with one more digit. Decimal digits share the check, so the largest decimal integer read
        // is 5764607523034234879.
        constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 16;
        int64_t value = 0;
        if (Peek() == '$') {
            ++FPos;
            if (HexDigitValue(Peek()) < 0)
                throw ELayoutError(line, "expected hex digits after '$'");
            while (HexDigitValue(Peek()) >= 0) {
                if (value > kLimit)
                    throw tooLarge();
                value = value * 16 + HexDigitValue(FText[FPos++]);
            }
        } else {
            if (!std::isdigit(static_cast<unsigned char>(Peek())))
                throw ELayoutError(line, "expected a number" + Found());
            while (std::isdigit(static_cast<unsigned char>(Peek()))) {
                if (value > kLimit)
                    throw tooLarge();
                value = value * 10 + (FText[FPos++] - '0');
            }
            // A dot is a decimal point only when a digit follows. The digits are then read again
            // as a whole from `start`, which lies after the sign, so -1.5 is read as 1.5 and
            // negated.
            if (Peek() == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))) {
                ++FPos;
                while (std::isdigit(static_cast<unsigned char>(Peek())))
                    ++FPos;
                v.kind = TLayoutValue::Float;
                v.Real = Decimal(FText.substr(start, FPos - start), line) * (negative ? -1 : 1);
                return;
            }
        }
        // Refuses `12abc`, which would otherwise be taken as 12 with a name after it.
        if (IsIdentChar(Peek()))
            throw ELayoutError(line, "malformed number" + Found());
        v.kind = TLayoutValue::Integer;
        v.Int = negative ? -value : value;
    }

    // Read the same whatever the C locale says; a value a double cannot hold is the layout's fault.
    static double Decimal(std::string_view digits, int line)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                                  std::chars_format::fixed);
        if (error == std::errc::result_out_of_range)
            throw ELayoutError(line, "decimal number is out of range");
        // The end is compared too, since from_chars stops without an error at the first character
        // it cannot use.
        if (error != std::errc() || end != digits.data() + digits.size())
            throw ELayoutError(line, "malformed decimal number");
        return value;
    }

    // Quoted parts and #nn character codes, joined directly or with '+' across lines.
    std::string StringValue()
    {
        std::string out;
        for (;;) {
            if (Peek() == '\'') {
                const int line = FLine;
                ++FPos;
                for (;;) {
                    if (AtEnd() || Peek() == '\n')
                        throw ELayoutError(line, "unterminated string");
                    const char c = FText[FPos++];
                    if (c == '\'') {
                        // A doubled quote stands for one quote and does not end the string:
                        // 'it''s' gives it's.
                        if (Peek() == '\'') {
                            out += '\'';
                            ++FPos;
                            continue;
                        }
                        break;
                    }
                    out += c;
                }
            } else if (Peek() == '#') {
                ++FPos;
                if (!std::isdigit(static_cast<unsigned char>(Peek())))
                    throw ELayoutError(FLine, "expected a character code after '#'");
                // Takes all the digits that follow, so #65#66 gives AB while #6566 is a single
                // code.
                uint32_t code = 0;
                while (std::isdigit(static_cast<unsigned char>(Peek()))) {
                    code = code * 10 + (FText[FPos++] - '0');
                    // Checked after each digit, so at most 1114111 is multiplied by ten and 32
                    // bits cannot overflow.
                    if (code > 0x10FFFF)
                        throw ELayoutError(FLine, "character code is out of range");
                }
                AppendUtf8(out, code);
            } else {
                // A '+' continues the string, possibly on the next line.
                const size_t save = FPos;
                const int saveLine = FLine;
                SkipSpace();
                if (Peek() == '+') {
                    ++FPos;
                    SkipSpace();
                    if (Peek() != '\'' && Peek() != '#')
                        throw ELayoutError(FLine, "expected a string after '+'" + Found());
                    continue;
                }
                // Without a '+' the string ended before the space. The line goes back together
                // with the position, else the caller would count the skipped newlines twice.
                FPos = save;
                FLine = saveLine;
                return out;
            }
        }
    }

    void Binary(TLayoutValue& v)
    {
        // Pictures make this the bulk of a layout: a tight loop over the digits.
        v.Bytes.reserve((FText.size() - FPos) / 2);
        // Holds the first digit of a pair, or -1 between pairs. For 1B the 1 is kept, then 1 * 16
        // + 11 = 27 is stored; space or a line break between the two digits does not break the
        // pair.
        int high = -1;
        for (;;) {
            if (AtEnd())
                throw ELayoutError(v.Line, "unterminated binary data: no '}'");
            const char c = FText[FPos++];
            const int d = HexDigitValue(c);
            if (d >= 0) {
                if (high < 0) {
                    high = d;
                } else {
                    v.Bytes.push_back(static_cast<uint8_t>(high * 16 + d));
                    high = -1;
                }
                continue;
            }
            if (c == '}')
                break;
            if (c == '\n')
                ++FLine;
            else if (c != ' ' && c != '\t' && c != '\r')
                throw ELayoutError(FLine, std::string("invalid hex digit '") + c + "' in binary data");
        }
        // The reservation was based on all the text still unread, far more than a small value near
        // the start needs, so the spare room is given up.
        v.Bytes.shrink_to_fit();
        if (high >= 0)
            throw ELayoutError(v.Line, "binary data has an odd number of hex digits");
    }

    std::string_view FText;
    size_t FPos = 0;
    int FLine = 1;
};

} // namespace

TLayoutObject ParseLayout(std::string_view text)
{
    // The tree holds its own copies of names and values, so it may outlive `text`.
    return TParser(text).Parse();
}
