// The sounds clips are built from, each a mono signal for one note or hit: bells and chimes,
// plucked strings, a soft pad, a bass, a brass voice, wood and coin hits, clicks and sparkles.
// Arguments are frequencies in Hz and lengths in seconds; randomness comes from the caller's
// seeded generator, so every clip stays reproducible.
#pragma once

#include "platform/base/Random.h"

#include <vector>

namespace SoundGen {

// A bright glockenspiel-like chime ringing for about `seconds`.
std::vector<double> Chime(double hz, double seconds);

// A soft music-box bell for melodies: few partials, round tone, rings for about `seconds`.
std::vector<double> MusicBox(double hz, double seconds);

// A plucked string (harp or guitar-like) that dies away within `seconds`.
std::vector<double> Pluck(double hz, double seconds);

// A warm sustained pad (detuned, filtered sawtooth) swelling in over `attackSeconds`, held for
// `heldSeconds`, then a slow release; `detuneCents` shifts it so two copies beat gently.
// Start phases come from `random`.
std::vector<double> Pad(double hz, double attackSeconds, double heldSeconds, double detuneCents,
                        Engine::Random& random);

// A soft airy glass tone with a slow swell and a light vibrato, held for `heldSeconds`.
std::vector<double> Glass(double hz, double heldSeconds);

// A round bass note held for `heldSeconds` with a short release.
std::vector<double> Bass(double hz, double heldSeconds);

// A soft brass voice: its brightness swells on the attack, vibrato grows while it is held.
std::vector<double> Brass(double hz, double heldSeconds);

// A soft rounded tap for buttons: a short pop that drops onto `hz`; `brightness` 0..1 adds
// upper partials and a sharper transient.
std::vector<double> Tap(double hz, double brightness, Engine::Random& random);

// A hollow wooden knock (a tile or block being tapped), about `seconds` long.
std::vector<double> WoodKnock(double hz, double seconds);

// A short burst of band-passed noise around `centerHz`, decaying by 60 dB in `seconds`.
std::vector<double> Click(double centerHz, double seconds, Engine::Random& random);

// One coin hitting another: inharmonic metal partials and a tiny bright transient.
std::vector<double> CoinClink(double hz, Engine::Random& random);

// `count` tiny high pings from the C major pentatonic scale scattered over the first
// `spreadSeconds` of a signal `seconds` long: the glitter laid over stars and hints.
std::vector<double> Sparkle(int count, double spreadSeconds, double seconds, Engine::Random& random);

}  // namespace SoundGen
