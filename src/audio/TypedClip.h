// The entries of the players' clip lists: a clip tagged with the sound or music type it answers
// (SoundClip, MusicClip), written in scene files as {"type": "Wheel", "clip": "audio/wheel.wav"},
// and the lookup both players use: the first entry of the type, else the player's default.
#pragma once

#include "audio/SoundTypeNames.h"
#include "platform/core/Asset.h"
#include "platform/core/FieldCodec.h"

#include <string>
#include <vector>

namespace UITemplate {

template <typename TypeEnum>
struct TypedClip {
    TypeEnum type{};
    Engine::AudioClipRef clip;
};

using SoundClip = TypedClip<SoundType>;
using MusicClip = TypedClip<MusicType>;

// The clip of the first entry of `clips` whose type is `type`; `fallback` when none is.
template <typename TypeEnum>
const Engine::AudioClipRef& ClipForType(const std::vector<TypedClip<TypeEnum>>& clips, TypeEnum type,
                                        const Engine::AudioClipRef& fallback) {
    for (const TypedClip<TypeEnum>& entry : clips) {
        if (entry.type == type) return entry.clip;
    }
    return fallback;
}

}  // namespace UITemplate

// An entry is an object with exactly the members "type" and "clip"; anything else fails the load
// with the member's name, so a misspelt entry never passes unnoticed.
template <typename TypeEnum>
struct Engine::FieldCodec<UITemplate::TypedClip<TypeEnum>> {
    static bool Read(UITemplate::TypedClip<TypeEnum>& out, const Json& j, LoadContext& context, std::string& error) {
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
    static Json Write(const UITemplate::TypedClip<TypeEnum>& entry) {
        return Json{{"type", FieldCodec<TypeEnum>::Write(entry.type)}, {"clip", FieldCodec<AudioClipRef>::Write(entry.clip)}};
    }
};
