// The emitter's clock and its particles. Each step first moves and ages the particles that
// were already alive, then emits what the cycle makes during the step; a new particle is
// aged by the part of the step after its birth, so a steady rate gives evenly spaced
// particles whatever the frame rate.
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {
namespace {

// A step longer than this many cycles skips the emission of the older cycles: a frame that
// long (a debugger pause) would otherwise spin through thousands of tiny cycles.
constexpr int MAX_CYCLES_PER_STEP = 64;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

ParticleSimulation::ParticleSimulation(const ParticleDefinition& definition, std::string_view context)
    : _definition(definition.Sanitized(context)), _random(_definition.randomSeed) {
    _particles.reserve(static_cast<size_t>(_definition.maxParticles));
    _acceleration = Acceleration();
}

void ParticleSimulation::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0.0f;
    _delayLeft = _definition.startDelay;
}

void ParticleSimulation::Stop() { _playing = false; }

void ParticleSimulation::Clear() { _particles.clear(); }

void ParticleSimulation::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0.0f);
}

void ParticleSimulation::Simulate(float seconds) {
    assert(seconds >= 0.0f && std::isfinite(seconds));
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    _acceleration = Acceleration();
    AdvanceParticles(seconds);
    if (_playing) AdvanceCycle(seconds);
}

void ParticleSimulation::AdvanceParticles(float seconds) {
    // Compacting in place keeps the birth order, so overlapping particles never swap places.
    size_t kept = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle& particle = _particles[i];
        particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0.0f) continue;
        Move(particle, seconds);
        UpdateLooks(particle);
        if (kept != i) _particles[kept] = particle;
        ++kept;
    }
    _particles.erase(_particles.begin() + static_cast<std::ptrdiff_t>(kept), _particles.end());
}

void ParticleSimulation::AdvanceCycle(float seconds) {
    float left = seconds;
    const float waited = std::min(left, _delayLeft);
    _delayLeft -= waited;
    left -= waited;
    for (int cycle = 0; left > 0.0f; ++cycle) {
        if (cycle == MAX_CYCLES_PER_STEP) {
            _time = std::fmod(left, _definition.duration);
            return;
        }
        const float toEnd = _definition.duration - _time;
        const bool reachesEnd = left >= toEnd;
        const float to = reachesEnd ? _definition.duration : _time + left;
        if (_emissionEnabled) EmitBetween(_time, to, left);
        _time = to;
        if (!reachesEnd) return;
        left -= toEnd;
        if (!_definition.looping) {
            _playing = false;
            return;
        }
        _time = 0.0f;
    }
}

void ParticleSimulation::EmitBetween(float from, float to, float timeLeftAtFrom) {
    const auto ageAt = [&](double birth) { return timeLeftAtFrom - static_cast<float>(birth - from); };
    for (const Burst& burst : _definition.bursts) {
        if (burst.time < from || burst.time >= to) continue;
        for (int i = 0; i < burst.count; ++i) Spawn(ageAt(burst.time));
    }
    // The k-th particle of a cycle is born at k / rate: k = 0 at the start, none at its end.
    const double rate = _definition.rateOverTime;
    const double end = std::ceil(rate * to);
    const auto room = [this] { return _particles.size() < static_cast<size_t>(_definition.maxParticles); };
    for (double k = std::ceil(rate * from); k < end && room(); k += 1.0) Spawn(ageAt(k / rate));
}

void ParticleSimulation::Spawn(float age) {
    if (_particles.size() >= static_cast<size_t>(_definition.maxParticles)) return;
    const float lifetime = _definition.startLifetime.Sample(_random);
    const EmitterShape::Start start = _definition.shape.Sample(_random);
    const float speed = _definition.startSpeed.Sample(_random);
    const float size = _definition.startSize.Sample(_random);
    const float rotation = _definition.startRotation.Sample(_random);
    const Color color = _definition.startColor.Sample(_random);
    if (!(lifetime > age)) return;  // already over by the end of this step, or no lifetime at all

    const float scale = _emitter.scale;
    const float effectScale = _definition.scalingMode == ScalingMode::Hierarchy ? scale : 1.0f;
    Particle particle;
    if (_definition.simulationSpace == SimulationSpace::World) {
        particle.position = _emitter.position + _emitter.Rotate(start.position * scale);
        particle.velocity = _emitter.Rotate(start.direction) * (speed * effectScale);
        particle.startSize = size * effectScale;
    } else {
        // In local space the hierarchy scale is applied when turning positions into world
        // ones, so only the shape scaling mode spreads the start position here.
        const bool scaleShapeHere = _definition.scalingMode == ScalingMode::Shape;
        particle.position = start.position * (scaleShapeHere ? scale : 1.0f);
        particle.velocity = start.direction * speed;
        particle.startSize = size;
    }
    particle.rotation = rotation;
    particle.startColor = color;
    particle.startLifetime = lifetime;
    particle.remainingLifetime = lifetime - age;
    particle.frame = -1;  // no frame yet: UpdateLooks sets the first one with its rectangle
    Move(particle, age);
    UpdateLooks(particle);
    _particles.push_back(particle);
}

void ParticleSimulation::Move(Particle& particle, float seconds) const {
    particle.velocity = particle.velocity + _acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

void ParticleSimulation::UpdateLooks(Particle& particle) const {
    const float progress = std::clamp(particle.Progress(), 0.0f, 1.0f);
    particle.color = Multiply(particle.startColor, _definition.colorOverLifetime.Evaluate(progress));
    particle.size = particle.startSize * _definition.sizeOverLifetime.Evaluate(progress);
    const int frame = _definition.textureSheet.FrameAt(progress);
    if (frame != particle.frame) {  // the rectangle costs integer divisions: only on a new frame
        particle.frame = frame;
        particle.uv = _definition.textureSheet.FrameRect(frame);
    }
}

Vec2 ParticleSimulation::Acceleration() const {
    const Vec2 gravity = _definition.gravity * _definition.gravityModifier;
    if (_definition.simulationSpace == SimulationSpace::Local) {
        // World gravity seen from the emitter's turned frame; a hierarchy scale then scales it
        // together with the positions.
        return _emitter.RotateBack(gravity);
    }
    return _definition.scalingMode == ScalingMode::Hierarchy ? gravity * _emitter.scale : gravity;
}

Vec2 ParticleSimulation::WorldPosition(const Particle& particle) const {
    if (_definition.simulationSpace == SimulationSpace::World) return particle.position;
    const float scale = _definition.scalingMode == ScalingMode::Hierarchy ? _emitter.scale : 1.0f;
    return _emitter.position + _emitter.Rotate(particle.position * scale);
}

float ParticleSimulation::WorldSize(const Particle& particle) const {
    const bool scaledByHierarchy = _definition.simulationSpace == SimulationSpace::Local &&
                                   _definition.scalingMode == ScalingMode::Hierarchy;
    return scaledByHierarchy ? particle.size * _emitter.scale : particle.size;
}

}  // namespace Engine
