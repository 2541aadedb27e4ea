#pragma once
#include <map>
#include <string>

namespace platform {
class Log;
}

namespace audio {

// The clips loaded into OpenAL buffers, each read from "<soundsDir>/<clip>.ogg" when first wanted.
// A clip that cannot be loaded is logged once with its name and stays silent.
class SoundBank {
public:
    SoundBank(std::string soundsDir, platform::Log& log) : dir_(std::move(soundsDir)), log_(log) {}
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The buffer of a clip, or 0 when it cannot be played.
    unsigned buffer(const std::string& clip);

private:
    unsigned load(const std::string& clip);

    std::string dir_;
    platform::Log& log_;
    std::map<std::string, unsigned> buffers_;  // 0 for a clip that failed
};

}  // namespace audio
