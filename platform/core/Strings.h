#pragma once

#include <functional>
#include <string>
#include <vector>

// An ordered list of text lines.
class TStrings {
public:
    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& operator[](int index) const { return FLines.at(index); }
    const std::vector<std::string>& Lines() const { return FLines; }
    void Add(const std::string& line);
    void Put(int index, const std::string& line);
    void Clear();
    void Assign(const TStrings& other);
    void SetLines(std::vector<std::string> lines);
    // Lines joined with CR LF after each line, as the platform's Text property reads.
    std::string Text() const;
    // Splits at CR LF, LF or CR.
    void SetText(const std::string& text);
    int IndexOf(const std::string& line) const;

    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<std::string> FLines;
};
