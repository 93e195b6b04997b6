// The score of the music loop and how it is played. Twelve bars of chords (I vi IV V, I iii IV V,
// vi IV ii V) under a melody written note by note; slight random timing and touch make it sound
// played rather than sequenced. Each part is a bus; echo and reverb run round the loop.
#include "MusicLoop.h"

#include "Echo.h"
#include "Instruments.h"
#include "Pitch.h"
#include "Reverb.h"

#include <array>
#include <string_view>
#include <vector>

namespace SoundGen {
namespace {

// Beats per minute; one beat is exactly 29400 frames, so the loop is a whole number of frames.
constexpr int MUSIC_TEMPO = 90;
constexpr int MUSIC_BARS = 12;
constexpr int MUSIC_BEATS_PER_BAR = 4;
constexpr double BEAT_SECONDS = 60.0 / MUSIC_TEMPO;
constexpr double BAR_SECONDS = BEAT_SECONDS * MUSIC_BEATS_PER_BAR;

struct Chord {
    std::string_view bass;
    std::array<std::string_view, 4> voicing;  // pad notes, low to high
};

// One chord per bar.
constexpr std::array<Chord, MUSIC_BARS> CHORDS = {{
    {"C3", {"E3", "G3", "B3", "D4"}},  // Cmaj9
    {"A2", {"E3", "G3", "C4", "E4"}},  // Am7
    {"F2", {"F3", "A3", "C4", "E4"}},  // Fmaj7
    {"G2", {"G3", "B3", "D4", "E4"}},  // G6
    {"C3", {"E3", "G3", "B3", "C4"}},  // Cmaj7
    {"E2", {"E3", "G3", "B3", "D4"}},  // Em7
    {"F2", {"F3", "A3", "C4", "G4"}},  // Fmaj9
    {"G2", {"G3", "C4", "D4", "F4"}},  // G7sus4
    {"A2", {"E3", "A3", "C4", "G4"}},  // Am7, opened up
    {"F2", {"F3", "A3", "C4", "E4"}},  // Fmaj7
    {"D3", {"F3", "A3", "C4", "D4"}},  // Dm7
    {"G2", {"G3", "B3", "D4", "A4"}},  // G9, leading home
}};

struct MelodyNote {
    double beat;  // from the start of the loop
    std::string_view note;
    double beats;  // how long it rings before the next
};

// Three four-bar phrases on C major pentatonic; the last one climbs down to lead back to the first.
constexpr MelodyNote MELODY[] = {
    {0, "E5", 1},    {1, "G5", 0.5},  {1.5, "A5", 0.5}, {2, "G5", 1.5},  {3.5, "E5", 0.5},
    {4, "C5", 1},    {5, "E5", 1},    {6, "D5", 1.5},   {7.5, "C5", 0.5},
    {8, "A4", 1},    {9, "C5", 0.5},  {9.5, "D5", 0.5}, {10, "E5", 2},
    {12, "D5", 1},   {13, "G4", 1},   {14, "A4", 0.5},  {14.5, "C5", 0.5}, {15, "D5", 1},
    {16, "E5", 1},   {17, "G5", 1},   {18, "C6", 1.5},  {19.5, "A5", 0.5},
    {20, "G5", 1.5}, {21.5, "E5", 0.5}, {22, "D5", 1},  {23, "E5", 1},
    {24, "C5", 1},   {25, "A4", 0.5}, {25.5, "C5", 0.5}, {26, "E5", 1.5}, {27.5, "G5", 0.5},
    {28, "A5", 1},   {29, "G5", 1},   {30, "D5", 2},
    {32, "C6", 1.5}, {33.5, "A5", 0.5}, {34, "G5", 1},  {35, "E5", 1},
    {36, "A5", 1},   {37, "G5", 0.5}, {37.5, "E5", 0.5}, {38, "C5", 2},
    {40, "D5", 1},   {41, "E5", 0.5}, {41.5, "D5", 0.5}, {42, "A4", 1},  {43, "C5", 1},
    {44, "D5", 1.5}, {45.5, "E5", 0.5}, {46, "D5", 1},  {47, "G4", 1},
};

// Order in which the harp picks the chord's notes on the off-beats.
constexpr std::array<int, MUSIC_BEATS_PER_BAR> HARP_PATTERN = {0, 2, 1, 3};

SampleBuffer LoopBus() { return SampleBuffer(2, FramesIn(BAR_SECONDS * MUSIC_BARS), true); }

// A little human unsteadiness: up to `seconds` early or late.
double Jitter(Engine::Random& random, double seconds) {
    return random.Range(static_cast<float>(-seconds), static_cast<float>(seconds));
}

SampleBuffer PadBus(Engine::Random& random) {
    SampleBuffer bus = LoopBus();
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        const double start = bar * BAR_SECONDS;
        for (std::string_view note : CHORDS[bar].voicing) {
            // Two copies detuned apart and panned apart give the pad its width and slow beating.
            const double hz = NoteHz(note);
            const double held = BAR_SECONDS + 0.3;
            bus.AddSignal(Pad(hz, 0.9, held, -6.0, random), start - 0.15, 0.055, -0.6);
            bus.AddSignal(Pad(hz, 0.9, held, 6.0, random), start - 0.15, 0.055, 0.6);
        }
    }
    return bus;
}

SampleBuffer BassBus() {
    SampleBuffer bus = LoopBus();
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        const double hz = NoteHz(CHORDS[bar].bass);
        const double start = bar * BAR_SECONDS;
        bus.AddSignal(Bass(hz, BEAT_SECONDS * 1.8), start, 0.35);
        bus.AddSignal(Bass(hz, BEAT_SECONDS * 1.3), start + 2.5 * BEAT_SECONDS, 0.25);
    }
    return bus;
}

SampleBuffer HarpBus(Engine::Random& random) {
    SampleBuffer bus = LoopBus();
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        for (int beat = 0; beat < MUSIC_BEATS_PER_BAR; ++beat) {
            const double hz = NoteHz(CHORDS[bar].voicing[HARP_PATTERN[beat]]) * 2.0;
            const double at = bar * BAR_SECONDS + (beat + 0.5) * BEAT_SECONDS + Jitter(random, 0.006);
            bus.AddSignal(Pluck(hz, 1.4), at, 0.09 * random.Range(0.8f, 1.0f), -0.35);
        }
    }
    return bus;
}

SampleBuffer MelodyBus(Engine::Random& random) {
    SampleBuffer bus = LoopBus();
    for (const MelodyNote& note : MELODY) {
        const double hz = NoteHz(note.note);
        const double at = note.beat * BEAT_SECONDS + Jitter(random, 0.008);
        const double touch = random.Range(0.85f, 1.0f);
        const double ring = note.beats * BEAT_SECONDS + 1.2;
        bus.AddSignal(MusicBox(hz, ring), at, 0.32 * touch, 0.2);
        bus.AddSignal(Pluck(hz, ring * 0.6), at, 0.08 * touch, 0.2);
    }
    // Dotted-eighth echoes bouncing left and right.
    ApplyEcho(bus, {0.75 * BEAT_SECONDS, 0.32, 0.28, 2500.0, true});
    return bus;
}

}  // namespace

SampleBuffer MusicCalm() {
    Engine::Random random(0xca1a);
    SampleBuffer mix = LoopBus();
    mix.Mix(PadBus(random), 1.0);
    mix.Mix(BassBus(), 1.0);
    mix.Mix(HarpBus(random), 1.0);
    mix.Mix(MelodyBus(random), 1.0);
    ApplyReverb(mix, {0.75, 0.5, 0.2});
    return mix;
}

}  // namespace SoundGen
