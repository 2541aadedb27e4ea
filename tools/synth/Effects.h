#pragma once
#include "Signal.h"

// The game's short sounds, each rendered to exactly the given length. The chimes are tuned notes;
// the voices are made of many small buzzing throats through vowel filters, or of shaped noise.
namespace synth {

// Chimes.cpp
Track click(double seconds);
Track goodChoice(double seconds);
Track badChoice(double seconds);
Track coin(double seconds);
Track win(double seconds);
Track winSection(double seconds);
Track lose(double seconds);

// Voices.cpp
Track bark(double seconds);
Track crowdLoop(double seconds);
Track cheer(double seconds);
Track boo(double seconds);
Track whistles(double seconds);
Track scribble(double seconds);

// A sustained tone whose pitch moves: harmonics 1..n at 1/n^tilt (none above 9 kHz), with vibrato.
struct Glide {
    double start, seconds;
    double fromHz, toHz;
    double velocity;
    double tilt = 1.5;
    int harmonics = 6;
    double vibratoHz = 0, vibratoCents = 0;
    double attack = 0.01, release = 0.05;
};
void glide(Track& track, const Glide& g);

}  // namespace synth
