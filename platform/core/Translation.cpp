/*
 * Passes translation requests to the installed backend, which must be there first or Backend
 * throws, and fills numbered places in texts without needing one.
 */
#include "platform/core/Translation.h"

#include "platform/core/Backend.h"

std::string Tr(std::string_view context, std::string_view source, std::string_view disambiguation)
{
    return Backend("Translating a text").Translator().Translate(context, source, disambiguation);
}

bool Translating()
{
    return Backend("Translating a text").Translator().Translates();
}

std::string Substitute(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // "%2" gives index 1. With two arguments "%3" is copied as written, and "%10" reads as
            // "%1" followed by 0. Inserted text is not scanned again.
            const size_t n = static_cast<size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
