/*
 * Converts a ParticleDefinition to and from JSON. Reading is table driven: each member name maps
 * to a small reader function bound to the field it fills, and ReadMembers walks the JSON object
 * and calls the matching reader. Nested objects such as the shape or the colour gradient use the
 * same walk with their own tables. Errors gain a prefix at each level on the way out, so the final
 * text gives the path to the bad value. Writing builds the whole object in one expression, and its
 * member names must match the reading tables.
 */
#include "platform/effects/ParticleDefinitionCodec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace Engine {

// The list is a static local, built on the first call and kept until the program ends, so the
// returned reference stays valid. The same holds for the other name lists below.
const std::vector<std::pair<SimulationSpace, const char*>>& EnumNames<SimulationSpace>::Get() {
    static const std::vector<std::pair<SimulationSpace, const char*>> names = {{SimulationSpace::Local, "Local"},
                                                                               {SimulationSpace::World, "World"}};
    return names;
}

const std::vector<std::pair<ScalingMode, const char*>>& EnumNames<ScalingMode>::Get() {
    static const std::vector<std::pair<ScalingMode, const char*>> names = {{ScalingMode::Hierarchy, "Hierarchy"},
                                                                           {ScalingMode::Shape, "Shape"}};
    return names;
}

// A shape type added to the enum needs a pair here, or it has no name to be read or written by.
const std::vector<std::pair<ShapeType, const char*>>& EnumNames<ShapeType>::Get() {
    static const std::vector<std::pair<ShapeType, const char*>> names = {
        {ShapeType::Point, "Point"}, {ShapeType::Circle, "Circle"}, {ShapeType::Cone, "Cone"}, {ShapeType::Box, "Box"}};
    return names;
}

const std::vector<std::pair<SheetAnimation, const char*>>& EnumNames<SheetAnimation>::Get() {
    static const std::vector<std::pair<SheetAnimation, const char*>> names = {
        {SheetAnimation::WholeSheet, "WholeSheet"}, {SheetAnimation::SingleRow, "SingleRow"}};
    return names;
}

namespace {

// Reads one member; false with `error` (the member's name put in front) when it does not fit.
using MemberReader = std::function<bool(const Json&, LoadContext&, std::string&)>;

// The field's type picks the codec, so numbers, flags, vectors and enums all share this helper.
// The returned function keeps a reference to the caller's field, not a copy, so that field must
// outlive it.
template <typename T>
MemberReader Into(T& target) {
    return [&target](const Json& j, LoadContext& context, std::string& error) {
        return FieldCodec<T>::Read(target, j, context, error);
    };
}

// Reads the members of `j` that `readers` knows; any other member is an error.
bool ReadMembers(const Json& j, const std::map<std::string, MemberReader>& readers, LoadContext& context,
                 std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    // The walk follows the JSON, not the table, so a member that is left out is no error and its
    // field keeps the value it had. Reading stops at the first failure, and fields filled before
    // it stay changed; the top-level Read relies on a temporary to hide that.
    for (const auto& [key, value] : j.items()) {
        const auto reader = readers.find(key);
        if (reader == readers.end()) {
            error = key + ": unknown member";
            return false;
        }
        if (!reader->second(value, context, error)) {
            // Each level puts its own name in front: a failure in the radius of the shape comes
            // out as "shape: radius: " followed by the codec's message.
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

// A number, or [min, max] drawn for each particle.
MemberReader Range(FloatRange& target) {
    return [&target](const Json& j, LoadContext& context, std::string& error) {
        if (j.is_number()) {
            if (!FieldCodec<float>::Read(target.min, j, context, error)) return false;
            // A single number fills both ends: 2 becomes min 2 and max 2, while [1, 3] becomes min
            // 1 and max 3. The order of the two ends is not checked here, so [3, 1] is stored as
            // written.
            target.max = target.min;
            return true;
        }
        if (j.is_array() && j.size() == 2) {
            return FieldCodec<float>::Read(target.min, j[0], context, error) &&
                   FieldCodec<float>::Read(target.max, j[1], context, error);
        }
        error = "expected a number or [min, max]";
        return false;
    };
}

// The inverse of Range: a constant range goes out as one number and any other as a two-element
// array, both of which Range accepts.
Json WriteRange(const FloatRange& range) {
    return range.IsConstant() ? Json(range.min) : Json::array({range.min, range.max});
}

// A colour, or [colour, colour] mixed at random for each particle.
MemberReader ColourRange(ColorRange& target) {
    return [&target](const Json& j, LoadContext& context, std::string& error) {
        // Only an array of exactly two elements counts as a pair. Everything else, including
        // arrays of other lengths, goes to the colour codec as one colour, and that codec decides
        // whether it fits.
        const bool pair = j.is_array() && j.size() == 2;
        if (!pair) {
            if (!FieldCodec<Color>::Read(target.min, j, context, error)) return false;
            target.max = target.min;
            return true;
        }
        return FieldCodec<Color>::Read(target.min, j[0], context, error) &&
               FieldCodec<Color>::Read(target.max, j[1], context, error);
    };
}

Json WriteColourRange(const ColorRange& range) {
    if (range.IsConstant()) return WrittenValue(range.min);
    return Json::array({WrittenValue(range.min), WrittenValue(range.max)});
}

// An array of [time, value] pairs read by `readPair` into `keys`.
template <typename Key, typename ReadPair>
MemberReader Pairs(std::vector<Key>& keys, ReadPair readPair) {
    return [&keys, readPair](const Json& j, LoadContext& context, std::string& error) {
        if (!j.is_array()) {
            error = "expected an array of [time, value]";
            return false;
        }
        // The list in the file replaces the default keys instead of adding to them, so an empty
        // array leaves no keys at all. Keys are stored in file order; nothing here sorts them by
        // time.
        keys.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            Key key;
            // The size is tested before readPair runs, because the pair readers index elements 0
            // and 1 without checking.
            const bool ok = j[i].is_array() && j[i].size() == 2 && readPair(key, j[i], context, error);
            if (!ok) {
                // An error that is still empty means the element was not a two-element array;
                // otherwise the value's own message is kept. A bad second burst reads "bursts:
                // [1]: expected [time, value]", since the index counts from 0.
                error = "[" + std::to_string(i) + "]: " + (error.empty() ? "expected [time, value]" : error);
                return false;
            }
            keys.push_back(key);
        }
        return true;
    };
}

bool ReadColorKey(ColorKey& key, const Json& j, LoadContext& context, std::string& error) {
    return FieldCodec<float>::Read(key.time, j[0], context, error) &&
           FieldCodec<Color>::Read(key.color, j[1], context, error);
}

bool ReadAlphaKey(AlphaKey& key, const Json& j, LoadContext& context, std::string& error) {
    return FieldCodec<float>::Read(key.time, j[0], context, error) &&
           FieldCodec<float>::Read(key.alpha, j[1], context, error);
}

bool ReadCurveKey(CurveKey& key, const Json& j, LoadContext& context, std::string& error) {
    return FieldCodec<float>::Read(key.time, j[0], context, error) &&
           FieldCodec<float>::Read(key.value, j[1], context, error);
}

// Unlike the other pairs, the second value goes through the integer codec, as a burst holds a
// particle count.
bool ReadBurst(Burst& burst, const Json& j, LoadContext& context, std::string& error) {
    return FieldCodec<float>::Read(burst.time, j[0], context, error) &&
           FieldCodec<int>::Read(burst.count, j[1], context, error);
}

// The two key lists are independent: giving only colorKeys leaves the alpha keys at their
// defaults.
MemberReader Gradient(ColorGradient& target) {
    return [&target](const Json& j, LoadContext& context, std::string& error) {
        return ReadMembers(j,
                           {{"colorKeys", Pairs(target.colorKeys, ReadColorKey)},
                            {"alphaKeys", Pairs(target.alphaKeys, ReadAlphaKey)}},
                           context, error);
    };
}

MemberReader Shape(EmitterShape& target) {
    return [&target](const Json& j, LoadContext& context, std::string& error) {
        return ReadMembers(j,
                           {{"type", Into(target.type)},
                            {"radius", Into(target.radius)},
                            {"arc", Into(target.arc)},
                            {"angle", Into(target.angle)},
                            {"boxSize", Into(target.boxSize)}},
                           context, error);
    };
}

MemberReader Sheet(TextureSheetAnimation& target) {
    return [&target](const Json& j, LoadContext& context, std::string& error) {
        return ReadMembers(j,
                           {{"enabled", Into(target.enabled)},
                            {"tilesX", Into(target.tilesX)},
                            {"tilesY", Into(target.tilesY)},
                            {"animation", Into(target.animation)},
                            {"rowIndex", Into(target.rowIndex)},
                            {"cycles", Into(target.cycles)}},
                           context, error);
    };
}

MemberReader Seed(uint64_t& target) {
    return [&target](const Json& j, LoadContext&, std::string& error) {
        // The JSON parser stores whole numbers without a minus sign as unsigned, so 7 passes while
        // -1 and 7.0 are refused. Going through the unsigned type keeps all 64 bits, which a
        // floating-point value could not.
        if (!j.is_number_unsigned()) {
            error = "expected a whole number of 0 or more";
            return false;
        }
        target = j.get<uint64_t>();
        return true;
    };
}

template <typename Key, typename Pair>
Json WritePairs(const std::vector<Key>& keys, Pair pair) {
    // Starts as an explicit array because a default JSON value is null: an empty key list must be
    // written as [], which Pairs accepts, and null would be refused.
    Json array = Json::array();
    for (const Key& key : keys) array.push_back(pair(key));
    return array;
}

}  // namespace

bool FieldCodec<ParticleDefinition>::Read(ParticleDefinition& out, const Json& j, LoadContext& context,
                                          std::string& error) {
    // Everything is read into a fresh definition. A failure therefore leaves `out` untouched, and
    // on success members left out of the JSON get the defaults, not whatever `out` held before.
    ParticleDefinition read;
    // The readers refer to fields of `read`, so the table must not be used after `read` is moved
    // from or outlive this call.
    const std::map<std::string, MemberReader> readers = {
        {"maxParticles", Into(read.maxParticles)},
        {"duration", Into(read.duration)},
        {"looping", Into(read.looping)},
        {"startDelay", Into(read.startDelay)},
        {"startLifetime", Range(read.startLifetime)},
        {"startSpeed", Range(read.startSpeed)},
        {"startSize", Range(read.startSize)},
        {"startRotation", Range(read.startRotation)},
        {"startColor", ColourRange(read.startColor)},
        {"colorOverLifetime", Gradient(read.colorOverLifetime)},
        {"sizeOverLifetime", Pairs(read.sizeOverLifetime.keys, ReadCurveKey)},
        {"gravityModifier", Into(read.gravityModifier)},
        {"gravity", Into(read.gravity)},
        {"rateOverTime", Into(read.rateOverTime)},
        {"bursts", Pairs(read.bursts, ReadBurst)},
        {"shape", Shape(read.shape)},
        {"simulationSpace", Into(read.simulationSpace)},
        {"scalingMode", Into(read.scalingMode)},
        {"textureSheet", Sheet(read.textureSheet)},
        {"randomSeed", Seed(read.randomSeed)}};
    if (!ReadMembers(j, readers, context, error)) return false;
    out = std::move(read);
    return true;
}

// Writes every member, even those at their default value, so the result does not depend on what
// the defaults are when it is read back. A field added here also needs an entry in the reading
// table, or reading refuses the written object as having an unknown member.
void FieldCodec<ParticleDefinition>::Write(const ParticleDefinition& v, Json& out) {
    const auto colourKey = [](const ColorKey& k) { return Json::array({k.time, WrittenValue(k.color)}); };
    const auto alphaKey = [](const AlphaKey& k) { return Json::array({k.time, k.alpha}); };
    const auto curveKey = [](const CurveKey& k) { return Json::array({k.time, k.value}); };
    const auto burst = [](const Burst& b) { return Json::array({b.time, b.count}); };
    const TextureSheetAnimation& sheet = v.textureSheet;
    // A braced list whose elements are all pairs starting with a string becomes a JSON object,
    // which is how the nested shape, gradient and sheet blocks are formed.
    out = Json{{"maxParticles", v.maxParticles},
               {"duration", v.duration},
               {"looping", v.looping},
               {"startDelay", v.startDelay},
               {"startLifetime", WriteRange(v.startLifetime)},
               {"startSpeed", WriteRange(v.startSpeed)},
               {"startSize", WriteRange(v.startSize)},
               {"startRotation", WriteRange(v.startRotation)},
               {"startColor", WriteColourRange(v.startColor)},
               {"colorOverLifetime",
               {{"colorKeys", WritePairs(v.colorOverLifetime.colorKeys, colourKey)},
                {"alphaKeys", WritePairs(v.colorOverLifetime.alphaKeys, alphaKey)}}},
               {"sizeOverLifetime", WritePairs(v.sizeOverLifetime.keys, curveKey)},
               {"gravityModifier", v.gravityModifier},
               {"gravity", WrittenValue(v.gravity)},
               {"rateOverTime", v.rateOverTime},
               {"bursts", WritePairs(v.bursts, burst)},
               {"shape",
               {{"type", WrittenValue(v.shape.type)},
                {"radius", v.shape.radius},
                {"arc", v.shape.arc},
                {"angle", v.shape.angle},
                {"boxSize", WrittenValue(v.shape.boxSize)}}},
               {"simulationSpace", WrittenValue(v.simulationSpace)},
               {"scalingMode", WrittenValue(v.scalingMode)},
               {"textureSheet",
               {{"enabled", sheet.enabled},
                {"tilesX", sheet.tilesX},
                {"tilesY", sheet.tilesY},
                {"animation", WrittenValue(sheet.animation)},
                {"rowIndex", sheet.rowIndex},
                {"cycles", sheet.cycles}}},
               {"randomSeed", v.randomSeed}};
}

}  // namespace Engine
