// One of a kind for the whole process: the first object of a kind to wake (a controller, a sound
// player) is kept across scene loads, and a later copy brought in by another scene destroys its
// own object before it does anything else.
#pragma once

#include "platform/core/Component.h"

#include <concepts>

namespace Engine {

// Marks `candidate`'s object to survive scene loads, or, when `anotherIsKept`, destroys that
// object at the end of the frame. True when it is kept.
bool KeepUnlessAnotherIsKept(Component& candidate, bool anotherIsKept);

// True when `candidate` is to live on: it becomes `kept` (its object survives scene loads) unless
// another one is kept already. False for a later copy, whose object is destroyed at the end of
// the frame. `kept` is the caller's class-wide slot for its kind; the caller clears it when the
// kept one is destroyed.
template <std::derived_from<Component> Kind>
bool KeepFirstAcrossScenes(Kind& candidate, Kind*& kept) {
    if (!KeepUnlessAnotherIsKept(candidate, kept != nullptr && kept != &candidate)) return false;
    kept = &candidate;
    return true;
}

}  // namespace Engine
