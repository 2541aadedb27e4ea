// quillory_vorbis DIR: encodes every <clip>.wav under DIR (16-bit mono, as the synthesiser writes
// them) into <clip>.ogg beside it with libvorbis, the form the game ships and plays its sounds in.
// Same input, same bytes: each stream's serial number comes from the clip's own name.
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <vector>

#include "audio/Wav.h"

namespace {

namespace fs = std::filesystem;

// About 64 kbit/s for a mono 44.1 kHz clip: effects and music both stay clean.
constexpr float kQuality = 0.2f;

// Returns an empty string on success, else the message main prints. All encoder state is local, so
// several calls can run at once, and the whole stream is gathered in memory before the output file
// is opened.
std::string encode(const fs::path& wav, const std::string& name) {
    std::string error;
    const auto pcm = audio::readWavFile(wav.string(), error);
    if (!pcm) return error;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, pcm->sampleRate, kQuality) != 0) {
        vorbis_info_clear(&info);
        return wav.string() + ": the encoder refuses its sample rate";
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    uint32_t serial = 2166136261u;  // FNV-1a of the name
    for (const unsigned char c : name) serial = (serial ^ c) * 16777619u;
    // The mask drops the top bit, so the serial stays non-negative as an int.
    ogg_stream_init(&stream, int(serial & 0x7fffffff));

    std::vector<unsigned char> out;
    ogg_page page;
    // A page only points into the stream's own buffers, which later libogg calls reuse, so its
    // bytes are copied out at once.
    const auto keep = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    // A Vorbis stream must open with these three packets in this order. Flushing then forces out
    // even a part-filled page, so that audio starts on a fresh one.
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page) != 0) keep(page);

    constexpr size_t kChunk = 4096;
    size_t at = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096 and 1808; the next pass finds n at 0 and signals the
        // end. An empty clip does so on its first pass.
        const size_t n = std::min(kChunk, pcm->samples.size() - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            // Scales 16-bit samples to the encoder's float range: -32768 becomes -1, 16384 becomes
            // 0.5.
            for (size_t i = 0; i < n; ++i) buffer[0][i] = float(pcm->samples[at + i]) / 32768.f;
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // the end: the last page carries the exact length
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    keep(page);
                    // The only way out of the outer loop: the end-of-stream page appears after the
                    // zero-length write above has been worked through.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    // Torn down in reverse order of setup; the block refers to dsp and dsp to info, so info goes
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);

    fs::path ogg = wav;
    ogg.replace_extension(".ogg");
    std::ofstream file(ogg, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return file ? std::string() : "cannot write " + ogg.string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillory_vorbis DIR\n");
        return 2;
    }
    std::vector<std::future<std::string>> jobs;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1], ec))
        if (entry.is_regular_file() && entry.path().extension() == ".wav") {
            // DIR/ui/click.wav gives "ui/click", with forward slashes on every platform, so the
            // serial does not depend on where DIR lies.
            const std::string name = fs::relative(entry.path(), argv[1]).replace_extension().generic_string();
            jobs.push_back(std::async(std::launch::async, encode, entry.path(), name));
        }
    // If DIR cannot be opened the iterator starts at its end, so no job has been launched by this
    // point.
    if (ec) {
        std::fprintf(stderr, "quillory_vorbis: %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    int status = 0;
    // Waits for the jobs in launch order; one failure sets the exit status but the rest still
    // finish and report.
    for (auto& job : jobs)
        if (const std::string failure = job.get(); !failure.empty()) {
            std::fprintf(stderr, "quillory_vorbis: %s\n", failure.c_str());
            status = 1;
        }
    return status;
}
