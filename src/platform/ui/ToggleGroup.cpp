// Keeping at most one toggle of a group on.
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Add(Toggle& toggle) {
    // Adding the same toggle again changes nothing, so the list keeps one entry per toggle, in the
    // order they were added.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), &toggle), _toggles.end()); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    const std::vector<Toggle*> toggles = _toggles;  // listeners may change the group
    for (Toggle* toggle : toggles) {
        if (toggle == &on || !toggle->IsOn()) continue;
        if (notify) {
            // Can pass the toggle's own last-one-on check because `on` already reports itself as
            // on when it calls here.
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle& except) const {
    return std::any_of(_toggles.begin(), _toggles.end(), [&](const Toggle* t) { return t != &except && t->IsOn(); });
}

void ToggleGroup::Start() {
    if (allowSwitchOff || _toggles.empty()) return;
    // The front entry is the toggle that was added earliest among those still registered. SetIsOn
    // is the notifying setter, so its listeners hear of this change.
    if (std::none_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); })) _toggles.front()->SetIsOn(true);
}

void ToggleGroup::Register(ComponentRegistry& registry) {
    registry.Register<ToggleGroup>([](auto& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); });
}

}  // namespace Engine
