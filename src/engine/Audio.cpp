#include "platform/Audio.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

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
