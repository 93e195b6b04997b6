// Tells the player an action is not allowed (dragging a fixed tile or a block, tapping a locked
// level or pack): the object shakes briefly and a dull knock sounds.
#pragma once

namespace Engine {
class Button;
class GameObject;
}

class InvalidAction {
public:
    // Shakes `target` (a board tile or a UI button) and plays the puzzle's refusal clip.
    static void Signal(Engine::GameObject& target);
    // Makes every click of `button` signal on the button's own object (a locked level or pack).
    static void OnClick(Engine::Button& button);
};
