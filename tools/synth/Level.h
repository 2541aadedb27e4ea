#pragma once
#include "Recipes.h"
#include "audio/Wav.h"

namespace synth {

// Loudness as the level tests and the normaliser measure it, in dB below full scale: the RMS of the
// whole clip for loops, of its loudest 50 ms for effects.
double loudness(const std::vector<double>& samples, Kind kind);

// Scales a clip to its kind's level (peaks kept below -1 dBFS) and rounds it to 16-bit samples.
audio::PcmClip normalise(const Track& track, Kind kind);

}  // namespace synth
