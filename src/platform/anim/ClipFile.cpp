/*
 * Builds an AnimationClip from a parsed JSON value. Read checks the top level and lets ReadList
 * hand each curve and event, with its JSON path, to ReadCurve or ReadEvent, which add to the clip
 * under construction. A value that does not fit throws AssetJsonError from wherever it is found,
 * and the half-built clip is released, so a caller gets a whole clip or none.
 */
#include "platform/anim/ClipFile.h"

#include "platform/anim/AssetJson.h"
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

namespace Engine::ClipFile {
namespace {

using namespace AssetJson;

// [time, value], [time, value, inTangent, outTangent] or the same as named members.
Keyframe ReadKey(const Json& key, const std::string& path) {
    if (key.is_array()) {
        // Three entries are refused because tangents come as a pair; with two, the frame keeps
        // Keyframe's default tangents.
        if (key.size() != 2 && key.size() != 4)
            throw AssetJsonError{path, "expected [time, value] or [time, value, in, out]"};
        Keyframe frame{Number(key[0], path + "/0"), Number(key[1], path + "/1")};
        if (key.size() == 4) {
            frame.inTangent = Number(key[2], path + "/2");
            frame.outTangent = Number(key[3], path + "/3");
        }
        return frame;
    }
    // In the named form each tangent may be left out by itself and then counts as 0.
    CheckObject(key, path, {"time", "value", "inTangent", "outTangent"});
    return {Number(Member(key, "time", path), path + "/time"), Number(Member(key, "value", path), path + "/value"),
            OptionalNumber(key, "inTangent", path, 0.0f), OptionalNumber(key, "outTangent", path, 0.0f)};
}

AnimationCurve ReadKeys(const Json& keys, const std::string& path) {
    // An empty array is an error here, so a curve read from a file has at least one key to
    // evaluate.
    if (!keys.is_array() || keys.empty()) throw AssetJsonError{path, "expected an array of at least one key"};
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys.size(); ++i) frames.push_back(ReadKey(keys[i], path + "/" + std::to_string(i)));
    return AnimationCurve(std::move(frames));
}

// "property" names one property or, as an array, several that share the keys.
std::vector<std::string> ReadProperties(const Json& property, const std::string& path) {
    if (property.is_string()) return {property.get<std::string>()};
    if (!property.is_array() || property.empty())
        throw AssetJsonError{path, "expected a property name or an array of them"};
    std::vector<std::string> names;
    for (size_t i = 0; i < property.size(); ++i) names.push_back(String(property[i], path + "/" + std::to_string(i)));
    return names;
}

void ReadCurve(AnimationClip& clip, const Json& curve, const std::string& path) {
    CheckObject(curve, path, {"path", "type", "property", "keys"});
    const std::string objectPath = OptionalString(curve, "path", path, "");
    const std::string type = String(Member(curve, "type", path), path + "/type");
    const AnimationCurve keys = ReadKeys(Member(curve, "keys", path), path + "/keys");
    // Each named property gets its own curve with a copy of the keys: ["x", "y"] makes two
    // SetCurve calls that differ only in the property.
    for (const std::string& property : ReadProperties(Member(curve, "property", path), path + "/property")) {
        clip.SetCurve(objectPath, type, property, keys);
    }
}

EventArgument ReadArgument(const Json& argument, const std::string& path) {
    // Integers are tested first because is_number also accepts them, and the kind kept here
    // decides which methods the event can call: 3 stays a whole number, 3.0 becomes a decimal one.
    if (argument.is_number_integer()) {
        if (const std::optional<int> whole = JsonInt(argument)) return *whole;
        // An integer too large for int, such as 3000000000, is refused rather than turned into a
        // rounded float.
        throw AssetJsonError{path, "integer " + argument.dump() + " out of range"};
    }
    if (argument.is_number()) return Number(argument, path);
    if (argument.is_string()) return argument.get<std::string>();
    throw AssetJsonError{path, "expected a number or a string"};
}

void ReadEvent(AnimationClip& clip, const Json& event, const std::string& path) {
    CheckObject(event, path, {"time", "function", "argument"});
    AnimationEvent read;
    read.time = Number(Member(event, "time", path), path + "/time");
    // Zero is allowed, so an event may sit at the very start of the clip.
    if (read.time < 0.0f) throw AssetJsonError{path + "/time", "expected a time of 0 or more"};
    read.functionName = String(Member(event, "function", path), path + "/function");
    if (read.functionName.empty()) throw AssetJsonError{path + "/function", "expected a method name"};
    // Without the member the argument keeps the default of AnimationEvent.
    if (event.contains("argument")) read.argument = ReadArgument(event["argument"], path + "/argument");
    clip.AddEvent(std::move(read));
}

// The name must match an entry of the enum's name table exactly, case included.
WrapMode ReadWrapMode(const Json& value, const std::string& path) {
    const std::string name = String(value, path);
    for (const auto& [mode, modeName] : EnumNames<WrapMode>::Get()) {
        if (name == modeName) return mode;
    }
    throw AssetJsonError{path, "unknown wrap mode \"" + name + "\""};
}

template <typename ReadOne>
void ReadList(const Json& object, const char* key, const std::string& path, ReadOne readOne) {
    // An absent list counts as an empty one, but a present member that is not an array, null
    // included, is an error.
    if (!object.contains(key)) return;
    const Json& list = object[key];
    const std::string listPath = path + "/" + key;
    if (!list.is_array()) throw AssetJsonError{listPath, "expected an array"};
    // The element's index goes into its path, so a problem in the third curve is reported below
    // "/curves/2" when the clip is the whole document.
    for (size_t i = 0; i < list.size(); ++i) readOne(list[i], listPath + "/" + std::to_string(i));
}

}  // namespace

std::shared_ptr<AnimationClip> Read(const Json& clip, const std::string& path, const std::string& name) {
    // The "format" member is let through but its value is not looked at here; CheckFormat is the
    // helper that compares it.
    CheckObject(clip, path, {"format", "length", "wrapMode", "curves", "events"});
    auto result = std::make_shared<AnimationClip>(name);
    if (clip.contains("wrapMode")) result->wrapMode = ReadWrapMode(clip["wrapMode"], path + "/wrapMode");
    ReadList(clip, "curves", path, [&](const Json& curve, const std::string& at) { ReadCurve(*result, curve, at); });
    ReadList(clip, "events", path, [&](const Json& event, const std::string& at) { ReadEvent(*result, event, at); });
    // Without this member SetLength is not called and the clip keeps the length it has by itself.
    // A length of 0 is accepted.
    if (clip.contains("length")) {
        const float length = Number(clip["length"], path + "/length");
        if (length < 0.0f) throw AssetJsonError{path + "/length", "expected a length of 0 or more"};
        result->SetLength(length);
    }
    return result;
}

}  // namespace Engine::ClipFile
