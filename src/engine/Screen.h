#pragma once

namespace platform {

// Size of the drawable area in pixels.
struct Screen {
    int width = 1334;
    int height = 750;
    // Pixels per point (a CSS pixel in a browser), and the shorter side of the device's whole
    // display in points (0 where the shell does not know it, as on the desktop).
    float pixelsPerPoint = 1;
    float displayShortSide = 0;
    // Whether the device is worked mainly by fingers (a phone's or a tablet's touch screen).
    bool touchScreen = false;
};

}  // namespace platform
