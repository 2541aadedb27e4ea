#pragma once

namespace platform {

// Size of the drawable area in pixels.
struct Screen {
    int width = 1334;
    int height = 750;
};

}  // namespace platform
