// Recipes of the sound effects: which instruments, at which notes and times, through which room.
// All effects are mono and end in a short fade so their last sample is silence.
#include "EffectClips.h"

#include "Echo.h"
#include "Filter.h"
#include "Instruments.h"
#include "Oscillator.h"
#include "Pitch.h"
#include "Reverb.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <numbers>

namespace SoundGen {
namespace {

// Multiplies `signal` by `gainAt(seconds since its start)`.
void Shape(std::vector<double>& signal, const std::function<double(double)>& gainAt) {
    // Dividing the index by the sample rate lets the gain curves be written in seconds, whatever
    // the rate is.
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= gainAt(static_cast<double>(i) / SAMPLE_RATE);
}

SampleBuffer MonoClip(double seconds) { return SampleBuffer(1, FramesIn(seconds)); }

// A tap recipe shared by the two button sounds.
SampleBuffer TapClip(double hz, double brightness, uint64_t seed) {
    // A fixed seed per recipe makes the clip come out the same on every run, whichever clips were
    // built before it. The instruments draw from this one generator in turn, so adding or moving a
    // call that uses it changes the sounds after it.
    Engine::Random random(seed);
    SampleBuffer clip = MonoClip(0.3);
    clip.AddSignal(Tap(hz, brightness, random), 0.0, 1.0);
    ApplyReverb(clip, {0.15, 0.7, 0.08});
    // The fade must follow the reverb, since it has to bring the reverb's tail down as well; done
    // earlier, the tail could still sound at the cut.
    clip.FadeOut(0.04);
    return clip;
}

}  // namespace

SampleBuffer TileMove() {
    Engine::Random random(0x7113);
    SampleBuffer clip = MonoClip(0.42);
    // The slide: noise through a band-pass that rises with the speed of the tile, swelling in and
    // cut short when the tile lands.
    constexpr double LANDING = 0.11;
    // The extra 0.02 s holds the fade after the landing.
    std::vector<double> slide = WhiteNoise(LANDING + 0.02, random);
    SweepFilter(slide, FilterMode::BandPass, [](double t) { return 650.0 + 5500.0 * t; }, 0.9);
    // The gain rises with the square of time: 0.25 at 0.055 s and 1 at the landing, 0.11 s. It
    // then falls in a straight line, passing 0.5 at 0.12 s and reaching 0 at 0.13 s. The max stops
    // it from going negative if rounding leaves a sample beyond that.
    Shape(slide, [](double t) {
        if (t < LANDING) return std::pow(t / LANDING, 2.0);
        return std::max(0.0, 1.0 - (t - LANDING) / 0.02);
    });
    clip.AddSignal(slide, 0.0, 0.35);
    clip.AddSignal(WoodKnock(400.0, 0.16), LANDING, 0.9);
    clip.AddSignal(WoodKnock(620.0, 0.08), LANDING + 0.004, 0.25);
    clip.AddSignal(Click(2400.0, 0.006, random), LANDING, 0.3);
    ApplyReverb(clip, {0.25, 0.6, 0.1});
    clip.FadeOut(0.05);
    return clip;
}

SampleBuffer StarChime(int star) {
    // The value picks the root through star - 1, so callers must keep to 1..3; builds with NDEBUG
    // drop this check.
    assert(star >= 1 && star <= 3);
    static const char* const ROOTS[] = {"E5", "G5", "C6"};
    Engine::Random random(0x57a0 + static_cast<uint64_t>(star));
    const double root = NoteHz(ROOTS[star - 1]);
    SampleBuffer clip = MonoClip(1.6);
    // Five semitones are a ratio of 2^(5/12), about 1.335, so the E5 of the first star, about 659
    // Hz, gets a grace note near 494 Hz. It leads the root by 0.05 s.
    clip.AddSignal(Chime(root / std::pow(2.0, 5.0 / 12.0), 0.5), 0.0, 0.25);  // a quick grace note a fourth below
    clip.AddSignal(Chime(root, 1.2), 0.05, 0.8);
    clip.AddSignal(Chime(root * 2.0, 0.7), 0.09, 0.25);
    // The first argument grows with the star: 7, 9, then 11.
    clip.AddSignal(Sparkle(5 + 2 * star, 0.6, 1.0, random), 0.08, 0.22);
    ApplyReverb(clip, {0.45, 0.4, 0.22});
    clip.FadeOut(0.2);
    return clip;
}

SampleBuffer PathCompleted() {
    Engine::Random random(0xa3b9);
    static const char* const NOTES[] = {"C5", "E5", "G5", "C6"};
    SampleBuffer clip = MonoClip(1.7);
    for (int i = 0; i < 4; ++i) {
        const double hz = NoteHz(NOTES[i]);
        // The notes start at 0, 0.075, 0.15 and 0.225 s, and the last one is given a longer ring.
        const double at = 0.075 * i;
        const double ring = i == 3 ? 1.2 : 0.6;
        clip.AddSignal(Pluck(hz, ring), at, 0.45);
        clip.AddSignal(MusicBox(hz, ring + 0.2), at, 0.55);
    }
    // 0.3 s is where a fifth note would fall at the same spacing, so this chime carries the run on
    // upwards.
    clip.AddSignal(Chime(NoteHz("E6"), 0.9), 0.3, 0.18);
    clip.AddSignal(Sparkle(6, 0.5, 1.0, random), 0.3, 0.18);
    ApplyReverb(clip, {0.5, 0.4, 0.22});
    clip.FadeOut(0.25);
    return clip;
}

SampleBuffer Hint() {
    Engine::Random random(0x4171);
    static const char* const NOTES[] = {"A5", "C6", "D6", "E6", "G6", "A6", "C7"};
    SampleBuffer clip = MonoClip(2.2);
    for (int i = 0; i < 7; ++i) {
        std::vector<double> glow = Glass(NoteHz(NOTES[i]), 0.45);
        // A fast flutter of the level makes the glow shimmer rather than hum.
        const double flutterHz = 8.0 + i * 0.7;
        // The gain swings between 0.6 and 1.0 and starts at 1.0, so the flutter does not soften a
        // note's onset. Its rate climbs from 8 Hz on the first note to 12.2 Hz on the seventh,
        // which keeps overlapping notes from pulsing together.
        Shape(glow, [flutterHz](double t) { return 0.8 + 0.2 * std::cos(2.0 * std::numbers::pi * flutterHz * t); });
        clip.AddSignal(glow, 0.07 * i, 0.22);
    }
    clip.AddSignal(Sparkle(10, 0.9, 1.2, random), 0.05, 0.16);
    // The echo runs before the reverb so that its repeats are given the room sound too.
    ApplyEcho(clip, {0.16, 0.35, 0.3, 4000.0, false});
    ApplyReverb(clip, {0.7, 0.3, 0.3});
    clip.FadeIn(0.01);
    clip.FadeOut(0.35);
    return clip;
}

SampleBuffer StarCollected() {
    Engine::Random random(0x5c01);
    SampleBuffer clip = MonoClip(0.9);
    clip.AddSignal(Chime(NoteHz("E6"), 0.6), 0.0, 0.8);
    clip.AddSignal(Chime(NoteHz("B6"), 0.35), 0.0, 0.2);
    clip.AddSignal(Sparkle(3, 0.12, 0.4, random), 0.02, 0.15);
    ApplyReverb(clip, {0.3, 0.5, 0.15});
    clip.FadeOut(0.15);
    return clip;
}

SampleBuffer Goal() {
    Engine::Random random(0x90a1);
    static const char* const CHORD[] = {"C4", "E4", "G4", "C5", "E5"};
    SampleBuffer clip = MonoClip(2.8);
    for (int i = 0; i < 5; ++i) {
        const double hz = NoteHz(CHORD[i]);
        const double at = 0.03 * i;  // strummed, low to high
        clip.AddSignal(Pluck(hz, 2.0), at, 0.4);
        // The fifth argument is -5 and 5 by turns, so neighbouring notes of the chord get opposite
        // values.
        clip.AddSignal(Pad(hz, 0.08, 0.6, i % 2 == 0 ? -5.0 : 5.0, random), at, 0.12);
    }
    clip.AddSignal(Bass(NoteHz("C3"), 0.7), 0.0, 0.45);
    // The last strummed note starts at 0.12 s, so both chimes enter once the whole chord is
    // sounding.
    clip.AddSignal(Chime(NoteHz("G5"), 1.2), 0.15, 0.15);
    clip.AddSignal(Chime(NoteHz("C6"), 1.2), 0.2, 0.15);
    ApplyReverb(clip, {0.55, 0.45, 0.25});
    clip.FadeOut(0.45);
    return clip;
}

SampleBuffer InvalidAction() {
    SampleBuffer clip = MonoClip(0.4);
    // Two low knocks, the second lower and softer, with the brightness filtered away so they
    // land as a thud rather than a click.
    std::vector<double> first = WoodKnock(NoteHz("E3"), 0.12);
    // Each knock is filtered on its own before mixing, because the two use different cutoffs and
    // the reverb should receive the dulled sound.
    Filter(first, FilterMode::LowPass, 800.0);
    std::vector<double> second = WoodKnock(NoteHz("B2"), 0.15);
    Filter(second, FilterMode::LowPass, 600.0);
    clip.AddSignal(first, 0.0, 1.0);
    clip.AddSignal(second, 0.1, 0.8);
    ApplyReverb(clip, {0.12, 0.8, 0.06});
    clip.FadeOut(0.06);
    return clip;
}

// Both buttons share one recipe; the back button is a fifth lower and has less brightness.
SampleBuffer Button() { return TapClip(NoteHz("A5"), 0.8, 0xb077); }

SampleBuffer BackButton() { return TapClip(NoteHz("D5"), 0.3, 0xbac4); }

SampleBuffer Wheel() {
    Engine::Random random(0x3ee1);
    constexpr int TICKS = 10;
    // The true marks the buffer as looping, which must agree with the loops flag in the clip list,
    // as BuildClip asserts. There is no FadeOut at the end: it would leave a dip each time the
    // sound repeats.
    SampleBuffer clip(1, FramesIn(1.0), true);
    for (int i = 0; i < TICKS; ++i) {
        // Ticks are spaced by the buffer's own length, a tenth of it apart. The last starts at
        // nine tenths, so the gap to the first tick of the next round is the same as the others.
        const double at = clip.Seconds() * i / TICKS;
        const double hz = 1900.0 * random.Range(0.97f, 1.03f);
        const double level = random.Range(0.85f, 1.0f);
        clip.AddSignal(WoodKnock(hz, 0.05), at, 0.7 * level);
        clip.AddSignal(Click(4200.0, 0.004, random), at, 0.4 * level);
    }
    ApplyReverb(clip, {0.2, 0.6, 0.1});
    return clip;
}

SampleBuffer Money() {
    Engine::Random random(0x3013);
    static const double TIMES[] = {0.0, 0.06, 0.11, 0.19, 0.26, 0.37};
    SampleBuffer clip = MonoClip(1.4);
    for (int i = 0; i < 6; ++i) {
        // The added 0.01 offsets the largest negative jitter, so the first coin starts between 0
        // and 0.02 s and never before the clip. The smallest step in TIMES is 0.05 s, more than
        // the jitter can close, so the coins keep their order.
        const double at = TIMES[i] + random.Range(-0.01f, 0.01f) + 0.01;
        const double hz = random.Range(2300.0f, 3300.0f);
        clip.AddSignal(CoinClink(hz, random), at, random.Range(0.6f, 1.0f) * (1.0 - 0.08 * i));
    }
    // The last coin lands on the pile with a brighter double ring.
    clip.AddSignal(CoinClink(3800.0, random), 0.46, 0.9);
    clip.AddSignal(CoinClink(4050.0, random), 0.48, 0.5);
    ApplyReverb(clip, {0.35, 0.4, 0.18});
    clip.FadeOut(0.2);
    return clip;
}

SampleBuffer RankUp() {
    Engine::Random random(0x7a4c);
    SampleBuffer clip = MonoClip(2.8);
    static const char* const PICKUP[] = {"G4", "C5", "E5"};
    // The pickup notes start at 0, 0.11 and 0.22 s, so the chord at HOLD_AT arrives exactly one
    // step later. Change the spacing and HOLD_AT together.
    for (int i = 0; i < 3; ++i) clip.AddSignal(Brass(NoteHz(PICKUP[i]), 0.09), 0.11 * i, 0.5);
    constexpr double HOLD_AT = 0.33;
    // The top note is mixed louder than the two below it, so it stands out as the end of the
    // rising line.
    clip.AddSignal(Brass(NoteHz("G5"), 1.2), HOLD_AT, 0.55);
    clip.AddSignal(Brass(NoteHz("E5"), 1.2), HOLD_AT, 0.35);
    clip.AddSignal(Brass(NoteHz("C5"), 1.2), HOLD_AT, 0.35);
    clip.AddSignal(Bass(NoteHz("C3"), 1.2), HOLD_AT, 0.5);
    clip.AddSignal(Chime(NoteHz("C7"), 1.2), HOLD_AT + 0.02, 0.12);
    clip.AddSignal(Sparkle(12, 1.0, 1.4, random), HOLD_AT, 0.2);
    ApplyReverb(clip, {0.6, 0.4, 0.25});
    clip.FadeOut(0.4);
    return clip;
}

}  // namespace SoundGen
