/*
 * Caches bindings by clip address, which stays unique because each BoundClip keeps its clip alive;
 * an outdated binding is replaced in place.
 */
#include "platform/anim/ClipBinder.h"

namespace Engine {

const BoundClip& ClipBinder::Get(const std::shared_ptr<const AnimationClip>& clip, GameObject& root) {
    auto it = _bound.find(clip.get());
    if (it == _bound.end()) return _bound.emplace(clip.get(), BoundClip(clip, root)).first->second;
    if (!it->second.IsCurrent()) it->second = BoundClip(clip, root);
    return it->second;
}

}  // namespace Engine
