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
// with the member's name, so a misspelt entry never passes unnoticed. Defined in TypedClip.cpp
// for SoundType and MusicType.
template <typename TypeEnum>
struct Engine::FieldCodec<UITemplate::TypedClip<TypeEnum>> {
    static bool Read(UITemplate::TypedClip<TypeEnum>& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const UITemplate::TypedClip<TypeEnum>& entry, Json& out);
};
