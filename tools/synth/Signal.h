#pragma once
#include "../SplitMix64.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// The synthesiser's building blocks: a sample buffer, a seeded noise source, filters and envelopes.
namespace synth {

constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kTopPartial = 9000;  // Hz: no tone has partials above this, so nothing sounds harsh

// A mono buffer. A looping one wraps writes past its end round to its start, so a note or an echo
// that rings over the seam carries on at the beginning, as it would on the next time round.
struct Track {
    std::vector<double> s;
    bool circular = false;

    Track(size_t samples, bool wraps) : s(samples, 0.0), circular(wraps) {}
    size_t size() const { return s.size(); }
    void add(long i, double v) {
        const long n = long(s.size());
        if (circular) {
            s[size_t(((i % n) + n) % n)] += v;
        } else if (i >= 0 && i < n) {
            s[size_t(i)] += v;
        }
    }
    // Adds a rendered part from sample `offset` on.
    void mix(const std::vector<double>& other, long offset) {
        const long n = long(s.size());
        long at = circular ? ((offset % n) + n) % n : offset;
        for (double v : other) {
            if (at >= 0 && at < n) s[size_t(at)] += v;
            if (++at == n && circular) at = 0;
        }
    }
    void mix(const Track& other, long offset) { mix(other.s, offset); }
};

inline long samplesOf(double seconds) { return std::lround(seconds * kRate); }
inline double hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

// Deterministic on every platform (no library distributions).
class Noise {
public:
    explicit Noise(uint64_t seed) : bits_(seed) {}
    uint64_t next() { return bits_.next(); }
    double uniform() { return double(next() >> 11) / double(1ull << 53); }  // [0, 1)
    double white() { return 2 * uniform() - 1; }                           // [-1, 1)
    int below(int n) { return int(next() % uint64_t(n)); }

private:
    SplitMix64 bits_;
};

// Band-pass / low-pass state-variable filter (Chamberlin form, stable for f < rate/6).
class Resonator {
public:
    Resonator(double frequency, double q) { tune(frequency, q); }
    void tune(double frequency, double q) {
        f_ = 2 * std::sin(std::numbers::pi * std::min(frequency, kRate / 6.5) / kRate);
        damp_ = 1 / q;
    }
    double bandPass(double in) {
        step(in);
        return band_;
    }
    double lowPass(double in) {
        step(in);
        return low_;
    }

private:
    void step(double in) {
        low_ += f_ * band_;
        const double high = in - low_ - damp_ * band_;
        band_ += f_ * high;
    }
    double f_ = 0, damp_ = 1, low_ = 0, band_ = 0;
};

// One-pole low-pass: smooths noise into rumble, softens the top of a tone.
class Smooth {
public:
    explicit Smooth(double cutoff) : a_(1 - std::exp(-kTau * cutoff / kRate)) {}
    double operator()(double in) { return y_ += a_ * (in - y_); }

private:
    double a_, y_ = 0;
};

// Two-pole low-pass with nothing left at the top of the band (the audio cookbook's biquad).
class LowPass {
public:
    LowPass(double cutoff, double q = 0.7071) {
        const double w = kTau * cutoff / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        b0_ = (1 - c) / 2 / a0;
        b1_ = (1 - c) / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double in) {
        const double out = b0_ * (in + x2_) + b1_ * x1_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double b0_, b1_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack, exponential decay toward a sustain level, release after the note's end.
struct Envelope {
    double attack = 0.005, decay = 0.3, sustain = 0, release = 0.08;

    double length(double held) const { return held + release; }
    // The level at every sample of a note held for `held` seconds, from its onset to the end of its release.
    std::vector<double> levels(double held) const {
        std::vector<double> out(size_t(std::lround(length(held) * kRate)));
        const double fall = std::exp(-1.0 / (decay * kRate));
        double above = 1 - sustain, last = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            if (t < attack) {
                out[i] = last = t / attack;
            } else if (t < held) {
                out[i] = last = sustain + above;
                above *= fall;
            } else {
                out[i] = std::max(0.0, last * (1 - (t - held) / release));
            }
        }
        return out;
    }
};

// Gentle room: four damped combs in parallel, then two all-passes (Schroeder's layout). A looping
// track goes through twice, the first pass only to fill the echoes that cross the seam.
void reverberate(Track& track, double wet, double roomSeconds = 1.2);
// Four-pole low-pass over the whole track: takes the hiss off noise-made sounds.
void soften(Track& track, double cutoff);
// Linear fade over the first and last `seconds` of a one-shot clip, so it starts and stops at rest.
void fadeEnds(Track& track, double seconds);

}  // namespace synth

namespace synth {
// Turns a one-shot rendering at least `seconds` + `fade` long into a loop of exactly `seconds`: the
// part past the loop's end is faded into its start, so the end runs on into the start unbroken.
Track loopByCrossfade(const Track& longer, double seconds, double fade);
}  // namespace synth
