/*
 * Owns one graphic and passes its change notices on through the picture's own OnChange. Assign and
 * LoadFromStored both replace the graphic through SetGraphic, which drops the double resolution,
 * so SetDoubleResolution has to follow it. PrepareFor then runs the loader, and GraphicFor only
 * chooses between what is already there. ReadStoredGraphic parses stored bytes on its own, without
 * touching a picture.
 */
#include "platform/graphics/Picture.h"

#include "platform/core/Events.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/JPEGImage.h"

TPicture::TPicture() = default;
TPicture::~TPicture()
{
    if (FGraphic)
        FGraphic->OnChange = nullptr;
}

int TPicture::Width() const
{
    return FGraphic ? FGraphic->Width() : 0;
}

int TPicture::Height() const
{
    return FGraphic ? FGraphic->Height() : 0;
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    // The handler captures this picture, so it is detached before the graphic is let go.
    if (FGraphic)
        FGraphic->OnChange = nullptr;
    FGraphic = std::move(graphic);
    FLoadDouble = nullptr;
    FDouble.reset();
    if (FGraphic)
        FGraphic->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::Assign(const TPicture* other)
{
    if (other == this)
        return;
    SetGraphic(other != nullptr && other->FGraphic ? other->FGraphic->Clone() : nullptr);
    if (other != nullptr && FGraphic) {
        // A double already made is shared, not decoded again; one still unmade is copied as its
        // loader, which each picture then runs for itself.
        FLoadDouble = other->FLoadDouble;
        FDouble = other->FDouble;
    }
}

void TPicture::SetDoubleResolution(std::function<std::unique_ptr<TGraphic>()> load)
{
    FLoadDouble = std::move(load);
    FDouble.reset();
}

void TPicture::PrepareFor(double deviceScale)
{
    if (deviceScale <= 1.0 || FDouble || !FLoadDouble || !FGraphic)
        return;
    // The loader is given up before it runs, so a failed load is not tried again at every repaint.
    auto load = std::move(FLoadDouble);
    FLoadDouble = nullptr;
    try {
        FDouble = load();
    } catch (const std::exception&) {
        FDouble.reset();
    }
}

const TGraphic* TPicture::GraphicFor(double deviceScale) const
{
    if (deviceScale > 1.0 && FDouble && !FDouble->Empty())
        return FDouble.get();
    return FGraphic.get();
}

namespace {

// The graphic classes a stored picture may name.
std::unique_ptr<TGraphic> NewStoredGraphic(const std::string& className, const uint8_t* data, size_t size)
{
    if (className != "TJPEGImage")
        throw EInvalidGraphic("unknown picture format '" + className + "'");
    auto image = std::make_unique<TJPEGImage>();
    image->LoadFromBytes(data, size);
    return image;
}

} // namespace

void TPicture::LoadFromStored(const std::string& className, const std::vector<uint8_t>& data)
{
    // The new graphic is decoded before SetGraphic starts, so data that throws leaves the old
    // picture in place.
    SetGraphic(NewStoredGraphic(className, data.data(), data.size()));
}

std::unique_ptr<TGraphic> ReadStoredGraphic(const std::vector<uint8_t>& b)
{
    // The empty test must come first, as b[0] is the tag's length. For "TJPEGImage" that is 10:
    // the data length sits at bytes 11 to 14 and the data starts at 15.
    if (b.empty() || b.size() < 1u + b[0] + 4u)
        throw EInvalidGraphic("picture data is too short for its class tag and length");
    const std::string tag(b.begin() + 1, b.begin() + 1 + b[0]);
    const size_t at = 1u + b[0];
    const uint32_t length = b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
    if (length != b.size() - at - 4)
        throw EInvalidGraphic("picture data says " + std::to_string(length) + " bytes but holds "
                              + std::to_string(b.size() - at - 4));
    try {
        return NewStoredGraphic(tag, b.data() + at + 4, length);
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(std::string("the picture cannot be read: ") + e.what());
    }
}

void TPicture::Changed()
{
    Raise(OnChange);
}
