// Any text to the RTF reader: a document model of whatever it could read, nothing else. Needs no
// toolkit (fuzz_rtf_document takes the model on into a Qt text document).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TRtfDocument rtf = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)rtf;
    return 0;
}
