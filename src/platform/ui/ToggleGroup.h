// Keeps at most one of its toggles on: a toggle that turns on turns the others off. Without
// allowSwitchOff, one toggle always stays on (the first is turned on at start if none is).
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <vector>

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
    ENGINE_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;

    // Called by toggles as they become active / inactive.
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns every other toggle of the group off (their listeners hear of it when `notify`).
    void NotifyToggleOn(Toggle& on, bool notify);
    // True when a toggle of the group other than `except` is on.
    bool AnyOtherOn(const Toggle& except) const;

    void Start() override;

    static void Register(ComponentRegistry& registry);

private:
    std::vector<Toggle*> _toggles;
};

}  // namespace Engine
