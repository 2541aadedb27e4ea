/*
 * Turns clips into WAVE bytes and back, and builds the path of a clip's file. encodeWav() writes a
 * fixed 44-byte header and then the samples; decodeWav() walks the chunks, so it also takes files
 * with further chunks around the format. The file functions wrap these two, and numbers go byte by
 * byte in little-endian order, whatever the machine's own.
 */
#include "audio/Wav.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace audio {
namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// No bounds check here: callers make sure the bytes exist. The bytes 44 AC (hex) read as 0xAC44,
// or 44100.
uint32_t get16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t get32(const std::vector<uint8_t>& b, size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }
bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + long(at));
}

}  // namespace

std::vector<uint8_t> encodeWav(const PcmClip& clip) {
    const auto dataBytes = uint32_t(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the eight bytes up to its own end: three samples are 6 data bytes,
    // so it says 42 in a file of 50.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, uint32_t(clip.sampleRate));
    put32(out, uint32_t(clip.sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : clip.samples) put16(out, uint16_t(s));
    return out;
}

std::optional<PcmClip> decodeWav(const std::vector<uint8_t>& b, std::string& error) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    PcmClip clip;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = get32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size could where size_t has 32 bits.
        if (size > b.size() - body) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        if (tagAt(b, at, "fmt ")) {
            if (size < 16 || get16(b, body) != 1 || get16(b, body + 2) != 1 || get16(b, body + 14) != 16) {
                error = "not 16-bit mono PCM";
                return std::nullopt;
            }
            clip.sampleRate = int(get32(b, body + 4));
            haveFormat = clip.sampleRate > 0;
        } else if (tagAt(b, at, "data")) {
            if (!haveFormat) {
                error = "samples before the format";
                return std::nullopt;
            }
            clip.samples.resize(size / 2);
            for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = int16_t(get16(b, body + 2 * i));
            return clip;
        }
        // Chunks are padded to an even length that size does not count: a size of 5 moves on by 8
        // + 6 bytes.
        at = body + size + (size & 1);
    }
    error = haveFormat ? "no samples" : "no format";
    return std::nullopt;
}

std::string clipFile(const std::string& soundsDir, const std::string& clip, const std::string& extension) {
    // wordStart is true where a word must begin, so an empty name, a leading or trailing slash and
    // a double one all fail. Dots are not allowed, which rules out ".."; "menu/click" passes.
    bool wordStart = true;
    for (char c : clip) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (c == '/' ? wordStart : !word) return {};
        wordStart = c == '/';
    }
    if (wordStart) return {};
    return soundsDir + "/" + clip + extension;
}

bool writeWavFile(const std::string& path, const PcmClip& clip) {
    const auto bytes = encodeWav(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers them
    // all.
    return bool(out.flush());
}

std::optional<PcmClip> readWavFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto clip = decodeWav(bytes, error);
    if (!clip) error = path + ": " + error;
    return clip;
}

}  // namespace audio
