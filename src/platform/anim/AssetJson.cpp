/*
 * Checks JSON values one at a time and returns them as plain C++ values, throwing at the first
 * that does not fit. Callers pass the path of the value being read, and helpers that go down to a
 * member append its key, so an error points at the exact spot. The optional readers fall back just
 * when the member is absent; a present member of the wrong kind, null included, still throws.
 */
#include "platform/anim/AssetJson.h"

#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine::AssetJson {

void CheckObject(const Json& value, const std::string& path, std::initializer_list<const char*> allowed) {
    if (!value.is_object()) throw AssetJsonError{path, "expected an object"};
    for (const auto& [key, member] : value.items()) {
        bool known = false;
        for (const char* name : allowed) known = known || key == name;
        // The error names the stray member itself: "clp" inside "/states/1" is reported at
        // "/states/1/clp".
        if (!known) throw AssetJsonError{path + "/" + key, "unknown member"};
    }
}

void CheckFormat(const Json& document) {
    const Json& format = Member(document, "format", "");
    // A format that is no int gives an empty optional, which equals no number, so it fails here
    // too.
    if (JsonInt(format) != FORMAT_VERSION) {
        throw AssetJsonError{"/format", "expected format " + std::to_string(FORMAT_VERSION)};
    }
}

const Json& Member(const Json& object, const char* key, const std::string& path) {
    // Must come before the lookup: indexing a const JSON object with an absent key is undefined.
    // The returned reference lives as long as the object.
    if (!object.contains(key)) throw AssetJsonError{path, std::string("missing \"") + key + "\""};
    return object[key];
}

float Number(const Json& value, const std::string& path) {
    if (!value.is_number()) throw AssetJsonError{path, "expected a number"};
    const float number = value.get<float>();
    // Checked after narrowing: 1e39 is finite as a double but too large for a float.
    if (!std::isfinite(number)) throw AssetJsonError{path, "expected a finite number"};
    return number;
}

bool Boolean(const Json& value, const std::string& path) {
    if (!value.is_boolean()) throw AssetJsonError{path, "expected true or false"};
    return value.get<bool>();
}

std::string String(const Json& value, const std::string& path) {
    if (!value.is_string()) throw AssetJsonError{path, "expected a string"};
    return value.get<std::string>();
}

std::string OptionalString(const Json& object, const char* key, const std::string& path, const std::string& fallback) {
    return object.contains(key) ? String(object[key], path + "/" + key) : fallback;
}

float OptionalNumber(const Json& object, const char* key, const std::string& path, float fallback) {
    return object.contains(key) ? Number(object[key], path + "/" + key) : fallback;
}

}  // namespace Engine::AssetJson
