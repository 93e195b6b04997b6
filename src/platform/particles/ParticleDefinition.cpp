// Checking a definition once, where it enters the simulation: every fix is logged with the
// field's name and value so a bad emitter in the content can be found and corrected.
#include "platform/particles/ParticleDefinition.h"

#include "platform/base/Log.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

// The simulation reserves room for maxParticles up front, so this also bounds that allocation.
constexpr int MAX_PARTICLES_LIMIT = 100000;
constexpr int MAX_SHEET_TILES = 1024;  // per side; keeps tilesX * tilesY far from overflow

std::string ToText(int value) { return std::to_string(value); }

std::string ToText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Replaces `field` by `safe` when `invalid`, saying so in the log.
template <typename T>
void Fix(std::string_view context, std::string_view name, T& field, bool invalid, T safe) {
    if (!invalid) return;
    // Logged before the assignment, because the message quotes the bad value.
    Log::Write(std::string(context) + ": particle " + std::string(name) + " " + ToText(field) + " is invalid; using " +
               ToText(safe));
    field = safe;
}

bool IsFiniteNonNegative(float value) { return std::isfinite(value) && value >= 0.0f; }

void FixRange(std::string_view context, std::string_view name, FloatRange& range) {
    // The order matters: max falls back to the already repaired min, so a range of NaN and
    // infinity becomes 0 to 0, a constant.
    Fix(context, std::string(name) + ".min", range.min, !std::isfinite(range.min), 0.0f);
    Fix(context, std::string(name) + ".max", range.max, !std::isfinite(range.max), range.min);
}

}  // namespace

// Tests mostly read this object's own fields while repairs go to the copy, so the original stays
// untouched. Valid fields pass through silently.
ParticleDefinition ParticleDefinition::Sanitized(std::string_view context) const {
    const ParticleDefinition defaults;
    ParticleDefinition fixed = *this;
    Fix(context, "maxParticles", fixed.maxParticles, maxParticles < 0, 0);
    // At most one of the two maxParticles checks can fire: -5 becomes 0, 250000 becomes 100000.
    Fix(context, "maxParticles", fixed.maxParticles, maxParticles > MAX_PARTICLES_LIMIT, MAX_PARTICLES_LIMIT);
    // The emission cycle subtracts the duration from the step and takes a remainder by it, so
    // zero, negative, NaN and infinite lengths all go back to the default.
    Fix(context, "duration", fixed.duration, !(std::isfinite(duration) && duration > 0.0f), defaults.duration);
    Fix(context, "startDelay", fixed.startDelay, !IsFiniteNonNegative(startDelay), 0.0f);
    Fix(context, "rateOverTime", fixed.rateOverTime, !IsFiniteNonNegative(rateOverTime), 0.0f);
    // Negative values are kept: they make particles rise against gravity.
    Fix(context, "gravityModifier", fixed.gravityModifier, !std::isfinite(gravityModifier), 0.0f);
    FixRange(context, "startLifetime", fixed.startLifetime);
    FixRange(context, "startSpeed", fixed.startSpeed);
    FixRange(context, "startSize", fixed.startSize);
    FixRange(context, "startRotation", fixed.startRotation);
    // Bursts are repaired in place through the reference. A time at or past the duration is left
    // alone; such a burst simply never fires, since emission stops short of the cycle's end.
    for (Burst& burst : fixed.bursts) {
        Fix(context, "burst count", burst.count, burst.count < 0, 0);
        Fix(context, "burst time", burst.time, !IsFiniteNonNegative(burst.time), 0.0f);
    }
    Fix(context, "textureSheet.tilesX", fixed.textureSheet.tilesX,
        textureSheet.tilesX < 1 || textureSheet.tilesX > MAX_SHEET_TILES, 1);
    Fix(context, "textureSheet.tilesY", fixed.textureSheet.tilesY,
        textureSheet.tilesY < 1 || textureSheet.tilesY > MAX_SHEET_TILES, 1);
    Fix(context, "textureSheet.cycles", fixed.textureSheet.cycles, !std::isfinite(textureSheet.cycles), 1.0f);
    // Evaluation walks the keys assuming ascending times, so sorting has to happen before the
    // simulation uses them.
    fixed.colorOverLifetime.SortKeys();
    fixed.sizeOverLifetime.SortKeys();
    return fixed;
}

}  // namespace Engine
