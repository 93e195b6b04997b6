/*
 * Keeps two lists of unowned pointers to animated items and advances them around the tweens, one
 * Step per frame. Of hooks a new system into the world's frame and notes it in the static
 * _current, which Find matches against the world asked for. While a step runs, Remove only nulls
 * the item's slot, and Compact drops the nulls once the outermost step is over. An item must be
 * removed before it dies, or the next step calls through a dangling pointer.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <algorithm>
#include <memory>

namespace Engine {

AnimationSystem::~AnimationSystem() {
    // A newer system may have become current since, and that one must stay reachable through Find.
    if (_current == this) _current = nullptr;
}

AnimationSystem& AnimationSystem::Of(World& world) {
    if (AnimationSystem* existing = Find(world)) return *existing;
    // The world's system list owns the system: it ends when the world does, after the world has
    // destroyed its objects (whose components remove themselves first).
    std::shared_ptr<AnimationSystem> system(new AnimationSystem(world));
    world.AddSystem(FramePhase::Animation, [system] { system->Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    _current = system.get();
    return *system;
}

AnimationSystem* AnimationSystem::Find(World& world) {
    return _current && _current->_world == &world ? _current : nullptr;
}

std::vector<Animated*>& AnimationSystem::ListOf(AnimationStage stage) {
    return stage == AnimationStage::Clips ? _clips : _particles;
}

void AnimationSystem::Add(Animated& item, AnimationStage stage) {
    std::vector<Animated*>& list = ListOf(stage);
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

void AnimationSystem::Remove(Animated& item) {
    for (std::vector<Animated*>* list : {&_clips, &_particles}) {
        const auto it = std::find(list->begin(), list->end(), &item);
        if (it == list->end()) continue;
        *it = nullptr;
        _removed = true;
    }
    // During a step the slots must keep their places: erasing one would shift the next item under
    // RunStage's index and skip it for this frame.
    if (_stepping == 0) Compact();
}

void AnimationSystem::Step(float scaledSeconds, float unscaledSeconds) {
    // A count rather than a flag, so a Step run from inside another leaves the compacting to the
    // outer one.
    ++_stepping;
    RunStage(_clips, scaledSeconds, unscaledSeconds);
    _tweens.Advance(scaledSeconds, unscaledSeconds);
    RunStage(_particles, scaledSeconds, unscaledSeconds);
    --_stepping;
    if (_stepping == 0) Compact();
}

void AnimationSystem::RunStage(std::vector<Animated*>& items, float scaledSeconds, float unscaledSeconds) {
    // By index: items added meanwhile wait for the next frame, removed ones are null.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animated* item = items[i]) item->AdvanceAnimation(scaledSeconds, unscaledSeconds);
    }
}

void AnimationSystem::Compact() {
    if (!_removed) return;
    for (std::vector<Animated*>* list : {&_clips, &_particles}) {
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    }
    _removed = false;
}

}  // namespace Engine
