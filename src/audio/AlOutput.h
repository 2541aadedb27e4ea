#pragma once
#include <AL/alc.h>

#include <memory>

namespace platform {
class Log;
}

namespace audio {

// An OpenAL device with its current context; closes both when it goes. Only AL 1.1 core calls are
// made on it, the set that Emscripten's OpenAL offers in the browser.
class AlOutput {
public:
    // The system's default output; nullptr (and one line in the log) when there is none.
    static std::unique_ptr<AlOutput> openDefault(platform::Log& log);

    // Takes over a device and a context made current on it (tests make a loopback device this way).
    AlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~AlOutput();
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

    ALCdevice* device() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

}  // namespace audio
