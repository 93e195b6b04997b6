#include "platform/audio/Audio.h"

#include "platform/base/ResetHooks.h"
#include "platform/core/Resources.h"

#include <map>

namespace Engine {
namespace {

using ClipMap = std::map<std::string, std::shared_ptr<AudioClip>>;

ClipMap& Loaded() {
    static ClipMap clips;
    return clips;
}

ClipMap& Streamed() {
    static ClipMap clips;
    return clips;
}

// The clip `clip` names in `known`, made by `make` from its file on first use.
std::shared_ptr<AudioClip> Find(ClipMap& known, const AudioClipRef& clip,
                                std::shared_ptr<AudioClip> (*make)(const std::filesystem::path&)) {
    if (clip.Empty()) return nullptr;
    if (const auto it = known.find(clip.path); it != known.end()) return it->second;
    const auto file = Resources::FilePath(clip.path);
    std::shared_ptr<AudioClip> made = file ? make(*file) : nullptr;
    known[clip.path] = made;  // a clip that failed stays null, so it is reported once
    return made;
}

}  // namespace

std::shared_ptr<AudioClip> Audio::Clip(const AudioClipRef& clip) { return Find(Loaded(), clip, AudioClip::Load); }

std::shared_ptr<AudioClip> Audio::StreamedClip(const AudioClipRef& clip) {
    return Find(Streamed(), clip, AudioClip::OpenStream);
}

void Audio::ClearClips() {
    Loaded().clear();
    Streamed().clear();
}

namespace {
const bool registered = ResetHooks::Add("audio clips", Audio::ClearClips);
}  // namespace

}  // namespace Engine
