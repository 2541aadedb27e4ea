/*
 * Keeps one Voice per AudioSource, keyed by its address, and brings the OpenAL sources in line
 * with the scene. update() walks the scene and marks the voices it meets, mirror() passes on what
 * changed since the last frame, and voices left unmarked are released. AL sources are made at a
 * first play, and their clips come from the SoundBank. While pauseAll() holds the sounds, update()
 * does nothing, so a play begun meanwhile is noticed by its counter on the first update
 * afterwards.
 */
#include "audio/AudioPlayer.h"

#include <AL/al.h>

#include <algorithm>
#include <typeinfo>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace audio {
namespace {

bool alPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

AudioPlayer::AudioPlayer(std::string soundsDir, platform::Log& log)
    : AudioPlayer(std::move(soundsDir), log, AlOutput::openDefault(log)) {}

AudioPlayer::AudioPlayer(std::string soundsDir, platform::Log& log, std::unique_ptr<AlOutput> output)
    : output_(std::move(output)), log_(log), bank_(std::move(soundsDir), log) {}

// Voices go before the members: a buffer cannot be deleted while a source holds it, and bank_ in
// turn goes before output_, whose context both need.
AudioPlayer::~AudioPlayer() {
    for (auto& [source, voice] : voices_) release(voice);
}

void AudioPlayer::update(const platform::Engine& engine) {
    if (!output_ || paused_) return;
    for (auto& [source, voice] : voices_) voice.seen = false;
    const float listener = std::clamp(engine.audio.volume, 0.f, 1.f);
    // Every frame, since objects come and go; the exact type test keeps the walk over a few thousand
    // components to a few microseconds (a sound source has no subclasses).
    for (const auto& object : engine.scene.objects())
        for (const auto& component : object->components())
            if (const platform::Component& c = *component; typeid(c) == typeid(platform::AudioSource)) {
                const auto* source = static_cast<const platform::AudioSource*>(component.get());
                Voice& voice = voices_[source];
                voice.seen = true;
                mirror(*source, voice, listener);
            }
    // Sources whose objects were destroyed.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
        } else {
            release(it->second);
            it = voices_.erase(it);
        }
    }
}

// The counter is recorded even when no AL source can be made, so a failed voice is tried again at
// the next play, not each frame. A volume of 0.5 under a listener at 0.8 gives a gain of 0.4, sent
// to AL only when it differs from the last one.
void AudioPlayer::mirror(const platform::AudioSource& source, Voice& voice, float listenerVolume) {
    const bool newPlay = source.plays != voice.plays;
    voice.plays = source.plays;
    if (newPlay && source.isPlaying() && !voice.source) makeSource(voice);
    if (!voice.source) return;
    const float gain = std::clamp(source.volume, 0.f, 1.f) * listenerVolume;
    if (gain != voice.gain) alSourcef(voice.source, AL_GAIN, voice.gain = gain);
    if (source.loop != voice.loop) alSourcei(voice.source, AL_LOOPING, (voice.loop = source.loop) ? AL_TRUE : AL_FALSE);
    if (newPlay && source.isPlaying()) {
        start(source, voice);
    } else if (!source.isPlaying()) {
        alSourceStop(voice.source);
    }
}

void AudioPlayer::makeSource(Voice& voice) {
    alGetError();
    ALuint made = 0;
    alGenSources(1, &made);
    if (alGetError() != AL_NO_ERROR) {
        if (!sourceFailureLogged_) log_.error("audio: the sound device has no more voices; some sounds stay silent");
        sourceFailureLogged_ = true;
        return;
    }
    voice.source = made;
    // Heard as it is, wherever the listener is.
    alSourcei(made, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(made, AL_POSITION, 0, 0, 0);
}

// A source must be stopped before its buffer can be changed. A clip without a buffer leaves it
// stopped, and the same clip again keeps its buffer and is just rewound.
void AudioPlayer::start(const platform::AudioSource& source, Voice& voice) {
    const ALuint buffer = bank_.buffer(source.clip);
    alSourceStop(voice.source);
    if (!buffer) return;
    if (voice.clip != source.clip) {
        alSourcei(voice.source, AL_BUFFER, ALint(buffer));
        voice.clip = source.clip;
    }
    alSourceRewind(voice.source);
    alSourcePlay(voice.source);
}

void AudioPlayer::release(Voice& voice) {
    if (!voice.source) return;
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
    voice.source = 0;
}

void AudioPlayer::pauseAll(bool paused) {
    if (!output_ || paused == paused_) return;
    paused_ = paused;
    for (auto& [source, voice] : voices_) {
        if (!voice.source) continue;
        if (paused && alPlaying(voice.source)) {
            alSourcePause(voice.source);
        } else if (!paused) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
            // Only paused sources resume; playing one that had ended would start it again from the
            // beginning.
            if (state == AL_PAUSED) alSourcePlay(voice.source);
        }
    }
}

}  // namespace audio
