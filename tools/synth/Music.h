#pragma once
#include <cstdint>
#include <vector>

#include "Instruments.h"

namespace synth {

// A looping tune: a chord progression in a major key, an arpeggio, a bass line, a melody made from
// the major pentatonic in four-bar phrases (A A' B A'), light percussion, and a gentle room.
struct Song {
    uint64_t seed;
    int key;          // midi note of the tonic, around middle C
    double bpm;       // wanted tempo; the tune bends it so a whole number of four-bar phrases fills the loop
    double swing;     // 0 straight, up to 1/3 for a shuffle: how late the off-beat quavers fall
    std::vector<int> progression;  // one chord a bar: scale degree of its root (0 = tonic), repeats
    Voice arpVoice;
    std::vector<int> arpPattern;   // per quaver: chord tone (0 root, 1 third, 2 fifth, 3 octave) or -1 rest
    Voice melodyVoice;
    double melodyDensity;          // chance of a note on a quaver
    Voice bassVoice;
    std::vector<int> bassPattern;  // per crotchet: 0 root, 1 fifth, 2 passing tone toward the next chord, -1 rest
    bool kick, shaker, brush;
    double reverb;                 // wet share
};

// The tune rendered as an exactly `seconds` long loop whose end runs straight into its start.
Track renderSong(const Song& song, double seconds);

}  // namespace synth
