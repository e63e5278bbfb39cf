#include "platform/core/Hotkey.h"

namespace {

// "(&B)" after a Japanese or Chinese caption holds only the hotkey: it goes whole, with the space
// before it, as Qt's own menus drop it.
bool BracketedHotkeyAt(const std::string& caption, size_t i)
{
    return i + 3 < caption.size() && caption[i] == '(' && caption[i + 1] == '&' && caption[i + 2] != '&' &&
           static_cast<unsigned char>(caption[i + 2]) < 0x80 && caption[i + 3] == ')';
}

} // namespace

std::string StripHotkey(const std::string& caption)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (BracketedHotkeyAt(caption, i)) {
            if (!out.empty() && out.back() == ' ')
                out.pop_back();
            i += 3;
            continue;
        }
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}
