/*
 * Adds both animation players, Animator and Animation, to the component registry passed in.
 */
#include "platform/anim/AnimationComponents.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace Engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    Animator::Register(registry);
    Animation::Register(registry);
}

}  // namespace Engine
