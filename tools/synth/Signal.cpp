/*
 * Reshapes finished tracks: adds room echo, dulls them, fades their ends or crossfades a long one
 * into a loop. Echo and dulling run the samples in order through filters that remember earlier
 * input and are built afresh for each call. The crossfade returns a new track; the others edit in
 * place.
 */
#include "Signal.h"

#include <array>

namespace synth {
namespace {

class Comb {
public:
    // Before damping, echoes fall 60 dB in roomSeconds: a 0.0297 s delay in a 1.2 s room keeps
    // 0.843 each time round.
    Comb(double delaySeconds, double roomSeconds)
        : line_(size_t(samplesOf(delaySeconds)), 0.0),
          feedback_(std::pow(10.0, -3 * delaySeconds / roomSeconds)) {}
    double operator()(double in) {
        const double out = line_[at_];
        damped_ += 0.35 * (out - damped_);  // the room swallows the top first
        line_[at_] = in + feedback_ * damped_;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<double> line_;
    double feedback_, damped_ = 0;
    size_t at_ = 0;
};

class AllPass {
public:
    explicit AllPass(double delaySeconds) : line_(size_t(samplesOf(delaySeconds)), 0.0) {}
    // An impulse of 1 leaves as -0.5 at once, then as 1, 0.5, 0.25 after each further delay.
    double operator()(double in) {
        const double delayed = line_[at_];
        const double out = delayed - 0.5 * in;
        line_[at_] = in + 0.5 * delayed;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<double> line_;
    size_t at_ = 0;
};

}  // namespace

void reverberate(Track& track, double wet, double roomSeconds) {
    std::array<Comb, 4> combs{Comb(0.0297, roomSeconds), Comb(0.0371, roomSeconds), Comb(0.0411, roomSeconds),
                              Comb(0.0437, roomSeconds)};
    std::array<AllPass, 2> allPasses{AllPass(0.0050), AllPass(0.0017)};
    auto room = [&](double in) {
        double sum = 0;
        for (auto& c : combs) sum += c(in);
        for (auto& a : allPasses) sum = a(sum);
        return sum * 0.25;
    };
    if (track.circular)
        for (double v : track.s) room(v);
    for (double& v : track.s) v += wet * room(v);
}

void soften(Track& track, double cutoff) {
    LowPass first(cutoff), second(cutoff);
    for (double& v : track.s) v = second(first(v));
}

void fadeEnds(Track& track, double seconds) {
    // Half the track at most, so the two fades never overlap.
    const size_t n = std::min(size_t(samplesOf(seconds)), track.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const double g = double(i) / double(n);
        track.s[i] *= g;
        track.s[track.size() - 1 - i] *= g;
    }
}

}  // namespace synth

namespace synth {

Track loopByCrossfade(const Track& longer, double seconds, double fade) {
    Track loop(size_t(samplesOf(seconds)), true);
    const size_t n = loop.size();
    // The longer track must hold at least n samples, or this unsigned subtraction wraps.
    const size_t x = std::min(size_t(samplesOf(fade)), longer.size() - n);
    for (size_t i = 0; i < n; ++i) loop.s[i] = longer.s[i];
    for (size_t i = 0; i < x; ++i) {  // equal power: the two parts are unrelated noise
        const double u = std::numbers::pi / 2 * double(i) / double(x);
        // At i = 0 this is longer.s[n], the sample that came right after longer.s[n - 1], so the
        // seam is continuous.
        loop.s[i] = longer.s[i] * std::sin(u) + longer.s[n + i] * std::cos(u);
    }
    return loop;
}

}  // namespace synth
