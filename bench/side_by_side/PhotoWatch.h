// Watches the X screen for a photograph, as a person sees it: two patches of the picture found at
// one place, anywhere near the middle of the screen.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

struct TPhoto {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgb; // Width * Height * 3
};

// Reads a baseline or progressive JPEG file; empty Rgb with a message in error on failure.
TPhoto ReadPhoto(const std::string& path, std::string& error);

class TPhotoWatch {
public:
    TPhotoWatch(xcb_connection_t* connection, const xcb_screen_t& screen, const TPhoto& photo);

    // True when the photograph is on the screen now, at 1x, with its top-left corner within the
    // search area around where a photograph centred on the screen would be.
    bool Shown();

private:
    struct TPatch {
        int Left, Top; // in the photograph
    };
    bool GrabAround(const TPatch& patch, int slackX, int slackY, std::vector<uint8_t>& bgrx, int& w, int& h);
    bool Matches(const TPatch& patch, const std::vector<uint8_t>& bgrx, int w, int gx, int gy) const;

    xcb_connection_t* FConnection;
    xcb_window_t FRoot;
    int FScreenWidth, FScreenHeight;
    const TPhoto& FPhoto;
    int FCentredLeft, FCentredTop;
};
