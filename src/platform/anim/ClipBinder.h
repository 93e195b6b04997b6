// The clips one player has bound to its object, kept so a clip played again is not bound (and
// its bad curves not reported) again; a clip edited since it was bound is bound anew.
#pragma once

#include "platform/anim/BoundClip.h"

#include <map>
#include <memory>

namespace Engine {

class ClipBinder {
public:
    // `clip` bound to `root`; valid until the next call.
    const BoundClip& Get(const std::shared_ptr<const AnimationClip>& clip, GameObject& root);
    // Forgets every binding (the player's object changed).
    void Clear() { _bound.clear(); }

private:
    std::map<const AnimationClip*, BoundClip> _bound;
};

}  // namespace Engine
