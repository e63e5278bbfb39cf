// Any text to the layout parser: a tree or the layout's own error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/layout/LayoutParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        ParseLayout(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ELayoutError&) {
    }
    return 0;
}
