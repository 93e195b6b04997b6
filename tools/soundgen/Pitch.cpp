// Note-name parsing: the MIDI number is 12 * (octave + 1) + the letter's semitone + accidental.
#include "Pitch.h"

#include <cassert>
#include <cmath>

namespace SoundGen {
namespace {

// Semitones above C within one octave. With asserts compiled out, an unknown letter counts as C.
int LetterSemitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: assert(false && "note letter must be A-G"); return 0;
    }
}

}  // namespace

double NoteHz(std::string_view name) {
    assert(name.size() >= 2);
    size_t index = 1;
    int semitone = LetterSemitone(name[0]);
    // The index moves on only when an accidental is present, so the octave is read from the right
    // place either way.
    if (name[index] == '#' || name[index] == 'b') semitone += name[index++] == '#' ? 1 : -1;
    const bool negative = index < name.size() && name[index] == '-';
    if (negative) ++index;
    assert(index + 1 == name.size() && name[index] >= '0' && name[index] <= '9');
    const int octave = (name[index] - '0') * (negative ? -1 : 1);
    const int midi = 12 * (octave + 1) + semitone;
    // MIDI note 69 is A4. For "Bb4" the semitone is 11 - 1 = 10, the number 12 * 5 + 10 = 70, and
    // the result about 466.2 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// 1200 cents double the frequency; 6 cents raise it by about 0.35%.
double Detune(double hz, double cents) { return hz * std::pow(2.0, cents / 1200.0); }

}  // namespace SoundGen
