// Note names to frequencies in equal temperament (A4 = 440 Hz), so the music and the chimes
// can be written as notes ("E5", "F#3", "Bb4") rather than numbers.
#pragma once

#include <string_view>

namespace SoundGen {

// Frequency in Hz of a note name: letter A-G, optional '#' or 'b', octave -1..9 ("C4" is middle C).
// The names are written in this tool's source; a malformed one is a programming error.
double NoteHz(std::string_view name);

// `hz` moved by `cents` (hundredths of a semitone).
double Detune(double hz, double cents);

}  // namespace SoundGen
