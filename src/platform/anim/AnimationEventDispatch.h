// Delivers a clip event: the method it names is called on every component of the animated
// object that has one of that name, as registered with ComponentTypeBuilder::Method (the same
// methods scene listeners bind). An event's argument (a whole number, a decimal number or a
// text) goes to a method taking that kind; a whole number also fills a decimal parameter, and a
// method taking nothing also answers an event that carries an argument.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace Engine {

// Calls the event's method on every component of `object` that has it, in component order,
// stopping if a call destroys the object. Returns how many components answered.
int DispatchAnimationEvent(GameObject& object, const AnimationEvent& event);

// Dispatches `due` in order on the object of `player` (an animator or clip player), stopping
// once a method disables or destroys the player. `unanswered` hears of each event no component
// answered, with the player (still alive).
void DeliverAnimationEvents(Component& player, const std::vector<AnimationEvent>& due,
                            const std::function<void(Component& player, const AnimationEvent& event)>& unanswered);

}  // namespace Engine
