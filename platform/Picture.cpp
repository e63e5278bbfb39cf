/*
 * Owns at most one graphic and reports that graphic's changes as its own. Assign, TakeFrom and
 * LoadFromStored all install theirs through SetGraphic, which unhooks the old graphic, hooks the
 * new one and raises OnChange.
 */
#include "platform/Picture.h"

#include "platform/Exceptions.h"
#include "platform/Graphic.h"
#include "platform/JPEGImage.h"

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
    if (FGraphic)
        FGraphic->OnChange = nullptr;
    FGraphic = std::move(graphic);
    if (FGraphic)
        FGraphic->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::Assign(const TPicture* other)
{
    if (other == this)
        return;
    // Copies by cloning; a null or empty source clears this picture.
    SetGraphic(other != nullptr && other->FGraphic ? other->FGraphic->Clone() : nullptr);
}

void TPicture::TakeFrom(TPicture& other)
{
    if (&other == this)
        return;
    std::unique_ptr<TGraphic> graphic = std::move(other.FGraphic);
    // The old hook still points at the other picture.
    if (graphic)
        graphic->OnChange = nullptr;
    other.Changed();
    SetGraphic(std::move(graphic));
}

void TPicture::LoadFromStored(const std::string& className, const std::vector<uint8_t>& data)
{
    if (className == "TJPEGImage") {
        auto image = std::make_unique<TJPEGImage>();
        // Decoding comes before SetGraphic, so a throw here leaves the current graphic in place.
        image->LoadFromBytes(data.data(), data.size());
        SetGraphic(std::move(image));
        return;
    }
    throw EInvalidGraphic("unknown picture format '" + className + "'");
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}
