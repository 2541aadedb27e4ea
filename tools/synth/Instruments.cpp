/*
 * Renders single notes and drum hits and adds them to a track the caller owns, on top of what is
 * there. Pitched voices are built from summed sines or one frequency-modulated sine: the whole
 * note is made in its own buffer, shaped by an envelope and then mixed in at its start. Drum hits
 * are added sample by sample, from a falling sine or filtered noise. No state is kept here between
 * calls; the noise source belongs to the caller.
 */
#include "Instruments.h"

namespace synth {
namespace {

// A sine by rotation, cheaper than calling sin each sample.
class Phasor {
public:
    // The sine and cosine of one sample's turn are worked out once; next() then needs only
    // multiplications. At a quarter of the sample rate the outputs run 0, 1, 0, -1.
    explicit Phasor(double frequency) : wr_(std::cos(kTau * frequency / kRate)), wi_(std::sin(kTau * frequency / kRate)) {}
    double next() {
        const double v = zi_;
        // The new real part waits in r because the next line still needs the old one.
        const double r = zr_ * wr_ - zi_ * wi_;
        zi_ = zr_ * wi_ + zi_ * wr_;
        zr_ = r;
        return v;
    }

private:
    double zr_ = 1, zi_ = 0, wr_, wi_;
};

struct Partial {
    // ratio multiplies the note's frequency.
    double ratio, amplitude, decay;  // decay: seconds, 0 for none beyond the envelope
};

void additive(Track& track, const Note& note, const Envelope& env, std::initializer_list<Partial> partials,
              double detuneCents = 0) {
    const double f = hz(note.midi) * std::pow(2.0, detuneCents / 1200);
    const size_t n = size_t(samplesOf(env.length(note.held)));
    std::vector<double> tone(n, 0.0);  // one note's partials, added into the track at once
    for (const Partial& p : partials) {
        // Partials above the limit are left out, so high notes are built from fewer of them.
        if (f * p.ratio > kTopPartial) continue;
        Phasor osc(f * p.ratio);
        // The per-sample factor that brings a partial to 1/e, about 0.37, after decay seconds.
        const double fall = p.decay > 0 ? std::exp(-1.0 / (p.decay * kRate)) : 1;
        double g = p.amplitude;
        for (size_t i = 0; i < n; ++i) {
            tone[i] += g * osc.next();
            g *= fall;
        }
    }
    // The envelope must supply at least n levels, the count taken from its length above.
    const auto level = env.levels(note.held);
    for (size_t i = 0; i < n; ++i) tone[i] *= note.velocity * level[i];
    track.mix(tone, samplesOf(note.start));
}

// The modulator runs at the note's own frequency. Its depth falls from 1.22 towards 0.12, so the
// strike is bright and the ring mellows.
void bell(Track& track, const Note& note) {
    const Envelope env{0.003, 0.8, 0, 0.25};
    const double f = hz(note.midi);
    auto tone = env.levels(note.held);
    const double indexFall = std::exp(-1.0 / (0.2 * kRate));
    double index = 1.1;
    Phasor modulator(f);
    for (size_t i = 0; i < tone.size(); ++i) {
        const double t = double(i) / kRate;
        // The buffer starts as the envelope and becomes the tone in place.
        tone[i] *= note.velocity * std::sin(kTau * f * t + (index + 0.12) * modulator.next());
        index *= indexFall;
    }
    track.mix(tone, samplesOf(note.start));
}

}  // namespace

void play(Track& track, Voice voice, const Note& note) {
    switch (voice) {
        case Voice::Bell: bell(track, note); break;
        case Voice::Marimba:
            additive(track, note, {0.002, 0.45, 0, 0.12}, {{1, 1, 0}, {3.98, 0.22, 0.04}, {2.0, 0.08, 0.1}});
            break;
        case Voice::Pluck:
            additive(track, note, {0.003, 0.5, 0, 0.1},
                     {{1, 1, 0}, {2, 0.5, 0.35}, {3, 0.3, 0.2}, {4, 0.18, 0.12}, {5, 0.1, 0.08}, {6, 0.06, 0.06}});
            break;
        case Voice::Pad:
            // Two copies, 5 cents flat and sharp, beat slowly against each other: about 2.5 times
            // a second at 440 Hz.
            for (double cents : {-5.0, 5.0})
                additive(track, note, {0.45, 1.5, 0.75, 0.9}, {{1, 0.5, 0}, {2, 0.13, 0}, {3, 0.06, 0}, {4, 0.03, 0}},
                         cents);
            break;
        case Voice::Bass: additive(track, note, {0.008, 0.5, 0.45, 0.09}, {{1, 1, 0}, {2, 0.22, 0.3}, {3, 0.06, 0.15}}); break;
    }
}

void kick(Track& track, double start, double velocity) {
    const long at = samplesOf(start);
    const double length = 0.5;
    double phase = 0;
    for (long i = 0; i < samplesOf(length); ++i) {
        const double t = double(i) / kRate;
        // The pitch drops from 110 Hz towards 48 Hz. Adding up the phase keeps the wave continuous
        // while the frequency changes.
        phase += kTau * (48 + 62 * std::exp(-t / 0.035)) / kRate;
        const double edges = std::min({1.0, t / 0.002, (length - t) / 0.05});
        track.add(at + i, velocity * edges * std::exp(-t / 0.12) * std::sin(phase));
    }
}

namespace {
// Six decay times bring the level to about 0.0025, and the closing ramp takes it on to zero. Every
// hit draws on from the same noise source.
void noiseHit(Track& track, double start, double velocity, Noise& noise, double centre, double q, double decay) {
    Resonator band(centre, q);
    LowPass soft(7000);  // the filter's upper skirt would hiss
    const long at = samplesOf(start);
    const double length = decay * 6;
    for (long i = 0; i < samplesOf(length); ++i) {
        const double t = double(i) / kRate;
        const double edges = std::min({1.0, t / 0.004, (length - t) / (2 * decay)});
        track.add(at + i, velocity * edges * std::exp(-t / decay) * soft(band.bandPass(noise.white())));
    }
}
}  // namespace

void shaker(Track& track, double start, double velocity, Noise& noise) {
    // Lasts 6 * 0.025 = 0.15 seconds.
    noiseHit(track, start, velocity, noise, 5200, 1.2, 0.025);
}

void brush(Track& track, double start, double velocity, Noise& noise) {
    // Lower and longer than the shaker: 6 * 0.07 = 0.42 seconds.
    noiseHit(track, start, velocity, noise, 1800, 0.9, 0.07);
}

}  // namespace synth
