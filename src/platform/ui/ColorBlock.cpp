// Reading and writing a selectable's state colours in scene files and dumps.
#include "platform/ui/ColorBlock.h"

#include <nlohmann/json.hpp>

namespace Engine {

// Converts a ColorBlock to and from a JSON object, handing each member to the codec of its type.
// Read looks each key up in a table of pointers into the result, handles the two float members
// apart, and stops at the first unknown or unreadable one. A value that is not an object leaves
// the result untouched, while a later failure leaves it partly filled.
bool FieldCodec<ColorBlock>::Read(ColorBlock& out, const Json& j, LoadContext& context, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object of state colours";
        return false;
    }
    // Members absent from the object keep the defaults set here, not what the caller's block held
    // before.
    out = {};
    const std::pair<const char*, Color*> colours[] = {{"normalColor", &out.normalColor},
                                                       {"highlightedColor", &out.highlightedColor},
                                                       {"pressedColor", &out.pressedColor},
                                                       {"selectedColor", &out.selectedColor},
                                                       {"disabledColor", &out.disabledColor}};
    for (const auto& [key, value] : j.items()) {
        bool ok = false;
        bool known = false;
        for (const auto& [name, target] : colours) {
            if (key == name) {
                known = true;
                ok = FieldCodec<Color>::Read(*target, value, context, error);
            }
        }
        if (key == "colorMultiplier" || key == "fadeDuration") {
            known = true;
            ok = FieldCodec<float>::Read(key == "fadeDuration" ? out.fadeDuration : out.colorMultiplier, value, context, error);
        }
        // An unknown key leaves ok false, so it also takes the failure branch below, which puts
        // the key before the message.
        if (!known) error = "unknown member";
        if (!ok) {
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

// Keys must match those in Read, which rejects names it does not know.
void FieldCodec<ColorBlock>::Write(const ColorBlock& v, Json& out) {
    out = Json{{"normalColor", WrittenValue(v.normalColor)},
               {"highlightedColor", WrittenValue(v.highlightedColor)},
               {"pressedColor", WrittenValue(v.pressedColor)},
               {"selectedColor", WrittenValue(v.selectedColor)},
               {"disabledColor", WrittenValue(v.disabledColor)},
               {"colorMultiplier", v.colorMultiplier},
               {"fadeDuration", v.fadeDuration}};
}

}  // namespace Engine
