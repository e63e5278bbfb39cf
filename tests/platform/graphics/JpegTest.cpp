/*
 * Decodes one stored photograph and broken variants of it, reads its header without decoding, and
 * loads it into a picture that can be copied and cleared. Each test reads the file afresh through
 * Photo, so the shared expectation is its size, 600 x 451. Bad input must surface as
 * EInvalidGraphic: an image that fails to load ends up empty, while a picture that already holds a
 * graphic keeps it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/Picture.h"

namespace {

std::vector<uint8_t> Photo()
{
    // A file that cannot be opened gives an empty vector rather than an error, which is why the
    // first test asserts that there is data.
    std::ifstream in(SOURCE_DIR "/assets/card.jpg", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(Jpeg, TheCardPhotographDecodesTo600By451)
{
    const std::vector<uint8_t> data = Photo();
    ASSERT_FALSE(data.empty());
    TJPEGImage image;
    image.LoadFromBytes(data.data(), data.size());
    EXPECT_EQ(image.Width(), 600);
    EXPECT_EQ(image.Height(), 451);
    // A photograph, not a flat fill: the top-left and the centre differ.
    EXPECT_NE(image.Bitmap().ScanLine(0)[0], image.Bitmap().ScanLine(225)[300]);
}

TEST(Jpeg, BrokenDataIsAnErrorNotACrash)
{
    const std::vector<uint8_t> photo = Photo();
    const std::vector<uint8_t> truncated(photo.begin(), photo.begin() + photo.size() / 2);
    std::vector<uint8_t> corrupt = photo;
    // The first 600 bytes stay intact, so the data still opens as a JPEG and the damage is met
    // further in.
    for (size_t i = 600; i < corrupt.size(); i += 7)
        corrupt[i] ^= 0x5A;
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {0xFF, 0xD8},
        {'G', 'I', 'F', '8', '9', 'a', 0, 0},
        std::vector<uint8_t>(1000, 0xAB),
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F'},
        truncated,
        corrupt,
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJPEGImage image;
        EXPECT_THROW(image.LoadFromBytes(cases[i].data(), cases[i].size()), EInvalidGraphic) << "case " << i;
        EXPECT_EQ(image.Width(), 0) << "a failed load leaves the image empty, case " << i;
    }
}

TEST(Jpeg, HeaderInformationWithoutDecoding)
{
    const std::vector<uint8_t> data = Photo();
    const TJpegInfo info = ReadJpegInfo(data.data(), data.size());
    EXPECT_EQ(info.Width, 600);
    EXPECT_EQ(info.Height, 451);
    EXPECT_TRUE(info.Progressive);
    // Ten bytes end before the frame header that carries the width and height.
    EXPECT_THROW(ReadJpegInfo(data.data(), 10), EInvalidGraphic);
}

TEST(Picture, StoredFormsAndChangeNotification)
{
    const std::vector<uint8_t> data = Photo();
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromStored("TJPEGImage", data);
    EXPECT_EQ(picture.Width(), 600);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(picture.LoadFromStored("TMetafile", data), EInvalidGraphic);
    EXPECT_EQ(picture.Width(), 600) << "a failed load keeps the old graphic";

    TPicture copy;
    copy.Assign(&picture);
    EXPECT_EQ(copy.Height(), 451);
    EXPECT_NE(copy.Graphic(), picture.Graphic()) << "assignment copies the graphic";
    // Assigning null clears the copy's graphic.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Graphic(), nullptr);
}

} // namespace
