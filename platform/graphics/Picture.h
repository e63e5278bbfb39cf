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
    // Takes ownership; nullptr empties the picture.
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // Copies the other picture's graphic (nullptr or an empty picture empties this one).
    void Assign(const TPicture* other);
    // Reads a graphic stored with its class name, as layouts keep pictures.
    void LoadFromStored(const std::string& className, const std::vector<uint8_t>& data);

    std::function<void()> OnChange;

private:
    void Changed();
    std::unique_ptr<TGraphic> FGraphic;
};
