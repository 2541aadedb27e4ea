/*
 * Keeps no timer: play() notes the app time, and isPlaying() compares the time since then with the
 * clip's length, so playing again restarts the count.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform {

void AudioSource::play() {
    playing_ = true;
    startedAt_ = gameObject().scene().engine().time.now();
    ++plays;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    return gameObject().scene().engine().time.now() - startedAt_ < length;
}

}  // namespace platform
