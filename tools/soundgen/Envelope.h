// Loudness over the life of a note: attack, decay, sustain, release. Curves are shaped rather
// than straight (a smooth attack, exponential-looking decay and release) so notes start and end
// softly and no corner in the envelope is heard as a click.
#pragma once

namespace SoundGen {

struct Adsr {
    double attack = 0.005;  // seconds from silence to full level
    double decay = 0.0;     // seconds for the fall to `sustain` (60 dB of it); 0 goes there at once
    double sustain = 1.0;   // level held after the decay, 0..1
    double release = 0.05;  // seconds from the release point to silence

    // Level 0..1 at `seconds` after the note starts, when it is released `heldSeconds` in.
    double Level(double seconds, double heldSeconds) const;
};

// Gain of a free exponential decay that falls by 60 dB in `seconds60dB`, `seconds` after its start.
double Decay(double seconds, double seconds60dB);

}  // namespace SoundGen
