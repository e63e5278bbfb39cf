#include "platform/graphics/JPEGImage.h"

#include "platform/graphics/Resample.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/graphics/Canvas.h"
#include "platform/core/Exceptions.h"

namespace {

// libjpeg reports errors by calling error_exit, which must not return; we jump back to the caller
// and turn the message into an exception there, outside the library's frames.
struct TErrorManager {
    jpeg_error_mgr Public;
    jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<TErrorManager*>(info->err);
    info->err->format_message(info, manager->Message);
    std::longjmp(manager->Jump, 1);
}

// libjpeg warns and decodes on. Only the warnings after which the picture is incomplete or wrong
// refuse it; the rest (a newer JFIF version, stray bytes between segments, a bad colour profile we
// do not use) leave every pixel as the encoder meant it.
bool DamagesThePicture(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:         // premature end of data: grey fills the rest
    case JWRN_HIT_MARKER:       // a scan ended before its last block
    case JWRN_HUFF_BAD_CODE:    // corrupt entropy-coded data
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:      // a restart marker is missing: blocks skipped or repeated
    case JWRN_NOT_SEQUENTIAL:   // invalid scan parameters
    case JWRN_BOGUS_PROGRESSION:// progressive scans that do not add up to the picture
        return true;
    default:
        return false;
    }
}

void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0 && DamagesThePicture(info->err->msg_code))
        ErrorExit(info);
}

// As Qt's image readers do by default: a picture is refused before decoding when its pixels would
// need more than 256 MiB; a damaged header otherwise asks for gigabytes.
constexpr uint64_t kMaxDecodedBytes = 256ull << 20;

// Each scan of a progressive picture is a pass over every block; a stream repeating one scan
// thousands of times costs seconds per thousand at the pixel cap above. Encoders write about ten;
// the count is checked as the decoder reads the scans' markers, before their data.
void CountScans(j_common_ptr info)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= MaxJpegScans)
        return;
    auto* manager = reinterpret_cast<TErrorManager*>(info->err);
    std::snprintf(manager->Message, sizeof manager->Message, "the JPEG has more than %d scans", MaxJpegScans);
    std::longjmp(manager->Jump, 1);
}

void Check(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < 4)
        throw EInvalidGraphic("JPEG data is empty or too short");
    if (data[0] != 0xFF || data[1] != 0xD8)
        throw EInvalidGraphic("not a JPEG image (no start-of-image marker)");
}

struct TDecompressor {
    jpeg_decompress_struct Info{};
    TErrorManager Errors{};
    jpeg_progress_mgr Progress{};
    TDecompressor()
    {
        Info.err = jpeg_std_error(&Errors.Public);
        Errors.Public.error_exit = ErrorExit;
        Errors.Public.emit_message = EmitMessage;
        Errors.Message[0] = 0;
        Progress.progress_monitor = CountScans;
    }
    ~TDecompressor() { jpeg_destroy_decompress(&Info); }
};

} // namespace

TJpegInfo ReadJpegInfo(const uint8_t* data, size_t size)
{
    Check(data, size);
    TDecompressor d;
    TJpegInfo result;
    if (setjmp(d.Errors.Jump))
        throw EInvalidGraphic(std::string("JPEG error: ") + d.Errors.Message);
    jpeg_create_decompress(&d.Info);
    jpeg_mem_src(&d.Info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.Info, TRUE);
    result.Width = static_cast<int>(d.Info.image_width);
    result.Height = static_cast<int>(d.Info.image_height);
    result.Components = d.Info.num_components;
    result.Progressive = d.Info.progressive_mode != 0;
    result.LumaHSampling = d.Info.comp_info[0].h_samp_factor;
    result.LumaVSampling = d.Info.comp_info[0].v_samp_factor;
    result.HasJfif = d.Info.saw_JFIF_marker != 0;
    result.JfifMajor = d.Info.JFIF_major_version;
    result.JfifMinor = d.Info.JFIF_minor_version;
    result.DensityUnit = d.Info.density_unit;
    result.XDensity = d.Info.X_density;
    result.YDensity = d.Info.Y_density;
    return result;
}

TJPEGImage::TJPEGImage() = default;

TJPEGImage::TJPEGImage(const TJPEGImage& other) : TGraphic(other), FBitmap(other.FBitmap) {}

void TJPEGImage::LoadFromBytes(const uint8_t* data, size_t size)
{
    Check(data, size);
    TBitmap decoded;
    TDecompressor d;
    if (setjmp(d.Errors.Jump))
        throw EInvalidGraphic(std::string("JPEG error: ") + d.Errors.Message);
    jpeg_create_decompress(&d.Info);
    d.Info.progress = &d.Progress;
    jpeg_mem_src(&d.Info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.Info, TRUE);
    // BGRA bytes are exactly our 0xAARRGGBB pixels on a little-endian machine.
    d.Info.out_color_space = JCS_EXT_BGRA;
    if (uint64_t(d.Info.image_width) * d.Info.image_height * 4 > kMaxDecodedBytes)
        throw EInvalidGraphic("JPEG image is too large (" + std::to_string(d.Info.image_width) + " x "
                              + std::to_string(d.Info.image_height) + " pixels)");
    jpeg_start_decompress(&d.Info);
    if (d.Info.output_components != 4)
        throw EInvalidGraphic("JPEG decoder gave an unexpected pixel format");
    decoded.SetSize(static_cast<int>(d.Info.output_width), static_cast<int>(d.Info.output_height));
    while (d.Info.output_scanline < d.Info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(decoded.ScanLine(static_cast<int>(d.Info.output_scanline)));
        jpeg_read_scanlines(&d.Info, &row, 1);
    }
    jpeg_finish_decompress(&d.Info);
    FBitmap.Swap(decoded);
    FScaled.SetSize(0, 0);
    Changed();
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& dest) const
{
    if (canvas.DeviceScale() == 1.0) {
        canvas.DrawPixels(dest, FBitmap);
        return;
    }
    const TRect device = canvas.DeviceRect(dest);
    if (device.Width() == FBitmap.Width() && device.Height() == FBitmap.Height()) {
        canvas.DrawDevicePicture({dest.Left, dest.Top}, FBitmap);
        return;
    }
    if (FScaled.Width() != device.Width() || FScaled.Height() != device.Height())
        ResampleSmooth(FBitmap, FScaled, device.Width(), device.Height());
    canvas.DrawDevicePicture({dest.Left, dest.Top}, FScaled);
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const
{
    return std::make_unique<TJPEGImage>(*this);
}
