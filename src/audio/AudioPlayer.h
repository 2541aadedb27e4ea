#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "audio/AlOutput.h"
#include "audio/SoundBank.h"

namespace platform {
class AudioSource;
class Engine;
class Log;
}  // namespace platform

namespace audio {

// Plays the scene's sound sources through OpenAL. Once a frame it mirrors every AudioSource: a new
// play (its plays counter moved) starts the clip from the beginning, a source that stopped or whose
// one-shot clip ran out stops, and the gain is the source's volume times the listener's. Without an
// output device everything here does nothing.
//
// A window shell makes one after its engine, calls update() after each engine frame and pauseAll()
// when the app goes to the background and comes back; clips load from "<soundsDir>/<clip>.ogg".
class AudioPlayer {
public:
    // Opens the default output device.
    AudioPlayer(std::string soundsDir, platform::Log& log);
    // Plays through the given output; nullptr gives a silent player.
    AudioPlayer(std::string soundsDir, platform::Log& log, std::unique_ptr<AlOutput> output);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void update(const platform::Engine& engine);
    // Holds every playing sound (the app went to the background) or lets them go on where they were.
    void pauseAll(bool paused);

    bool silent() const { return !output_; }

private:
    struct Voice {
        unsigned source = 0;  // AL source, made at the first play
        int plays = 0;        // the AudioSource's counter when last seen
        std::string clip;     // the clip the AL source holds
        float gain = 1;       // AL's defaults until set
        bool loop = false;
        bool seen = false;
    };
    void mirror(const platform::AudioSource& source, Voice& voice, float listenerVolume);
    void makeSource(Voice& voice);
    void start(const platform::AudioSource& source, Voice& voice);
    void release(Voice& voice);

    std::unique_ptr<AlOutput> output_;
    platform::Log& log_;
    SoundBank bank_;
    std::unordered_map<const platform::AudioSource*, Voice> voices_;
    bool paused_ = false;
    bool sourceFailureLogged_ = false;
};

}  // namespace audio
