#include "PhotoWatch.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kPatch = 20;
// Where the photograph may sit against a photograph centred on the screen: the window's title bar
// and menu bar push it down, a frame may push it sideways.
constexpr int kSlackX = 24;
constexpr int kSlackUp = 24;
constexpr int kSlackDown = 56;
// Mean difference per channel a patch may show: two JPEG decoders round differently.
constexpr int kTolerance = 10;

struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info)
{
    auto* error = reinterpret_cast<TJpegError*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}

} // namespace

TPhoto ReadPhoto(const std::string& path, std::string& error)
{
    TPhoto photo;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot open " + path;
        return photo;
    }
    jpeg_decompress_struct info{};
    TJpegError jpegError{};
    info.err = jpeg_std_error(&jpegError.Manager);
    jpegError.Manager.error_exit = OnJpegError;
    if (setjmp(jpegError.Jump) != 0) {
        jpeg_destroy_decompress(&info);
        error = path + ": " + jpegError.Message;
        photo.Rgb.clear();
        return photo;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    photo.Width = static_cast<int>(info.output_width);
    photo.Height = static_cast<int>(info.output_height);
    photo.Rgb.resize(static_cast<size_t>(photo.Width) * photo.Height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &photo.Rgb[static_cast<size_t>(info.output_scanline) * photo.Width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return photo;
}

TPhotoWatch::TPhotoWatch(xcb_connection_t* connection, const xcb_screen_t& screen, const TPhoto& photo)
    : FConnection(connection), FRoot(screen.root), FScreenWidth(screen.width_in_pixels),
      FScreenHeight(screen.height_in_pixels), FPhoto(photo),
      FCentredLeft((FScreenWidth - photo.Width) / 2), FCentredTop((FScreenHeight - photo.Height) / 2)
{
}

bool TPhotoWatch::GrabAround(const TPatch& patch, int slackX, int slackY, std::vector<uint8_t>& bgrx, int& w, int& h)
{
    const int x = FCentredLeft + patch.Left - slackX, y = FCentredTop + patch.Top - slackY;
    w = kPatch + 2 * slackX;
    h = kPatch + slackY + (slackY == 0 ? 0 : kSlackDown);
    if (x < 0 || y < 0 || x + w > FScreenWidth || y + h > FScreenHeight)
        return false;
    xcb_get_image_cookie_t cookie = xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot, static_cast<int16_t>(x),
                                                  static_cast<int16_t>(y), static_cast<uint16_t>(w),
                                                  static_cast<uint16_t>(h), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(FConnection, cookie, nullptr), &std::free);
    if (!reply)
        return false;
    const int length = xcb_get_image_data_length(reply.get());
    // A 24-bit screen hands out four bytes a pixel, blue first.
    if (length != w * h * 4)
        return false;
    const uint8_t* data = xcb_get_image_data(reply.get());
    bgrx.assign(data, data + length);
    return true;
}

bool TPhotoWatch::Matches(const TPatch& patch, const std::vector<uint8_t>& bgrx, int w, int gx, int gy) const
{
    const int budget = kTolerance * kPatch * kPatch * 3;
    int sum = 0;
    for (int row = 0; row < kPatch; ++row) {
        const uint8_t* screen = &bgrx[(static_cast<size_t>(gy + row) * w + gx) * 4];
        const uint8_t* photo = &FPhoto.Rgb[(static_cast<size_t>(patch.Top + row) * FPhoto.Width + patch.Left) * 3];
        for (int col = 0; col < kPatch; ++col, screen += 4, photo += 3)
            sum += std::abs(screen[2] - photo[0]) + std::abs(screen[1] - photo[1]) + std::abs(screen[0] - photo[2]);
        // Most places differ from the first rows on.
        if (sum > budget)
            return false;
    }
    return true;
}

bool TPhotoWatch::Shown()
{
    // Two places with detail and no circle over them, outside where the help window opens later:
    // the maker's name at the top right and the mounting hole at the bottom left.
    const TPatch top{500, 52}, bottom{112, 368};
    if (FPhoto.Width < 600 || FPhoto.Height < 451)
        return false;
    std::vector<uint8_t> around;
    int w = 0, h = 0;
    if (!GrabAround(top, kSlackX, kSlackUp, around, w, h))
        return false;
    for (int gy = 0; gy + kPatch <= h; ++gy)
        for (int gx = 0; gx + kPatch <= w; ++gx) {
            if (!Matches(top, around, w, gx, gy))
                continue;
            // The second patch must be at the same offset.
            const int dx = gx - kSlackX, dy = gy - kSlackUp;
            std::vector<uint8_t> exact;
            int ew = 0, eh = 0;
            const TPatch shifted{bottom.Left + dx, bottom.Top + dy};
            if (!GrabAround(shifted, 0, 0, exact, ew, eh))
                return false;
            // The grab is at the shifted place; compare with the unshifted patch of the picture.
            return Matches(bottom, exact, ew, 0, 0);
        }
    return false;
}
