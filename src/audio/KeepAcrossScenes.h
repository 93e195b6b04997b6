// Makes a sound or music player one of a kind for the whole process when it is marked to be kept:
// the first such player survives scene loads, and a later one brought in by another scene
// destroys its own object before it plays or listens to anything.
#pragma once

namespace Engine {
class Component;
}

namespace UITemplate {

// True when `player` is to live on: it becomes `kept` (its object is marked to survive scene
// loads) unless another player is kept already. False for a later copy, whose object is then
// destroyed at the end of the frame. `kept` is the caller's class-wide slot for its kind.
bool KeepFirstAcrossScenes(Engine::Component& player, Engine::Component*& kept);

}  // namespace UITemplate
