// The show and hide of a screen panel: a trigger fired on the panel's Animator, then a wait for
// the state it starts to play to its end. The home scene's panel switcher, a level's overlay
// panels and the consent screen all run their panels through it.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>

namespace Engine {

// True when `panel` carries an Animator to play its show and hide.
bool HasPanelAnimator(const GameObject& panel);

// Fires `trigger` on the panel's Animator, waits one frame and then until the animation step has
// taken the trigger up, then frame by frame until the animator's current state has played past
// its end. Ends at once when the panel has no Animator or is up with the state of that name
// played to its end, and as soon as the panel or its Animator is gone.
Routine PlayPanelAnimation(Ref<GameObject> panel, std::string trigger);

}  // namespace Engine
