#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// A mono clip of 16-bit samples: what the synthesiser writes and the player loads.
struct PcmClip {
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

// The bytes of a canonical RIFF/WAVE file (PCM, 16 bits, one channel).
std::vector<uint8_t> encodeWav(const PcmClip& clip);
// Reads a PCM WAVE file of 16-bit mono samples; anything else is an error that says why.
std::optional<PcmClip> decodeWav(const std::vector<uint8_t>& bytes, std::string& error);

// The file of a clip in the sounds folder, "<dir>/<clip><extension>"; empty for a name other than
// lower-case words (letters, digits, '-', '_') joined by '/', which could lead out of the folder.
std::string clipFile(const std::string& soundsDir, const std::string& clip, const std::string& extension = ".wav");

bool writeWavFile(const std::string& path, const PcmClip& clip);
std::optional<PcmClip> readWavFile(const std::string& path, std::string& error);

}  // namespace audio
