#include "Music.h"

#include <algorithm>

namespace synth {
namespace {

constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// Semitones above the key of a degree of the major scale (any degree, wrapping into octaves).
int scaleStep(int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return kMajor[degree - 7 * octave] + 12 * octave;
}
// The triad on a degree, as semitones above the key: root, third, fifth, octave.
std::vector<int> chordTones(int degree) {
    return {scaleStep(degree), scaleStep(degree + 2), scaleStep(degree + 4), scaleStep(degree) + 12};
}
int pentatonicStep(int index) {
    const int octave = index >= 0 ? index / 5 : -((4 - index) / 5);
    return kPentatonic[index - 5 * octave] + 12 * octave;
}

struct Timing {
    double beat;   // seconds per crotchet
    double swing;
    double quaver(int bar, int q) const {  // start of quaver q (0..7) of a bar
        const double straight = (bar * 8 + q) * beat / 2;
        return q % 2 ? straight + swing * beat / 2 : straight;
    }
};

struct MelodyNote {
    int slot;   // quaver within the phrase
    int pitch;  // semitones above the key
};

// One four-bar phrase: steps along the pentatonic, chord tones on the downbeats, and when it is a
// closing phrase, a last long note on the tonic.
std::vector<MelodyNote> phrase(const Song& song, Noise& noise, int firstBar, bool closing) {
    std::vector<MelodyNote> out;
    int index = 5 + noise.below(3);  // an octave above the key, near the tonic
    for (int slot = 0; slot < 32; ++slot) {
        const int bar = firstBar + slot / 8;
        const bool downbeat = slot % 8 == 0;
        if (closing && slot >= 24) {
            if (slot == 24) out.push_back({slot, 12});
            continue;
        }
        const bool onBeat = slot % 2 == 0;
        const double chance = downbeat ? 1.0 : song.melodyDensity * (onBeat ? 1.0 : 0.6);
        if (noise.uniform() >= chance) continue;
        index += noise.below(5) - 2;
        index = std::clamp(index, 3, 10);
        int pitch = pentatonicStep(index);
        if (downbeat) {  // settle on the nearest tone of the bar's chord
            const auto tones = chordTones(song.progression[size_t(bar) % song.progression.size()]);
            int best = tones[0] + 12;
            for (int tone : tones)
                for (int octave : {0, 12, 24})
                    if (std::abs(tone + octave - pitch) < std::abs(best - pitch)) best = tone + octave;
            pitch = best;
        }
        out.push_back({slot, pitch});
    }
    return out;
}

}  // namespace

Track renderSong(const Song& song, double seconds) {
    Track track(size_t(samplesOf(seconds)), true);
    const double barGuess = 4 * 60 / song.bpm;
    const int phrases = std::max(1, int(std::lround(seconds / (4 * barGuess))));
    const int bars = phrases * 4;
    const Timing time{seconds / (bars * 4), song.swing};
    Noise noise(song.seed);
    auto chordOf = [&](int bar) { return song.progression[size_t(bar) % song.progression.size()]; };

    for (int bar = 0; bar < bars; ++bar) {
        const auto tones = chordTones(chordOf(bar));
        const auto next = chordTones(chordOf(bar + 1));
        const double barStart = time.quaver(bar, 0);
        // Pad: the chord held through the bar, an octave below the melody.
        for (int t = 0; t < 3; ++t)
            play(track, Voice::Pad, {barStart, 4 * time.beat, double(song.key - 12 + tones[size_t(t)]), 0.18});
        // Arpeggio.
        for (int q = 0; q < 8; ++q) {
            const int tone = song.arpPattern[size_t(q) % song.arpPattern.size()];
            if (tone < 0) continue;
            const double accent = q % 2 ? 0.75 : 1.0;
            play(track, song.arpVoice,
                 {time.quaver(bar, q), time.beat / 2, double(song.key + tones[size_t(tone)]), 0.22 * accent});
        }
        // Bass.
        for (int b = 0; b < 4; ++b) {
            const int step = song.bassPattern[size_t(b) % song.bassPattern.size()];
            if (step < 0) continue;
            const int pitch = step == 0 ? tones[0] : step == 1 ? tones[2] - 12 : next[0] - 1;
            play(track, song.bassVoice, {time.quaver(bar, 2 * b), time.beat * 0.9, double(song.key - 24 + pitch), 0.5});
        }
        // Percussion.
        for (int b = 0; b < 4; ++b) {
            if (song.kick && (b == 0 || b == 2)) kick(track, time.quaver(bar, 2 * b), b == 0 ? 0.55 : 0.4);
            if (song.brush && (b == 1 || b == 3)) brush(track, time.quaver(bar, 2 * b), 0.25, noise);
            if (song.shaker) shaker(track, time.quaver(bar, 2 * b + 1), 0.12, noise);
        }
    }

    // Melody in the form A A' B A' (A B A' for three phrases), each letter seeded once so that
    // repeats are real repeats; the loop's last phrase always closes on the tonic.
    struct Letter {
        uint64_t seed;
        bool closing;
    };
    const Letter four[] = {{1, false}, {1, true}, {2, false}, {1, true}};
    const Letter three[] = {{1, false}, {2, false}, {1, true}};
    for (int p = 0; p < phrases; ++p) {
        Letter letter = phrases == 3 ? three[p] : four[p % 4];
        letter.closing = letter.closing || p == phrases - 1;
        Noise phraseNoise(song.seed * 131 + letter.seed);
        const auto notes = phrase(song, phraseNoise, 4 * p, letter.closing);
        for (size_t i = 0; i < notes.size(); ++i) {
            const int slot = notes[i].slot;
            const int end = i + 1 < notes.size() ? notes[i + 1].slot : 32;
            const double start = time.quaver(4 * p + slot / 8, slot % 8);
            const double held = std::min(end - slot, 4) * time.beat / 2;
            play(track, song.melodyVoice, {start, held, double(song.key + notes[i].pitch), 0.32});
        }
    }
    reverberate(track, song.reverb);
    return track;
}

}  // namespace synth
