/*
 * Stores lines of text and reports changes through OnChange. Each modifying method ends in
 * Changed, once per call however many lines it touches, and SetText goes through SetLines for that
 * reason. Clearing an empty list or assigning a list to itself raises nothing.
 */
#include "platform/core/Strings.h"

#include <algorithm>

#include "platform/core/Events.h"
#include "platform/core/Exceptions.h"

void TStrings::Add(const std::string& line)
{
    FLines.push_back(line);
    Changed();
}

void TStrings::Put(int index, const std::string& line)
{
    if (index < 0 || index >= Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    FLines[index] = line;
    Changed();
}

void TStrings::Clear()
{
    if (FLines.empty())
        return;
    FLines.clear();
    Changed();
}

void TStrings::Assign(const TStrings& other)
{
    if (&other == this)
        return;
    FLines = other.FLines;
    Changed();
}

void TStrings::SetLines(std::vector<std::string> lines)
{
    FLines = std::move(lines);
    Changed();
}

std::string TStrings::Text() const
{
    std::string text;
    for (const std::string& line : FLines)
        text += line + "\r\n";
    return text;
}

void TStrings::SetText(const std::string& text)
{
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // CR LF counts as one break, so "a\r\n\r\nb" gives "a", "" and "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    // Text after the last break is a line of its own, but a final break adds no empty one. The
    // output of Text, which ends in CR LF, therefore reads back with the same number of lines.
    if (!current.empty())
        lines.push_back(current);
    SetLines(std::move(lines));
}

int TStrings::IndexOf(const std::string& line) const
{
    auto it = std::find(FLines.begin(), FLines.end(), line);
    return it == FLines.end() ? -1 : static_cast<int>(it - FLines.begin());
}

void TStrings::Changed()
{
    Raise(OnChange);
}
