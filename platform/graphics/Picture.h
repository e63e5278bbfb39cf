#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGraphic;

// Reads a picture as layouts store it: the graphic's class name as length-prefixed text, the data's
// length as a 32-bit little-endian number, then the data. Throws EInvalidGraphic.
std::unique_ptr<TGraphic> ReadStoredGraphic(const std::vector<uint8_t>& stored);

// Holds at most one graphic; raises OnChange whenever the graphic is replaced or changes.
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    int Width() const;
    int Height() const;
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Takes ownership; nullptr empties the picture (and drops the double resolution, which belonged to
    // the graphic replaced).
    void SetGraphic(std::unique_ptr<TGraphic> graphic);

    // The same picture at twice the resolution, for surfaces at a device scale above 1 (a photograph
    // rendered at 2x). `load` makes it, once, when such a surface first prepares for it (PrepareFor),
    // so that a picture shown only at 1x never decodes it. A load that throws leaves the picture
    // drawn from its own graphic, smoothly enlarged.
    void SetDoubleResolution(std::function<std::unique_ptr<TGraphic>()> load);
    // Makes the double resolution ready when a surface at `deviceScale` will draw the picture.
    void PrepareFor(double deviceScale);
    // What a surface at `deviceScale` draws: above 1 the double resolution once it is ready, else the
    // picture's own graphic (null when empty).
    const TGraphic* GraphicFor(double deviceScale) const;
    // Copies the other picture's graphic (nullptr or an empty picture empties this one).
    void Assign(const TPicture* other);
    // Reads a graphic stored with its class name, as layouts keep pictures.
    void LoadFromStored(const std::string& className, const std::vector<uint8_t>& data);

    std::function<void()> OnChange;

private:
    void Changed();
    std::unique_ptr<TGraphic> FGraphic;
    std::function<std::unique_ptr<TGraphic>()> FLoadDouble;
    std::shared_ptr<const TGraphic> FDouble;
};
