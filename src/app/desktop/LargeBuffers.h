#pragma once

namespace app {

// Large buffers (atlas pages, their decoded pixels, the picture's layer and a software GL's copies
// of them) are given back to the system as soon as they are freed, so a page loaded and let go does
// not stay in the game's resident memory.
void returnLargeBuffersWhenFreed();

}  // namespace app
