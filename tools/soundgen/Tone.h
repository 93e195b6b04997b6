// Additive synthesis: a tone is a sum of sine partials, each with its own frequency ratio, level
// and decay, under one envelope, with optional glide and vibrato. Bells, plucks, pads and brass
// are all partial recipes on top of this (see Instruments.h).
#pragma once

#include "Envelope.h"

#include <vector>

namespace SoundGen {

struct Partial {
    double ratio = 1.0;         // frequency relative to the tone's
    double amplitude = 1.0;     // level at the start
    double decaySeconds = 0.0;  // time to fall by 60 dB on its own; 0 holds the level
    double phase = 0.0;         // start phase in cycles
};

struct ToneSpec {
    double frequency = 440.0;    // Hz
    double seconds = 1.0;        // length of the rendered signal
    double heldSeconds = 1.0;    // when the envelope's release begins
    Adsr envelope;
    std::vector<Partial> partials = {Partial{}};
    double glideCents = 0.0;     // starts this far off pitch and slides onto it...
    double glideSeconds = 0.0;   // ...within about this time
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;   // depth of the vibrato either side of the pitch
    double vibratoDelay = 0.0;   // seconds over which the vibrato fades in
};

// The tone as a mono signal of spec.seconds. Partials at or above 0.45 of the sample rate are
// left out, so nothing aliases.
std::vector<double> RenderTone(const ToneSpec& spec);

}  // namespace SoundGen
