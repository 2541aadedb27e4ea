/*
 * Opens the default sound device and makes its context current. When a step fails, whatever was
 * acquired before it is given back in reverse order.
 */
#include "audio/AlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/Log.h"

namespace audio {

std::unique_ptr<AlOutput> AlOutput::openDefault(platform::Log& log) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log.warning("audio: no sound output device could be opened; the game plays silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        log.warning("audio: the sound output device has no usable context; the game plays silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AlOutput>(device, context);
}

AlOutput::~AlOutput() {
    // The context is detached before it is destroyed, since OpenAL does not destroy a current one;
    // the device closes last.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

}  // namespace audio
