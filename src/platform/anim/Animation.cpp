/*
 * Plays one named clip at a time on the owning object. Awake loads this player's own copies of the
 * listed clips and the default one into a list of names and clips, and OnEnable joins the world's
 * animation system, which then drives AdvanceAnimation. Play only records the name and primes the
 * playback; curves are sampled and due events gathered in the next advance. The name of the
 * playing clip doubles as the running flag, so Stop just clears it.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/AnimationAssets.h"
#include "platform/anim/AnimationEventDispatch.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ObjectPath.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Engine {

// "animations/GhostNull.clip.json" gives "GhostNull": the text through the last slash goes, then
// the text from the first dot. Without a dot the whole file name stays.
std::string ClipNameOfPath(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(file.substr(0, file.find('.')));
}

void Animation::Register(ComponentRegistry& registry) {
    registry.Register<Animation>([](auto& t) {
        t.Field("clip", &Animation::clip)
            .Field("clips", &Animation::clips)
            .Field("playAutomatically", &Animation::playAutomatically)
            .Field("wrapMode", &Animation::wrapMode)
            .Field("updateMode", &Animation::updateMode);
    });
}

std::string Animation::Describe() const { return "Animation on " + ObjectPath(Owner()); }

std::shared_ptr<AnimationClip> Animation::LoadCopy(const AnimationClipRef& ref) const {
    const std::shared_ptr<const AnimationClip> asset = AnimationAssets::LoadClip(ref.path, Describe());
    return asset ? std::make_shared<AnimationClip>(*asset) : nullptr;
}

void Animation::Awake() {
    for (const AnimationClipRef& ref : clips) {
        if (std::shared_ptr<AnimationClip> loaded = LoadCopy(ref)) AddClip(std::move(loaded), ClipNameOfPath(ref.path));
    }
    // A default already given through SetClip wins over this field. When the same file is also in
    // the list, AddClip replaces that entry, so the default and the named clip are one object.
    if (!clip.Empty() && !_defaultClip) {
        if (std::shared_ptr<AnimationClip> loaded = LoadCopy(clip)) {
            _defaultClip = loaded;
            AddClip(std::move(loaded), ClipNameOfPath(clip.path));
        }
    }
}

void Animation::OnEnable() {
    AnimationSystem::Of(GetWorld()).Add(*this, AnimationStage::Clips);
    if (playAutomatically && _defaultClip) Play();
}

void Animation::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Find(GetWorld())) system->Remove(*this);
    Stop();
}

void Animation::SetClip(std::shared_ptr<AnimationClip> defaultClip) {
    _defaultClip = std::move(defaultClip);
    if (_defaultClip) AddClip(_defaultClip, _defaultClip->name);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
    if (!added) return;
    const auto it = std::find_if(_clips.begin(), _clips.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == _clips.end()) {
        _clips.emplace_back(name, std::move(added));
        return;
    }
    // The playback was started with the old clip, so it stops before the entry changes, even when
    // the same clip is added again.
    if (_playing == name) Stop();
    it->second = std::move(added);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const auto it = std::find_if(_clips.begin(), _clips.end(), [&](const auto& entry) { return entry.first == name; });
    return it == _clips.end() ? nullptr : it->second.get();
}

bool Animation::Play() {
    if (!_defaultClip) {
        Log::Write(Describe() + " has no default clip to play");
        return false;
    }
    // Matched by pointer, because the default may be listed under a name other than its own: clips
    // from files are listed by short name but carry their path as name.
    const auto it =
        std::find_if(_clips.begin(), _clips.end(), [&](const auto& entry) { return entry.second == _defaultClip; });
    return Play(it != _clips.end() ? it->first : _defaultClip->name);
}

bool Animation::Play(std::string_view name) {
    const auto it = std::find_if(_clips.begin(), _clips.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == _clips.end()) {
        Log::Write(Describe() + ": no clip \"" + std::string(name) + "\"");
        return false;
    }
    _playing = it->first;
    _playback.Start(it->second, wrapMode != WrapMode::Default ? wrapMode : it->second->wrapMode);
    _justStarted = true;
    return true;
}

void Animation::Stop() {
    _playing.clear();
    _justStarted = false;
}

void Animation::AdvanceAnimation(float scaledSeconds, float unscaledSeconds) {
    if (!IsPlaying()) return;
    const double seconds = _justStarted ? 0.0 : FrameSeconds(updateMode, scaledSeconds, unscaledSeconds);
    _justStarted = false;
    std::vector<AnimationEvent> due;
    const bool ended = _playback.Advance(seconds, Owner(), _binder, due);
    // Stopping comes before delivery, so a clip started by an event method is not cut off here.
    if (ended && _playback.Mode() == WrapMode::Once) Stop();
    DeliverAnimationEvents(*this, due, [](Component& live, const AnimationEvent& event) {
        static_cast<Animation&>(live).ReportUnanswered(event);
    });
}

void Animation::ReportUnanswered(const AnimationEvent& event) {
    // insert gives false for a name already seen, so a missing method is logged once per
    // component, whichever clip asks for it.
    if (!_unanswered.insert(event.functionName).second) return;
    Log::Write(Describe() + " clip \"" + _playing + "\": no component of " + ObjectPath(Owner()) + " has a method \"" +
               event.functionName + "\"");
}

}  // namespace Engine
