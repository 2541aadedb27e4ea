#pragma once
#include <optional>
#include <string>

#include "audio/Wav.h"

namespace audio {

// Reads an Ogg Vorbis file (what the build ships the clips as) into 16-bit mono samples; a file with
// more channels is mixed down. Anything unreadable is an error that says why.
std::optional<PcmClip> readVorbisFile(const std::string& path, std::string& error);

}  // namespace audio
