#pragma once
#include "Signal.h"

// The band: soft tones with few, quickly fading upper partials, and quiet percussion.
namespace synth {

enum class Voice {
    Bell,     // electric-piano bell: gentle FM whose brightness fades after the strike
    Marimba,  // wooden bar: fundamental and a short fourth partial
    Pluck,    // plucked string: harmonics that die from the top down
    Pad,      // three slightly detuned soft tones, slow in, slow out
    Bass,     // round sine bass with a touch of second harmonic
};

struct Note {
    double start;     // seconds
    double held;      // seconds until release
    double midi;      // pitch, fractional for glides' targets
    double velocity;  // 0..1
};

void play(Track& track, Voice voice, const Note& note);

void kick(Track& track, double start, double velocity);
void shaker(Track& track, double start, double velocity, Noise& noise);
void brush(Track& track, double start, double velocity, Noise& noise);

}  // namespace synth
