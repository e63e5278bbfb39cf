#include "app/DoublePhotograph.h"

#include <future>
#include <string>

#include "platform/graphics/JPEGImage.h"
#include "platform/os/Resources.h"

namespace {

std::future<std::unique_ptr<TGraphic>> gPrepared;

std::unique_ptr<TGraphic> Decode(const std::string& bytes)
{
    auto image = std::make_unique<TJPEGImage>();
    image->LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return image;
}

std::string Bytes()
{
    return ReadResource(":/photo/card@2x.jpg");
}

} // namespace

void PrepareDoublePhotograph()
{
    // The toolkit takes the first thread that uses it for its main thread: the resource is read here.
    gPrepared = std::async(std::launch::async, [bytes = Bytes()] { return Decode(bytes); });
}

std::unique_ptr<TGraphic> DoublePhotograph()
{
    if (gPrepared.valid())
        return gPrepared.get();
    return Decode(Bytes());
}
