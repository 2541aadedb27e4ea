/*
 * Loads a clip on its first request and answers later ones from the map. load() checks the name,
 * decodes the Ogg file and copies the samples into an AL buffer, giving 0 at the first step that
 * fails.
 */
#include "audio/SoundBank.h"

#include <AL/al.h>

#include "platform/Log.h"
#include "audio/Vorbis.h"

namespace audio {

SoundBank::~SoundBank() {
    for (auto& [clip, buffer] : buffers_)
        if (buffer) alDeleteBuffers(1, &buffer);
}

unsigned SoundBank::buffer(const std::string& clip) {
    const auto known = buffers_.find(clip);
    if (known != buffers_.end()) return known->second;
    // A 0 is stored too, so a failed clip is neither read nor logged again.
    return buffers_[clip] = load(clip);
}

unsigned SoundBank::load(const std::string& clip) {
    const std::string path = clipFile(dir_, clip, ".ogg");
    if (path.empty()) {
        log_.error("audio: clip name \"" + clip + "\" is not a plain name; not played");
        return 0;
    }
    std::string error;
    const auto pcm = readVorbisFile(path, error);
    if (!pcm || pcm->samples.empty()) {
        log_.error("audio: clip " + clip + " cannot be played: " + (pcm ? path + ": no samples" : error));
        return 0;
    }
    // Drops any error left by earlier calls, so the check below answers for this buffer alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm->samples.data(), ALsizei(pcm->samples.size() * 2),
                 ALsizei(pcm->sampleRate));
    if (alGetError() != AL_NO_ERROR) {
        log_.error("audio: clip " + clip + " was refused by the sound device");
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

}  // namespace audio
