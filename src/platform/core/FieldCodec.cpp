/*
 * Turns JSON values into typed fields and back. The reads check the kind of a value before
 * converting it, because the library's get can throw on a mismatch while Read has to return false
 * with a message. Vectors and colour arrays share ReadFloats, sprites and audio clips share
 * ReadAssetPath, and references to assets and prefabs must also name something that exists. The
 * FieldJson functions at the end do the JSON work for the templates in the header.
 */
#include "platform/core/FieldCodec.h"

#include "platform/base/HexColor.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Engine {
namespace {

// The length must match exactly. A bad element stops the loop with the earlier ones already stored
// in `out`, so the callers pass a local buffer and copy it into the field only on success.
bool ReadFloats(const Json& j, float* out, size_t count, std::string& error) {
    if (!j.is_array() || j.size() != count) {
        error = "expected an array of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            error = "expected an array of " + std::to_string(count) + " numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadAssetPath(std::string& out, const Json& j, std::string& error) {
    if (!j.is_string()) {
        error = "expected an asset path";
        return false;
    }
    out = j.get<std::string>();
    // An empty path means no asset and passes without a lookup. When the lookup fails, `out`
    // already holds the missing path.
    if (!out.empty() && !LoadContext::AssetExists(out)) {
        error = "missing asset \"" + out + "\"";
        return false;
    }
    return true;
}

}  // namespace

bool FieldCodec<bool>::Read(bool& out, const Json& j, LoadContext&, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FieldCodec<int>::Read(int& out, const Json& j, LoadContext&, std::string& error) {
    // A number written as 2.0 is parsed as floating point and fails here, while 2 passes.
    if (!j.is_number_integer()) {
        error = "expected an integer";
        return false;
    }
    // The JSON value may be wider than int, so the range is checked before the field is touched.
    const std::optional<int> value = JsonInt(j);
    if (!value) {
        error = "integer " + j.dump() + " out of range";
        return false;
    }
    out = *value;
    return true;
}

bool FieldCodec<float>::Read(float& out, const Json& j, LoadContext&, std::string& error) {
    // Whole numbers are accepted too: 3 is read as 3.0f.
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    out = j.get<float>();
    return true;
}

bool FieldCodec<std::string>::Read(std::string& out, const Json& j, LoadContext&, std::string& error) {
    if (!j.is_string()) {
        error = "expected a string";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool FieldCodec<Vec2>::Read(Vec2& out, const Json& j, LoadContext&, std::string& error) {
    float v[2];
    if (!ReadFloats(j, v, 2, error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vec3>::Read(Vec3& out, const Json& j, LoadContext&, std::string& error) {
    float v[3];
    if (!ReadFloats(j, v, 3, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Color>::Read(Color& out, const Json& j, LoadContext&, std::string& error) {
    // A string is either a valid hex colour or an error; it never falls through to the array form,
    // which needs all four channels, alpha included.
    if (j.is_string()) {
        if (const std::optional<Color> color = ParseHexColor(j.get<std::string>())) {
            out = *color;
            return true;
        }
        error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    float v[4];
    if (!ReadFloats(j, v, 4, error)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// The dump holds text even when the scene file gave the colour as an array.
void FieldCodec<Color>::Write(Color v, Json& out) { out = HexColorText(v); }

bool FieldCodec<SpriteRef>::Read(SpriteRef& out, const Json& j, LoadContext&, std::string& error) {
    // Cleared first, so null gives an empty sprite and an old border does not survive a new value
    // that has none. A failed read therefore does not keep the previous sprite.
    out = SpriteRef{};
    if (j.is_null()) return true;
    if (j.is_object()) {
        if (!j.contains("path")) {
            error = "expected \"path\" in a sprite";
            return false;
        }
        if (!ReadAssetPath(out.path, j["path"], error)) return false;
        if (j.contains("border")) {
            float b[4];
            // The order is left, bottom, right, top: [4, 2, 6, 8] gives borderLeft 4, borderBottom
            // 2, borderRight 6 and borderTop 8.
            if (!ReadFloats(j["border"], b, 4, error)) return false;
            out.borderLeft = b[0];
            out.borderBottom = b[1];
            out.borderRight = b[2];
            out.borderTop = b[3];
        }
        return true;
    }
    return ReadAssetPath(out.path, j, error);
}

bool FieldCodec<PrefabRef>::Read(PrefabRef& out, const Json& j, LoadContext&, std::string& error) {
    // Null is the way to write no prefab. An empty string is looked up like any other name, unlike
    // an empty asset path.
    out = PrefabRef{};
    if (j.is_null()) return true;
    if (!j.is_string()) {
        error = "expected a prefab name";
        return false;
    }
    out.name = j.get<std::string>();
    if (!Resources::Exists(out.name)) {
        error = "missing prefab \"" + out.name + "\"";
        return false;
    }
    return true;
}

bool FieldCodec<AudioClipRef>::Read(AudioClipRef& out, const Json& j, LoadContext&, std::string& error) {
    out = AudioClipRef{};
    if (j.is_null()) return true;
    return ReadAssetPath(out.path, j, error);
}

void FieldCodec<bool>::Write(bool v, Json& out) { out = v; }
void FieldCodec<int>::Write(int v, Json& out) { out = v; }
void FieldCodec<float>::Write(float v, Json& out) { out = v; }
void FieldCodec<std::string>::Write(const std::string& v, Json& out) { out = v; }
void FieldCodec<Vec2>::Write(Vec2 v, Json& out) { out = Json::array({v.x, v.y}); }
void FieldCodec<Vec3>::Write(Vec3 v, Json& out) { out = Json::array({v.x, v.y, v.z}); }
// Only the path is written, without the border. An empty sprite becomes "", which Read accepts as
// no asset.
void FieldCodec<SpriteRef>::Write(const SpriteRef& v, Json& out) { out = v.path; }
void FieldCodec<PrefabRef>::Write(const PrefabRef& v, Json& out) { out = v.name; }
void FieldCodec<AudioClipRef>::Write(const AudioClipRef& v, Json& out) { out = v.path; }

namespace FieldJson {

bool IsNull(const Json& j) { return j.is_null(); }
bool IsArray(const Json& j) { return j.is_array(); }
size_t Size(const Json& j) { return j.size(); }
// Throws when the index is past the end; the vector and array codecs stay below Size.
const Json& At(const Json& j, size_t index) { return j.at(index); }

bool ReadString(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

void WriteNull(Json& out) { out = nullptr; }
void WriteInt(Json& out, int value) { out = value; }
void WriteString(Json& out, const std::string& value) { out = value; }

void WriteArray(Json& out, size_t size, const std::function<void(size_t, Json&)>& writeElement) {
    // Set to an array before the loop, so a size of 0 gives [] and not null.
    out = Json::array();
    // Each element starts as null and is filled before the next is added, because growing the
    // array can move the earlier elements and end the life of references to them.
    for (size_t i = 0; i < size; ++i) writeElement(i, out.emplace_back());
}

}  // namespace FieldJson
}  // namespace Engine
