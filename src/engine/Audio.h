#pragma once
#include <string>

#include "engine/Component.h"

namespace platform {

// A sound source. A clip that does not loop stops by itself after its length in app time.
class AudioSource : public Cloneable<AudioSource> {
public:
    std::string clip;
    float volume = 1;
    float length = 1;  // seconds
    bool loop = false;
    int plays = 0;

    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const;

private:
    bool playing_ = false;
    float startedAt_ = 0;
};

// The global output volume of the app.
struct AudioListener {
    float volume = 1;
};

}  // namespace platform
