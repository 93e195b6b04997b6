// How a particle emitter's definition is written in scene files: one JSON object whose members
// (all optional, unknown ones refused) are those of ParticleDefinition; see docs/animation.md.
// Values of the right type but out of range are fixed later by ParticleDefinition::Sanitized.
#pragma once

#include "platform/core/FieldCodec.h"
#include "platform/particles/ParticleDefinition.h"

namespace Engine {

template <>
struct EnumNames<SimulationSpace> {
    static const std::vector<std::pair<SimulationSpace, const char*>>& Get();
};
template <>
struct EnumNames<ScalingMode> {
    static const std::vector<std::pair<ScalingMode, const char*>>& Get();
};
template <>
struct EnumNames<ShapeType> {
    static const std::vector<std::pair<ShapeType, const char*>>& Get();
};
template <>
struct EnumNames<SheetAnimation> {
    static const std::vector<std::pair<SheetAnimation, const char*>>& Get();
};

template <>
struct FieldCodec<ParticleDefinition> {
    static bool Read(ParticleDefinition& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const ParticleDefinition& v, Json& out);
};

}  // namespace Engine
