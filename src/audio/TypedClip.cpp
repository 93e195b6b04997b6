#include "audio/TypedClip.h"

#include <nlohmann/json.hpp>

namespace Engine {

template <typename TypeEnum>
bool FieldCodec<UITemplate::TypedClip<TypeEnum>>::Read(UITemplate::TypedClip<TypeEnum>& out, const Json& j,
                                                       LoadContext& context, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object with \"type\" and \"clip\"";
        return false;
    }
    for (const auto& [key, value] : j.items()) {
        bool read = false;
        if (key == "type") {
            read = FieldCodec<TypeEnum>::Read(out.type, value, context, error);
        } else if (key == "clip") {
            read = FieldCodec<AudioClipRef>::Read(out.clip, value, context, error);
        } else {
            error = "unknown member";
        }
        if (!read) {
            error = "/" + key + ": " + error;
            return false;
        }
    }
    return true;
}

template <typename TypeEnum>
void FieldCodec<UITemplate::TypedClip<TypeEnum>>::Write(const UITemplate::TypedClip<TypeEnum>& entry, Json& out) {
    out = Json{{"type", WrittenValue(entry.type)}, {"clip", WrittenValue(entry.clip)}};
}

template struct FieldCodec<UITemplate::SoundClip>;
template struct FieldCodec<UITemplate::MusicClip>;

}  // namespace Engine
