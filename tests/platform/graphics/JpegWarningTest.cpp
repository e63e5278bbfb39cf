// libjpeg's warnings, each made by damaging a real picture the way files are damaged: the ones after
// which the picture is incomplete or wrong refuse it, the others decode to the undamaged pixels.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/graphics/JPEGImage.h"
#include "tests/platform/graphics/JpegPixels.h"

namespace {

using TBytes = std::vector<uint8_t>;

// A 64 x 128 gradient, baseline, a restart marker after every MCU row.
TBytes Encode(bool jfif, bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates this buffer and may replace it as the data grows. The pointer and size are
    // final only after jpeg_finish_compress, so the bytes are copied after that call, and the
    // caller frees the buffer.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 64;
    info.image_height = 128;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    // Set after jpeg_set_defaults, which would switch the header back on.
    info.write_JFIF_header = jfif ? TRUE : FALSE;
    info.restart_in_rows = progressive ? 0 : 1;
    // This splits the picture into many scans. The truncated progressive case needs at least four,
    // as it cuts at the fourth scan marker.
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(64 * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < 64; ++x) {
            row[x * 3] = static_cast<uint8_t>(x * 4);
            row[x * 3 + 1] = static_cast<uint8_t>(info.next_scanline * 5);
            row[x * 3 + 2] = static_cast<uint8_t>((x * 7 + info.next_scanline * 3) & 0xFF);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    TBytes bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// Where marker `second` follows `first` (0xFF first), the n-th time.
size_t Find(const TBytes& b, uint8_t code, int nth = 0)
{
    // The countdown runs only when both bytes match, so nth 0 is the first match and 3 the fourth.
    // In coded data a 0xFF byte is followed by a stuffed 0x00, so a match there is a real marker.
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code && nth-- == 0)
            return i;
    ADD_FAILURE() << "no marker " << int(code);
    return 0;
}

// Every warning libjpeg gives while decoding the whole picture (decoding on after each).
struct TWarnings {
    // Must stay the first member: the callbacks get a pointer to this part and cast it to the
    // whole TWarnings.
    jpeg_error_mgr Public;
    jmp_buf Jump;
    std::vector<int> Codes;
    std::string First;
};

std::vector<int> WarningsOf(const TBytes& data, std::string* first)
{
    jpeg_decompress_struct info{};
    TWarnings w{};
    info.err = jpeg_std_error(&w.Public);
    // libjpeg's own handler ends the process, and a replacement must not return, so this one jumps
    // back to the setjmp below.
    w.Public.error_exit = [](j_common_ptr i) { std::longjmp(reinterpret_cast<TWarnings*>(i->err)->Jump, 1); };
    w.Public.emit_message = [](j_common_ptr i, int level) {
        auto* self = reinterpret_cast<TWarnings*>(i->err);
        // Warnings come with level -1; levels from 0 up are trace messages.
        if (level >= 0)
            return;
        if (self->Codes.empty()) {
            char text[JMSG_LENGTH_MAX];
            i->err->format_message(i, text);
            self->First = text;
        }
        self->Codes.push_back(i->err->msg_code);
    };
    jpeg_create_decompress(&info);
    // setjmp gives 0 on the first pass and 1 after a fatal error, which then skips the decoding
    // and goes straight to jpeg_destroy_decompress.
    if (setjmp(w.Jump) == 0) {
        jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        std::vector<uint8_t> row(info.output_width * info.output_components);
        // Damage in the coded data is noticed only when its rows are decoded, so the whole picture
        // is read. jpeg_finish_decompress then reads on to the end marker.
        while (info.output_scanline < info.output_height) {
            JSAMPROW r = row.data();
            jpeg_read_scanlines(&info, &r, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    *first = w.First;
    return w.Codes;
}

// One kind of damage: how to encode the picture, what to change in its bytes, and what should
// follow. Accepted chooses between comparing pixels and expecting a refusal.
struct TWarningCase {
    const char* Name;
    bool Jfif;
    bool Progressive;
    std::function<void(TBytes&)> Damage;
    int Warning;          // the first warning libjpeg gives
    const char* Message;  // its text
    bool Accepted;
};

TEST(JpegWarnings, OnlyDamageThatSpoilsThePictureRefusesIt)
{
    // Offsets in the damage count from a marker's 0xFF. In the last case 2 + 2 + 1 + 3 * 2 + 1
    // skips the marker, the length, the component count, three component entries and the first
    // coefficient index, and so reaches the last index, which is 63 in a sequential scan.
    const TWarningCase cases[] = {
        {"NewerJfifVersion", true, false, [](TBytes& b) { b[Find(b, 0xE0) + 9] = 2; /* major version */ },
         JWRN_JFIF_MAJOR, "Warning: unknown JFIF revision number 2.01", true},
        // The decoder reads a byte ahead into its bit buffer: two stray bytes, one reported.
        {"StrayBytesBeforeTheEnd", true, false, [](TBytes& b) { b.insert(b.end() - 2, {0x55, 0x55}); },
         JWRN_EXTRANEOUS_DATA, "Corrupt JPEG data: 1 extraneous bytes before marker 0xd9", true},
        {"StrayBytesBeforeTheScan", true, false, [](TBytes& b) { b.insert(b.begin() + Find(b, 0xDA), {1, 2, 3}); },
         JWRN_EXTRANEOUS_DATA, "Corrupt JPEG data: 3 extraneous bytes before marker 0xda", true},
        {"UnknownAdobeTransform", false, false,
         [](TBytes& b) {
             // An APP14 segment of length 14: two length bytes, the five letters, six more bytes
             // and the transform, 7, where only 0 to 2 are defined. The picture has no JFIF header
             // because the decoder would otherwise settle the colour space from that and not look
             // at the transform.
             const TBytes adobe = {0xFF, 0xEE, 0x00, 0x0E, 'A', 'd', 'o', 'b', 'e', 0x00, 0x64, 0, 0, 0, 0, 7};
             // Two bytes in is just past the start marker, which must remain first.
             b.insert(b.begin() + 2, adobe.begin(), adobe.end());
         },
         JWRN_ADOBE_XFORM, "Unknown Adobe color transform code 7", true},
        {"TruncatedInTheScan", true, false, [](TBytes& b) { b.resize(Find(b, 0xD3)); },
         JWRN_JPEG_EOF, "Premature end of JPEG file", false},
        {"TruncatedProgressive", true, true, [](TBytes& b) { b.resize(Find(b, 0xDA, 3)); },
         JWRN_JPEG_EOF, "Premature end of JPEG file", false},
        {"EndMarkerInsideTheScan", true, false,
         [](TBytes& b) {
             // Six bytes before RST1 is still coded data of the second MCU row, so the decoder
             // meets an end marker while it needs more bits.
             const size_t at = Find(b, 0xD1) - 6;
             b[at] = 0xFF;
             b[at + 1] = 0xD9;
         },
         JWRN_HIT_MARKER, "Corrupt JPEG data: premature end of data segment", false},
        {"WrongRestartMarker", true, false, [](TBytes& b) { b[Find(b, 0xD1) + 1] = 0xD5; },
         JWRN_MUST_RESYNC, "Corrupt JPEG data: found marker 0xd5 instead of RST1", false},
        {"CorruptEntropyData", true, false,
         [](TBytes& b) {
             // Starts just after RST2. Each pair 0xFF 0x00 stands for one data byte 0xFF, so four
             // pairs give 32 one bits in a row, and no Huffman code consists of ones alone.
             const size_t from = Find(b, 0xD2) + 2;
             for (size_t i = from; i + 1 < from + 8; i += 2) {
                 b[i] = 0xFF;
                 b[i + 1] = 0x00;
             }
         },
         JWRN_HUFF_BAD_CODE, "Corrupt JPEG data: bad Huffman code", false},
        {"InvalidSequentialScan", true, false, [](TBytes& b) { b[Find(b, 0xDA) + 2 + 2 + 1 + 3 * 2 + 1] = 62; },
         JWRN_NOT_SEQUENTIAL, "Invalid SOS parameters for sequential JPEG", false},
    };
    for (const TWarningCase& c : cases) {
        const TBytes clean = Encode(c.Jfif, c.Progressive);
        std::string first;
        // The undamaged picture must decode without a warning, so that any warning found later
        // comes from the damage.
        ASSERT_TRUE(WarningsOf(clean, &first).empty()) << c.Name << ": " << first;
        TBytes damaged = clean;
        c.Damage(damaged);
        const std::vector<int> warnings = WarningsOf(damaged, &first);
        // The checks below read warnings.front(), which needs at least one entry.
        if (warnings.empty()) {
            ADD_FAILURE() << c.Name << ": the damage gives no warning";
            continue;
        }
        // Only the first warning is compared, as one damage can set off more of them further on.
        EXPECT_EQ(warnings.front(), c.Warning) << c.Name << ": " << first;
        EXPECT_EQ(first, c.Message) << c.Name;

        TJPEGImage reference;
        reference.LoadFromBytes(clean.data(), clean.size());
        TJPEGImage image;
        if (c.Accepted) {
            ASSERT_NO_THROW(image.LoadFromBytes(damaged.data(), damaged.size())) << c.Name;
            EXPECT_EQ(JpegPixels(image), JpegPixels(reference)) << c.Name << ": every pixel as encoded";
        } else {
            try {
                image.LoadFromBytes(damaged.data(), damaged.size());
                ADD_FAILURE() << c.Name << ": accepted";
            } catch (const EInvalidGraphic& e) {
                // The refusal has to carry libjpeg's own text, so the message names the actual
                // damage.
                EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Name << ": " << e.what();
            }
            EXPECT_EQ(image.Width(), 0) << c.Name;
        }
    }
}

// A header that asks for more pixels than any photograph needs is refused before decoding.
TEST(JpegWarnings, HugeDimensionsAreRefusedBeforeDecoding)
{
    TBytes b = Encode(true, false);
    // The baseline frame header: marker, length and one precision byte take five bytes, then come
    // height and width, two bytes each with the high byte first.
    const size_t sof = Find(b, 0xC0);
    for (size_t at : {sof + 5, sof + 7}) { // height, width: 65000 each
        // 0xFDE8 is 253 * 256 + 232 = 65000, below libjpeg's own limit of 65500 per side, so the
        // refusal has to come from the check on the picture's size.
        b[at] = 0xFD;
        b[at + 1] = 0xE8;
    }
    TJPEGImage image;
    try {
        image.LoadFromBytes(b.data(), b.size());
        ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(std::string(e.what()).find("too large (65000 x 65000 pixels)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(image.Width(), 0);
}

} // namespace
