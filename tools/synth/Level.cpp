/*
 * Measures how loud a rendered clip is and turns it into 16-bit PCM at a set level. The gain is
 * worked out in decibels from that measurement, then held back by the clip's highest peak.
 */
#include "Level.h"

#include <algorithm>

namespace synth {
namespace {

constexpr double kLoopTarget = -18;    // dBFS, average
constexpr double kEffectTarget = -13;  // dBFS, loudest 50 ms
constexpr double kPeakCeiling = -1;    // dBFS

double db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-12)); }

}  // namespace

double loudness(const std::vector<double>& s, Kind kind) {
    if (s.empty()) return db(0);
    if (kind == Kind::Loop) {
        double sum = 0;
        for (double v : s) sum += v * v;
        return db(std::sqrt(sum / double(s.size())));
    }
    const size_t window = std::min(s.size(), size_t(samplesOf(0.05)));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        // Dropping the square that leaves the window keeps a running sum, so no step adds up all
        // 2205 again.
        if (i >= window) sum -= s[i - window] * s[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return db(std::sqrt(std::max(loudest, 0.0) / double(window)));
}

audio::PcmClip normalise(const Track& track, Kind kind) {
    double peak = 0;
    for (double v : track.s) peak = std::max(peak, std::abs(v));
    const double target = kind == Kind::Loop ? kLoopTarget : kEffectTarget;
    // A loop at -30 dB with its peak at -10 wants 12 dB but gets 9, ending at -21: the ceiling
    // wins over the target.
    const double gainDb = std::min(target - loudness(track.s, kind), kPeakCeiling - db(peak));
    const double gain = std::pow(10.0, gainDb / 20);
    audio::PcmClip clip;
    clip.sampleRate = kRate;
    clip.samples.reserve(track.size());
    for (double v : track.s) clip.samples.push_back(int16_t(std::clamp(std::lround(v * gain * 32767), -32767L, 32767L)));
    return clip;
}

}  // namespace synth
