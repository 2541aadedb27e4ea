#include "Effects.h"
#include "Instruments.h"

namespace synth {

void glide(Track& track, const Glide& g) {
    const long at = samplesOf(g.start);
    const long n = samplesOf(g.seconds);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double u = t / g.seconds;
        const double f0 = g.fromHz * std::pow(g.toHz / g.fromHz, u) *
                          std::pow(2.0, g.vibratoCents / 1200 * std::sin(kTau * g.vibratoHz * t));
        phase += kTau * f0 / kRate;
        // Harmonics by the recurrence sin((k+1)x) = 2 cos x sin kx - sin (k-1)x.
        const double s1 = std::sin(phase), c1 = std::cos(phase);
        double prev = 0, cur = s1, sum = 0;
        for (int k = 1; k <= g.harmonics && k * f0 < kTopPartial; ++k) {
            sum += cur / std::pow(double(k), g.tilt);
            const double nextValue = 2 * c1 * cur - prev;
            prev = cur;
            cur = nextValue;
        }
        const double env = std::min({1.0, t / g.attack, (g.seconds - t) / g.release});
        track.add(at + i, g.velocity * env * sum);
    }
}

namespace {

Track finish(Track track, double reverb) {
    if (reverb > 0) reverberate(track, reverb, 0.8);
    fadeEnds(track, 0.004);
    return track;
}

Track blank(double seconds) { return Track(size_t(samplesOf(seconds)), false); }

}  // namespace

Track click(double seconds) {
    Track t = blank(seconds);
    play(t, Voice::Marimba, {0.002, 0.02, 86, 1.0});
    play(t, Voice::Marimba, {0.002, 0.02, 74, 0.4});
    return finish(std::move(t), 0);
}

Track goodChoice(double seconds) {
    Track t = blank(seconds);
    const double notes[] = {79, 84, 88};  // G5 C6 E6: up a major chord
    for (int i = 0; i < 3; ++i) {
        const double at = 0.005 + 0.075 * i;
        play(t, Voice::Bell, {at, i == 2 ? 0.25 : 0.07, notes[i], 0.6});
        play(t, Voice::Marimba, {at, 0.05, notes[i] - 12, 0.35});
    }
    return finish(std::move(t), 0.2);
}

Track badChoice(double seconds) {
    Track t = blank(seconds);
    // Two soft low plucks falling a minor third, the second a little longer: "uh-oh".
    play(t, Voice::Pluck, {0.005, 0.12, 58, 0.8});
    play(t, Voice::Pluck, {0.17, 0.25, 55, 0.8});
    play(t, Voice::Marimba, {0.005, 0.1, 46, 0.5});
    play(t, Voice::Marimba, {0.17, 0.2, 43, 0.5});
    return finish(std::move(t), 0.12);
}

Track coin(double seconds) {
    Track t = blank(seconds);
    // B5 then E6, a hollow (odd-harmonic) tone, with a bell above.
    glide(t, {0.002, 0.07, hz(83), hz(83), 0.5, 2.0, 5, 0, 0, 0.002, 0.01});
    glide(t, {0.075, 0.45, hz(88), hz(88), 0.5, 2.0, 5, 0, 0, 0.002, 0.35});
    play(t, Voice::Bell, {0.075, 0.2, 95, 0.2});
    return finish(std::move(t), 0.15);
}

Track win(double seconds) {
    Track t = blank(seconds);
    const double run[] = {72, 76, 79, 84};  // C E G C
    for (int i = 0; i < 4; ++i) {
        const double at = 0.005 + 0.12 * i;
        play(t, Voice::Bell, {at, 0.1, run[i], 0.55});
        play(t, Voice::Pluck, {at, 0.1, run[i] - 12, 0.35});
    }
    const double chordAt = 0.005 + 0.12 * 4;
    for (double n : {72.0, 76.0, 79.0, 84.0, 88.0}) play(t, Voice::Bell, {chordAt, 0.7, n, 0.3});
    for (double n : {60.0, 64.0, 67.0}) play(t, Voice::Pad, {chordAt - 0.1, 0.6, n, 0.35});
    play(t, Voice::Bass, {chordAt, 0.6, 48, 0.6});
    return finish(std::move(t), 0.3);
}

Track winSection(double seconds) {
    Track t = blank(seconds);
    const double run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91};  // up the pentatonic
    for (int i = 0; i < 9; ++i) play(t, Voice::Marimba, {0.005 + 0.055 * i, 0.05, run[i], 0.5});
    const double chordAt = 0.005 + 0.055 * 9;
    // A shimmering chord: the bell struck again, softer, every sixth of a second.
    for (int k = 0; k < 5; ++k)
        for (double n : {84.0, 88.0, 91.0, 96.0}) play(t, Voice::Bell, {chordAt + k / 6.0, 0.15, n, 0.3 / (1 + k)});
    for (double n : {60.0, 64.0, 67.0, 72.0}) play(t, Voice::Pad, {chordAt - 0.1, 0.6, n, 0.3});
    play(t, Voice::Bass, {chordAt, 0.6, 48, 0.6});
    return finish(std::move(t), 0.3);
}

Track lose(double seconds) {
    Track t = blank(seconds);
    // Three falling steps and a long sagging last note, a muted horn: "wah wah wah waah".
    const double steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) glide(t, {0.01 + 0.17 * i, 0.15, hz(steps[i]), hz(steps[i] - 0.3), 0.45, 1.6, 6, 0, 0, 0.02, 0.04});
    glide(t, {0.52, 0.33, hz(64), hz(63), 0.45, 1.6, 6, 5.5, 25, 0.02, 0.18});
    Smooth mute(1800);  // a mute over the bell: soften the top
    for (double& v : t.s) v = mute(v);
    return finish(std::move(t), 0.15);
}

}  // namespace synth
