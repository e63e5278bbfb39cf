// Any bytes to the JPEG decoder: a picture or EInvalidGraphic.
#include <cstddef>
#include <cstdint>

#include "platform/core/Exceptions.h"
#include "platform/graphics/JPEGImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        TJPEGImage image;
        image.LoadFromBytes(data, size);
        ReadJpegInfo(data, size);
    } catch (const EInvalidGraphic&) {
    }
    return 0;
}
