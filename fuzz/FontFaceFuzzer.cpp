// Any bytes as a font file or collection to the standalone face's maker: a face or nothing. Needs
// no toolkit. The first byte chooses the face of a collection.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/StandaloneFace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const TCodeRange radicals[] = {{0x2E80, 0x2FDF}};
    const auto face = StandaloneFace(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), data[0] % 4,
                                     " Sheet", radicals);
    if (face)
        (void)face->Bytes();
    return 0;
}
