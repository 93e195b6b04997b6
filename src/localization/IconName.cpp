// Reading and writing a rich text's icon entries in scene files and dumps.
#include "localization/IconName.h"

#include <nlohmann/json.hpp>

namespace Engine {

// Strict reading: the first unknown member or unreadable value fails the whole icon. By then `out`
// may already be partly filled, so callers should use it only when the result is true.
bool FieldCodec<MultiLanguage::IconName>::Read(MultiLanguage::IconName& out, const Json& j, LoadContext& context,
                                               std::string& error) {
    if (!j.is_object()) {
        error = "expected an object {\"name\", \"sprite\", \"offset\", \"scale\"}";
        return false;
    }
    // Clears whatever `out` held, so omitted members get defaults and not old values. {"name":
    // "[coin]"} gives scale (1, 1) and offset at its default.
    out = {};
    for (const auto& [key, value] : j.items()) {
        bool ok = false;
        if (key == "name") {
            ok = FieldCodec<std::string>::Read(out.name, value, context, error);
        } else if (key == "sprite") {
            ok = FieldCodec<SpriteRef>::Read(out.sprite, value, context, error);
        } else if (key == "offset") {
            ok = FieldCodec<Vec2>::Read(out.offset, value, context, error);
        } else if (key == "scale") {
            ok = FieldCodec<Vec2>::Read(out.scale, value, context, error);
        } else {
            error = "unknown member";
        }
        if (!ok) {
            // Puts the member in front of the reason, for example "size: unknown member".
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

// Writes all four members, defaults included, under the same keys that Read accepts.
void FieldCodec<MultiLanguage::IconName>::Write(const MultiLanguage::IconName& v, Json& out) {
    out = Json{{"name", v.name},
               {"sprite", WrittenValue(v.sprite)},
               {"offset", WrittenValue(v.offset)},
               {"scale", WrittenValue(v.scale)}};
}

}  // namespace Engine
