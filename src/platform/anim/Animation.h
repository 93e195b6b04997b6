// The legacy clip player: named clips (from clip files, or built at run time and added with
// AddClip), a default clip it plays by itself when it becomes active (`playAutomatically`),
// Play by name, Stop, and a wrap mode that overrides the clips' own. Clips from files are
// copied for this player, so curves set on them at run time change only this object's motion.
#pragma once

#include "platform/anim/Animated.h"
#include "platform/anim/AnimationAssetRefs.h"
#include "platform/anim/AnimationUpdateMode.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/ComponentRegistry.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Animation : public Component, public Animated {
    ENGINE_COMPONENT(Animation)
public:
    AnimationClipRef clip;                // the default clip; named after its file ("GhostNull")
    std::vector<AnimationClipRef> clips;  // further clips, each named after its file
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // Default: each clip's own mode
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The default clip, or null. Shared: curves set on it show wherever it was added.
    const std::shared_ptr<AnimationClip>& Clip() const { return _defaultClip; }
    // Makes `defaultClip` the default clip and adds it under its name.
    void SetClip(std::shared_ptr<AnimationClip> defaultClip);
    // Adds `added` under `name`, replacing a clip of that name (a playing one stops).
    void AddClip(std::shared_ptr<AnimationClip> added, const std::string& name);
    // The clip added under `name`, or null.
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(_clips.size()); }

    // Plays the default clip from its start; false (logged) without one.
    bool Play();
    // Plays the clip named `name` from its start, stopping any other; false (logged) when none
    // has that name. It is sampled at time 0 at the next update and moves from the one after.
    bool Play(std::string_view name);
    // Stops playing; the object keeps the values last written.
    void Stop();
    bool IsPlaying() const { return !_playing.empty(); }
    bool IsPlaying(std::string_view name) const { return !_playing.empty() && _playing == name; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledSeconds, float unscaledSeconds) override;

    static void Register(ComponentRegistry& registry);

private:
    std::shared_ptr<AnimationClip> LoadCopy(const AnimationClipRef& ref) const;
    void ReportUnanswered(const AnimationEvent& event);
    std::string Describe() const;

    std::shared_ptr<AnimationClip> _defaultClip;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> _clips;
    std::string _playing;  // name of the clip playing; empty when stopped
    bool _justStarted = false;
    ClipPlayback _playback;
    ClipBinder _binder;
    std::set<std::string> _unanswered;
};

// The name a clip file gives its clip: the file name up to its first dot.
std::string ClipNameOfPath(std::string_view path);

}  // namespace Engine
