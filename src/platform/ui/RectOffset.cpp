// Reading and writing layout padding in scene files and dumps.
#include "platform/ui/RectOffset.h"

#include <nlohmann/json.hpp>

namespace Engine {

// Each member is looked up by name, so their order in the scene file does not matter and an
// unknown one is an error.
bool FieldCodec<RectOffset>::Read(RectOffset& out, const Json& j, LoadContext& context, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object with left, right, top, bottom";
        return false;
    }
    // Resetting first drops any old padding: reading {"left": 4} over 1, 1, 1, 1 gives 4, 0, 0, 0.
    // A failure further down can leave some members already set.
    out = {};
    const std::pair<const char*, float*> members[] = {
        {"left", &out.left}, {"right", &out.right}, {"top", &out.top}, {"bottom", &out.bottom}};
    for (const auto& [key, value] : j.items()) {
        float* target = nullptr;
        for (const auto& [name, field] : members) {
            if (key == name) target = field;
        }
        if (!target) {
            error = "unknown member \"" + key + "\" (expected left, right, top, bottom)";
            return false;
        }
        // The float codec's message gets the member's name in front.
        if (!FieldCodec<float>::Read(*target, value, context, error)) {
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

void FieldCodec<RectOffset>::Write(const RectOffset& v, Json& out) {
    out = Json{{"left", v.left}, {"right", v.right}, {"top", v.top}, {"bottom", v.bottom}};
}

}  // namespace Engine
