#pragma once

namespace platform::web {

// The game's data folder in the browser's persistent storage: IndexedDB through Emscripten's IDBFS,
// mounted at a folder of the in-memory filesystem. Files are read and written there as on a disk;
// flush() copies the folder back to IndexedDB.
class WebStorage {
public:
    static constexpr const char* kDataDirectory = "/data";

    // Mounts the folder and starts loading what an earlier visit stored.
    static void mount();
    // The stored files are in (or storage is unavailable and the folder starts empty).
    static bool ready();
    // A file of the folder changed: the next flush() stores it.
    static void changed() { changed_ = true; }
    // Writes the folder back to IndexedDB when anything changed since the last flush; called once a
    // frame, after the frame's writes, so the copy is never taken half way through a save. A flush
    // asked for while one is under way (or one that met a file changing under it) runs again right
    // after it, so the last write always reaches the storage.
    static void flush();

private:
    static inline bool changed_ = false;
};

}  // namespace platform::web
