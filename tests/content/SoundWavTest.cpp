// The WAV reader the player loads clips with: what the synthesiser writes comes back unchanged, and
// anything else is refused with a reason instead of being read past its end.
#include <gtest/gtest.h>

#include "audio/Wav.h"

namespace {

// Leaves the clip's sample rate at its default, which the round trip below expects to be 44100.
std::vector<uint8_t> wavOf(std::vector<int16_t> samples) {
    audio::PcmClip clip;
    clip.samples = std::move(samples);
    return audio::encodeWav(clip);
}

TEST(SoundWav, WrittenSamplesReadBackUnchanged) {
    // Both ends of the 16-bit range are here: clamping to plus or minus 32767 on the way would
    // change -32768 and fail the comparison.
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32767, -32768, 1234};
    std::string error;
    const auto clip = audio::decodeWav(wavOf(samples), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->samples, samples);
}

// The damage is a plain function pointer, so the lambdas in the table cannot capture anything.
struct WavDamage {
    const char* what;
    void (*apply)(std::vector<uint8_t>& bytes);
    const char* says;
};

TEST(SoundWav, DamagedOrOtherFilesAreRefusedWithAReason) {
    // Offsets count from the start of a 44-byte header: format tag at 20, channels at 22, bits per
    // sample at 34, data size at 40 to 43, low byte first. Four samples take 8 bytes, so 0x7f at
    // 41 claims 32520. Cutting to 30 ends inside the format chunk, cutting to 36 right after it.
    const WavDamage cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "not a RIFF/WAVE file"},
        {"not RIFF", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "not a RIFF/WAVE file"},
        {"stereo", [](std::vector<uint8_t>& b) { b[22] = 2; }, "not 16-bit mono PCM"},
        {"8-bit", [](std::vector<uint8_t>& b) { b[34] = 8; }, "not 16-bit mono PCM"},
        {"compressed", [](std::vector<uint8_t>& b) { b[20] = 3; }, "not 16-bit mono PCM"},
        {"data longer than the file", [](std::vector<uint8_t>& b) { b[41] = 0x7f; }, "runs past the end"},
        {"cut inside the header", [](std::vector<uint8_t>& b) { b.resize(30); }, "runs past the end"},
        {"no data chunk", [](std::vector<uint8_t>& b) { b.resize(36); }, "no samples"},
    };
    for (const WavDamage& d : cases) {
        SCOPED_TRACE(d.what);
        // Encoded anew for each case, so one case's damage does not carry into the next.
        auto bytes = wavOf({1, 2, 3, 4});
        d.apply(bytes);
        std::string error;
        EXPECT_FALSE(audio::decodeWav(bytes, error));
        EXPECT_NE(error.find(d.says), std::string::npos) << error;
    }
}

TEST(SoundWav, ClipFilesStayInsideTheSoundsFolder) {
    EXPECT_EQ(audio::clipFile("/s", "sfx/coin"), "/s/sfx/coin.wav");
    EXPECT_EQ(audio::clipFile("/s", "sfx/win-section"), "/s/sfx/win-section.wav");
    // A refused name gives an empty path, whether for an empty part, a dot step, a capital, a
    // space or a backslash.
    for (const char* bad : {"", "/sfx/coin", "sfx/", "sfx//coin", "../coin", "sfx/../../coin", "sfx/Coin", "a b", "sfx\\coin"})
        EXPECT_EQ(audio::clipFile("/s", bad), "") << bad;
}

}  // namespace
