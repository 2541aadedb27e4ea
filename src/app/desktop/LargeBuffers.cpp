#include "app/desktop/LargeBuffers.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's other names
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

void returnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
    // glibc maps a large block on its own, but after the first such block is freed it raises that
    // threshold to the block's size: every later page then comes from the heap, and the heap keeps
    // the pages of pictures played long ago. A fixed threshold keeps each page its own mapping,
    // unmapped when freed. Smaller blocks (a frame's vertices) stay on the heap.
    constexpr int kOwnMappingFrom = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace app
