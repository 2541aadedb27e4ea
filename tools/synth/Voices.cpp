#include "Effects.h"

namespace synth {
namespace {

Track blank(double seconds) { return Track(size_t(samplesOf(seconds)), false); }

// A slowly wandering value: a new random target every `every` seconds or so, glided to.
class Wander {
public:
    Wander(Noise& noise, double low, double high, double every)
        : noise_(noise), low_(low), high_(high), every_(every), value_(pick()), target_(pick()),
          rate_(3 / (every * kRate)) {}
    double next() {
        if (--left_ <= 0) {
            left_ = long(every_ * kRate * (0.5 + noise_.uniform()));
            target_ = pick();
        }
        return value_ += (target_ - value_) * rate_;
    }

private:
    double pick() { return low_ + (high_ - low_) * noise_.uniform(); }
    Noise& noise_;
    double low_, high_, every_, value_, target_, rate_;
    long left_ = 0;
};

// Many people at once: each a buzzing throat (harmonics up to 5 kHz) through two vowel formants,
// with a pitch that wanders and a level that comes and goes like speech; breath noise underneath.
struct Throng {
    uint64_t seed;
    int people;
    double lowHz, highHz;       // range of the voices' pitches
    double formant1, formant2;  // the vowel
    double breath;              // share of noise
    double syllableSeconds;     // how fast each voice's level changes
    double risePerSecond;       // pitch drift, semitones a second
};

Track throng(const Throng& c, double seconds) {
    Track out = blank(seconds);
    Noise noise(c.seed);
    for (int p = 0; p < c.people; ++p) {
        const double base = c.lowHz * std::pow(c.highHz / c.lowHz, noise.uniform());
        Wander pitch(noise, 0.94, 1.06, 0.5);
        Wander level(noise, 0.0, 1.0, c.syllableSeconds);
        const double throat = 0.9 + 0.2 * noise.uniform();
        Resonator f1(c.formant1 * throat, 5), f2(c.formant2 * throat, 7);
        double phase = noise.uniform() * kTau;
        const double risePerSample = std::pow(2.0, c.risePerSecond / 12 / kRate);
        double rise = 1;
        for (size_t i = 0; i < out.size(); ++i) {
            const double f0 = base * pitch.next() * (rise *= risePerSample);
            phase += kTau * f0 / kRate;
            // Harmonics by the recurrence sin((k+1)x) = 2 cos x sin kx - sin (k-1)x.
            const double c1 = std::cos(phase);
            double prev = 0, cur = std::sin(phase), buzz = 0;
            for (int k = 1; k <= 10 && k * f0 < 5000; ++k) {
                buzz += cur / k;
                const double following = 2 * c1 * cur - prev;
                prev = cur;
                cur = following;
            }
            const double source = buzz * (1 - c.breath) + 2 * c.breath * noise.white();
            const double l = level.next();
            out.s[i] += l * l * (f1.bandPass(source) + 0.6 * f2.bandPass(source));
        }
    }
    soften(out, 6000);
    return out;
}

// Swells in over `rise` seconds and dies away over the last `fall` seconds.
void swell(Track& t, double rise, double fall) {
    const double total = double(t.size()) / kRate;
    for (size_t i = 0; i < t.size(); ++i) {
        const double time = double(i) / kRate;
        t.s[i] *= std::clamp(std::min(time / rise, (total - time) / fall), 0.0, 1.0);
    }
}

}  // namespace

Track bark(double seconds) {
    Track t = blank(seconds);
    Noise noise(7);
    // "Woof woof": a gruff tone dropping in pitch, through the formants of an open mouth.
    for (int b = 0; b < 2; ++b) {
        Track one = blank(0.3);
        glide(one, {0, 0.22, 420.0 - 40 * b, 250.0 - 30 * b, 1, 1.0, 18, 0, 0, 0.006, 0.14});
        Resonator low(600, 3), high(1450, 4);
        LowPass soft(3500);
        for (double& v : one.s) {
            const double rough = v * (1 + 0.35 * noise.white());
            v = soft(low.bandPass(rough) + 0.5 * high.bandPass(rough));
        }
        t.mix(one, samplesOf(0.01 + 0.32 * b));
    }
    reverberate(t, 0.1, 0.5);
    fadeEnds(t, 0.004);
    return t;
}

Track crowdLoop(double seconds) {
    // A far stadium: many murmuring voices, dulled by distance, in a big space.
    Track longer = throng({11, 18, 110, 280, 520, 1500, 0.35, 0.25, 0}, seconds + 1.5);
    Smooth distance(2200);
    for (double& v : longer.s) v = distance(v);
    reverberate(longer, 0.5, 2.0);
    return loopByCrossfade(longer, seconds, 1.0);
}

Track cheer(double seconds) {
    // "Yeah!": bright open vowels, pitches rising with excitement.
    Track t = throng({12, 16, 200, 420, 700, 1800, 0.4, 0.3, 1.5}, seconds);
    swell(t, 0.25, 0.9 * seconds);
    reverberate(t, 0.35, 1.5);
    fadeEnds(t, 0.004);
    return t;
}

Track boo(double seconds) {
    // "Booo": low round vowels, sagging.
    Track t = throng({13, 16, 90, 170, 320, 850, 0.15, 0.6, -1.0}, seconds);
    swell(t, 0.3, 0.8 * seconds);
    reverberate(t, 0.35, 1.5);
    fadeEnds(t, 0.004);
    return t;
}

Track whistles(double seconds) {
    Track t = blank(seconds);
    Noise noise(17);
    // A referee's pea whistle, three times: short, short, long. The pea trills the tone.
    const double blasts[][2] = {{0.02, 0.22}, {0.34, 0.22}, {0.68, 0.75}};
    for (const auto& blast : blasts) {
        Track one = blank(blast[1]);
        glide(one, {0, blast[1], 2700, 2650, 0.8, 3.0, 2, 28, 30, 0.015, 0.04});
        Resonator breath(2700, 6);
        LowPass soft(4500);
        double trill = 0;
        for (size_t i = 0; i < one.size(); ++i) {
            const double time = double(i) / kRate;
            const double env = std::clamp(std::min(time / 0.015, (blast[1] - time) / 0.04), 0.0, 1.0);
            trill += kTau * 28 / kRate;
            one.s[i] = one.s[i] * (0.75 + 0.25 * std::sin(trill)) + 0.2 * env * soft(breath.bandPass(noise.white()));
        }
        t.mix(one, samplesOf(blast[0]));
    }
    reverberate(t, 0.25, 1.2);
    fadeEnds(t, 0.004);
    return t;
}

Track scribble(double seconds) {
    Track t = blank(seconds);
    Noise noise(23);
    // A pencil scratching to and fro: paper grain (noise in two bands) under the pressure of each stroke.
    Resonator grain(3200, 1.2), body(1100, 0.8);
    Wander pressure(noise, 0.5, 1.0, 0.1);
    const double strokes = 7.5;  // strokes a second
    const double busy = seconds - 0.1;
    for (size_t i = 0; i < t.size(); ++i) {
        const double time = double(i) / kRate;
        if (time > busy) break;
        const double stroke = std::pow(std::abs(std::sin(std::numbers::pi * strokes * time)), 0.6);
        const double n = noise.white();
        t.s[i] = pressure.next() * stroke * (grain.bandPass(n) + 0.5 * body.bandPass(n));
    }
    soften(t, 5000);
    swell(t, 0.03, 0.15);
    fadeEnds(t, 0.004);
    return t;
}

}  // namespace synth
