// Partial recipes. Bells use the inharmonic ratios of struck bars and a slightly detuned twin of
// the fundamental for a slow shimmer; plucks and pads use harmonic series whose upper partials
// are weaker and die sooner, which is what makes them sound soft rather than buzzy.
#include "Instruments.h"

#include "Filter.h"
#include "Oscillator.h"
#include "Pitch.h"
#include "SampleBuffer.h"
#include "Tone.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace SoundGen {
namespace {

// Adds `source` into `target` from `offsetSeconds` on, scaled by `gain`; `target` keeps its length.
void AddInto(std::vector<double>& target, const std::vector<double>& source, double offsetSeconds, double gain) {
    // The offset must not be negative, since FramesIn returns an unsigned count. Whatever part of
    // the source reaches past the end of the target is dropped.
    const size_t offset = FramesIn(offsetSeconds);
    for (size_t i = 0; i < source.size() && offset + i < target.size(); ++i) target[offset + i] += source[i] * gain;
}

// The envelope of a struck or plucked sound: a quick attack, partial decays do the rest, and a
// short release at the very end guarantees the signal reaches silence.
ToneSpec Struck(double hz, double seconds, double attack) {
    ToneSpec spec;
    spec.frequency = hz;
    spec.seconds = seconds;
    // The release is 50 ms, or a fifth of the length for sounds under a quarter second, so the
    // held time stays positive. A 0.16 s tap holds for 0.128 s and releases for 0.032 s, which
    // ends the envelope exactly at the signal's length.
    spec.envelope = Adsr{attack, 0.0, 1.0, std::min(0.05, seconds * 0.2)};
    spec.heldSeconds = seconds - spec.envelope.release;
    return spec;
}

// A harmonic series up to `count` partials with level 1/n^`tilt`.
std::vector<Partial> Harmonics(int count, double tilt, double decaySeconds, double decayShrink) {
    std::vector<Partial> partials;
    for (int n = 1; n <= count; ++n) {
        // Higher partials get shorter decays. For a 1.4 s Pluck the first partial has 1.12 s and
        // the twelfth 1.12 / 5.95, about 0.19 s. A decaySeconds of zero skips the shrinking and
        // gives zero for all, as Pad and Brass request, leaving the fading to their envelopes.
        const double decay = decaySeconds > 0.0 ? decaySeconds / (1.0 + decayShrink * (n - 1)) : 0.0;
        partials.push_back({static_cast<double>(n), 1.0 / std::pow(n, tilt), decay, 0.0});
    }
    return partials;
}

}  // namespace

// The twin at 1.0016 times the fundamental beats slowly against it, about 1.6 times a second for a
// 1000 Hz chime, and starts a quarter cycle on. The higher a partial, the shorter its share of the
// ring, so the strike is bright and the tail nearly pure. The ring ends at 90% of the length,
// leaving little for the closing release to cut.
std::vector<double> Chime(double hz, double seconds) {
    ToneSpec spec = Struck(hz, seconds, 0.002);
    const double ring = seconds * 0.9;
    spec.partials = {
        {1.0, 1.0, ring, 0.0},        {1.0016, 0.45, ring, 0.25},  {2.0, 0.30, ring * 0.55, 0.0},
        {2.756, 0.22, ring * 0.35, 0.0}, {4.07, 0.10, ring * 0.22, 0.0}, {5.404, 0.07, ring * 0.15, 0.0},
    };
    return RenderTone(spec);
}

// Built like Chime but without the detuned twin, with weaker upper partials and an attack twice as
// long, so it sounds rounder and does not shimmer.
std::vector<double> MusicBox(double hz, double seconds) {
    ToneSpec spec = Struck(hz, seconds, 0.004);
    const double ring = seconds * 0.8;
    spec.partials = {
        {1.0, 1.0, ring, 0.0},
        {2.0, 0.22, ring * 0.5, 0.0},
        {3.0, 0.07, ring * 0.3, 0.0},
        {4.16, 0.04, ring * 0.18, 0.0},
    };
    return RenderTone(spec);
}

std::vector<double> Pluck(double hz, double seconds) {
    ToneSpec spec = Struck(hz, seconds, 0.003);
    spec.partials = Harmonics(12, 1.5, seconds * 0.8, 0.45);
    std::vector<double> signal = RenderTone(spec);
    // The cutoff follows the note at seven times its frequency, 3080 Hz for a 440 Hz string, and
    // stops at 6000 Hz from about 857 Hz upwards, so high notes do not turn harsh.
    Filter(signal, FilterMode::LowPass, std::min(6000.0, hz * 7.0));
    return signal;
}

std::vector<double> Pad(double hz, double attackSeconds, double heldSeconds, double detuneCents,
                        Engine::Random& random) {
    ToneSpec spec;
    spec.frequency = Detune(hz, detuneCents);
    spec.envelope = Adsr{attackSeconds, 0.0, 1.0, 1.6};
    spec.heldSeconds = heldSeconds;
    // The signal has to cover the release as well as the held time; a shorter one would end while
    // the note is still sounding.
    spec.seconds = heldSeconds + spec.envelope.release;
    // Partials reach to about 3 kHz: a 392 Hz note gets 7, while low notes stop at 14 and high
    // ones keep at least 3. The count uses the pitch before detuning, so two copies detuned apart
    // have the same partials.
    const int count = std::clamp(static_cast<int>(3000.0 / hz), 3, 14);
    spec.partials = Harmonics(count, 1.0, 0.0, 0.0);
    // One value is drawn per partial, so changing the partial count also shifts what the generator
    // gives to everything rendered after this pad.
    for (Partial& partial : spec.partials) partial.phase = random.Value();
    std::vector<double> signal = RenderTone(spec);
    Filter(signal, FilterMode::LowPass, 1200.0, 0.6);
    return signal;
}

std::vector<double> Glass(double hz, double heldSeconds) {
    ToneSpec spec;
    spec.frequency = hz;
    spec.envelope = Adsr{0.12, 0.5, 0.45, 0.6};
    spec.heldSeconds = heldSeconds;
    spec.seconds = heldSeconds + spec.envelope.release;
    // The fundamental has no decay of its own and follows the envelope alone, while the upper two
    // die within 0.8 and 0.4 s, so a long note thins out to a nearly pure tone.
    spec.partials = {{1.0, 1.0, 0.0, 0.0}, {2.0, 0.12, 0.8, 0.0}, {3.0, 0.04, 0.4, 0.0}};
    spec.vibratoHz = 6.5;
    spec.vibratoCents = 12.0;
    spec.vibratoDelay = 0.2;
    return RenderTone(spec);
}

std::vector<double> Bass(double hz, double heldSeconds) {
    ToneSpec spec;
    spec.frequency = hz;
    spec.envelope = Adsr{0.015, 0.9, 0.55, 0.25};
    spec.heldSeconds = heldSeconds;
    spec.seconds = heldSeconds + spec.envelope.release;
    spec.partials = {{1.0, 1.0, 0.0, 0.0}, {2.0, 0.3, 1.2, 0.0}, {3.0, 0.1, 0.6, 0.0}};
    std::vector<double> signal = RenderTone(spec);
    // The filter comes after the partials are summed and softens the upper ones of higher notes,
    // keeping the bass out of the way of the melody.
    Filter(signal, FilterMode::LowPass, 700.0);
    return signal;
}

std::vector<double> Brass(double hz, double heldSeconds) {
    ToneSpec spec;
    spec.frequency = hz;
    spec.envelope = Adsr{0.035, 0.25, 0.8, 0.3};
    spec.heldSeconds = heldSeconds;
    spec.seconds = heldSeconds + spec.envelope.release;
    spec.partials = Harmonics(16, 1.0, 0.0, 0.0);
    // The note starts 40 cents flat and slides up to pitch within 60 ms, like a player finding the
    // note.
    spec.glideCents = -40.0;
    spec.glideSeconds = 0.06;
    spec.vibratoHz = 5.5;
    spec.vibratoCents = 9.0;
    spec.vibratoDelay = 0.35;
    std::vector<double> signal = RenderTone(spec);
    // The brightness swells with the attack and settles: brass opens up as it is blown.
    SweepFilter(signal, FilterMode::LowPass, [hz](double t) {
        // Both branches give 1 at 0.05 s, so the cutoff does not jump. For a 440 Hz note it opens
        // from 660 Hz to 2860 Hz, then settles towards 1870 Hz.
        const double swell = t < 0.05 ? t / 0.05 : 0.55 + 0.45 * std::exp(-(t - 0.05) / 0.15);
        return hz * (1.5 + 5.0 * swell);
    });
    return signal;
}

std::vector<double> Tap(double hz, double brightness, Engine::Random& random) {
    constexpr double SECONDS = 0.16;
    ToneSpec spec = Struck(hz, SECONDS, 0.001);
    spec.partials = {
        {1.0, 1.0, 0.09, 0.0},
        {2.0, 0.25 * brightness, 0.04, 0.0},
        {3.0, 0.10 * brightness, 0.025, 0.0},
    };
    // The pitch starts three semitones high, about 595 Hz for a 500 Hz tap, and falls to the note
    // in 15 ms, which gives the pop.
    spec.glideCents = 300.0;
    spec.glideSeconds = 0.015;
    std::vector<double> signal = RenderTone(spec);
    AddInto(signal, Click(2000.0 + 3000.0 * brightness, 0.004, random), 0.0, 0.2 + 0.2 * brightness);
    // Filtering after the click is mixed in softens tone and transient together; the cutoff runs
    // from 1800 Hz at brightness 0 to 5800 Hz at 1.
    Filter(signal, FilterMode::LowPass, 1800.0 + 4000.0 * brightness);
    return signal;
}

// The stretched, non-harmonic ratios keep the knock from sounding like a pitched string, and the
// decays scale with the length, so a longer knock keeps its character.
std::vector<double> WoodKnock(double hz, double seconds) {
    ToneSpec spec = Struck(hz, seconds, 0.0008);
    spec.partials = {
        {1.0, 1.0, seconds * 0.8, 0.0},
        {2.57, 0.38, seconds * 0.45, 0.0},
        {4.1, 0.14, seconds * 0.25, 0.0},
    };
    return RenderTone(spec);
}

std::vector<double> Click(double centerHz, double seconds, Engine::Random& random) {
    std::vector<double> signal = WhiteNoise(seconds, random);
    Filter(signal, FilterMode::BandPass, centerHz, 1.2);
    const Adsr onset{0.0003, 0.0, 1.0, 0.0};  // a third of a millisecond: sharp, yet no step
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // Time stays below the held length, so the envelope's zero release is not reached. The
        // decay does the fading and leaves about a thousandth of the level at the end.
        signal[i] *= onset.Level(t, seconds) * Decay(t, seconds);
    }
    return signal;
}

std::vector<double> CoinClink(double hz, Engine::Random& random) {
    constexpr double SECONDS = 0.45;
    ToneSpec spec = Struck(hz, SECONDS, 0.0005);
    constexpr std::array<double, 6> RATIOS = {1.0, 1.47, 2.09, 2.56, 3.21, 4.05};
    spec.partials.clear();
    for (size_t i = 0; i < RATIOS.size(); ++i) {
        // Random levels make each coin differ, while the divisor, 1 for the first partial and 3
        // for the sixth, keeps the upper ones weaker on the whole. The draws run level, then
        // phase, for each partial and then the click's noise; reordering them changes the clip for
        // a given seed.
        const double level = random.Range(0.35f, 1.0f) / (1.0 + 0.4 * i);
        spec.partials.push_back({RATIOS[i], level, SECONDS * 0.8 / (1.0 + 0.5 * i), random.Value()});
    }
    std::vector<double> signal = RenderTone(spec);
    std::vector<double> transient = Click(6000.0, 0.006, random);
    AddInto(signal, transient, 0.0, 0.5);
    return signal;
}

std::vector<double> Sparkle(int count, double spreadSeconds, double seconds, Engine::Random& random) {
    static const char* const NOTES[] = {"C7", "D7", "E7", "G7", "A7", "C8"};
    std::vector<double> signal(FramesIn(seconds), 0.0);
    for (int i = 0; i < count; ++i) {
        const double at = random.Range(0.0f, static_cast<float>(spreadSeconds));
        // The integer range has to leave out its upper bound, as index 6 lies past the last note.
        const char* note = NOTES[random.Range(0, static_cast<int>(std::size(NOTES)))];
        ToneSpec spec = Struck(NoteHz(note), 0.25, 0.001);
        spec.partials = {{1.0, 1.0, 0.2, 0.0}, {2.0, 0.2, 0.08, 0.0}};
        // Each ping lasts 0.25 s and is cut where the signal ends, so the spread should stop at
        // least that long before the end to let the last one ring out.
        AddInto(signal, RenderTone(spec), at, random.Range(0.3f, 0.7f));
    }
    return signal;
}

}  // namespace SoundGen
