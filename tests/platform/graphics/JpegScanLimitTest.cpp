// A progressive JPEG may repeat a scan any number of times, each a pass over the whole picture: the
// decoder takes up to MaxJpegScans of them and refuses more with a clear error.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/graphics/JPEGImage.h"
#include "tests/platform/graphics/JpegPixels.h"

namespace {

using TBytes = std::vector<uint8_t>;

// A 16 x 16 grey gradient in two progressive scans: the DC coefficients, then every AC coefficient
// at full precision. Repeating the second scan is a valid stream: each copy writes the same values.
TBytes TwoScanProgressive()
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    static const jpeg_scan_info scans[] = {
        {1, {0, 0, 0, 0}, 0, 0, 0, 0},
        {1, {0, 0, 0, 0}, 1, 63, 0, 0},
    };
    info.scan_info = scans;
    info.num_scans = 2;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(16);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < 16; ++x)
            row[x] = static_cast<uint8_t>(x * 13 + info.next_scanline * 5);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    TBytes bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// Where the n-th marker with this code starts.
size_t Marker(const TBytes& b, uint8_t code, int nth)
{
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code && nth-- == 0)
            return i;
    ADD_FAILURE() << "no marker " << int(code);
    return b.size();
}

// The picture with its last scan (its marker segment and data, up to the end marker) given `scans`
// times in all.
TBytes WithScans(int scans)
{
    const TBytes two = TwoScanProgressive();
    const size_t last = Marker(two, 0xDA, 1);
    const size_t end = Marker(two, 0xD9, 0);
    TBytes b(two.begin(), two.begin() + static_cast<std::ptrdiff_t>(end));
    for (int i = 2; i < scans; ++i)
        b.insert(b.end(), two.begin() + static_cast<std::ptrdiff_t>(last), two.begin() + static_cast<std::ptrdiff_t>(end));
    b.insert(b.end(), two.begin() + static_cast<std::ptrdiff_t>(end), two.end());
    return b;
}

TEST(JpegScanLimit, UpToTheLimitDecodesBeyondItIsRefused)
{
    TJPEGImage plain;
    const TBytes two = WithScans(2);
    plain.LoadFromBytes(two.data(), two.size());
    ASSERT_EQ(plain.Width(), 16);

    const TBytes most = WithScans(MaxJpegScans);
    TJPEGImage atLimit;
    atLimit.LoadFromBytes(most.data(), most.size());
    EXPECT_EQ(JpegPixels(atLimit), JpegPixels(plain)) << "the repeated scan changes nothing";

    for (int scans : {MaxJpegScans + 1, 2000}) {
        const TBytes many = WithScans(scans);
        TJPEGImage image;
        try {
            image.LoadFromBytes(many.data(), many.size());
            ADD_FAILURE() << scans << " scans accepted";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(std::string(e.what()).find("the JPEG has more than " + std::to_string(MaxJpegScans) + " scans"),
                      std::string::npos) << e.what();
        }
        EXPECT_EQ(image.Width(), 0) << "a refused picture leaves the image empty";
    }
}

} // namespace
