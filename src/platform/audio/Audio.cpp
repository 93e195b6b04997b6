#include "platform/audio/Audio.h"

#include "platform/base/ResetHooks.h"
#include "platform/core/Resources.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Loaded() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

}  // namespace

std::shared_ptr<AudioClip> Audio::Clip(const AudioClipRef& clip) {
    if (clip.Empty()) return nullptr;
    auto& loaded = Loaded();
    if (const auto it = loaded.find(clip.path); it != loaded.end()) return it->second;
    const auto file = Resources::FilePath(clip.path);
    std::shared_ptr<AudioClip> made = file ? AudioClip::Load(*file) : nullptr;
    loaded[clip.path] = made;  // a clip that failed stays null, so it is reported once
    return made;
}

void Audio::ClearClips() { Loaded().clear(); }

namespace {
const bool registered = ResetHooks::Add("audio clips", Audio::ClearClips);
}  // namespace

}  // namespace Engine
