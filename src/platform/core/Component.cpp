/*
 * Forwards a component's requests to its owner and its world. Activity combines the component's
 * own flags with the state of the whole parent chain, and starting a routine depends on it. A
 * component must first be attached through GameObject::AddComponent, which sets _owner.
 */
#include "platform/core/Component.h"

#include "platform/base/Log.h"
#include "platform/core/World.h"

#include <string>

namespace Engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

World& Component::GetWorld() const { return _owner->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return !_destroyed && _enabled && _owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Until _awoken is set, or while the object or a parent is inactive, only the flag changes and
    // the world is not told.
    if (!_awoken || !_owner->ActiveInHierarchy()) return;
    if (enabled) {
        GetWorld().EnableComponent(*this);
    } else {
        GetWorld().DisableComponent(*this);
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Write("Routine not started: " + std::string(TypeName()) + " on \"" + _owner->Name() + "\" is inactive");
        return 0;
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { GetWorld().Routines().Stop(id); }

void Component::StopAllCoroutines() { GetWorld().Routines().StopAllOf(*this); }

}  // namespace Engine
