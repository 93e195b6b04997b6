// The stars and the solved mark of one level button of the level grid: SetStars lights the first
// stars with the earned-star picture (the others keep the template's empty star), SetCompleted
// shows or hides the mark of a solved level.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <vector>

namespace Engine {
class UiImage;
}

class LevelButtonScript : public Engine::Component {
    ENGINE_COMPONENT(LevelButtonScript)
public:
    // Set in the template.
    Engine::SpriteRef star;                     // picture of an earned star
    std::vector<Engine::Ref<Engine::UiImage>> stars;  // the button's star images, in order
    Engine::Ref<Engine::GameObject> completedMark;    // shown once the level is solved; may be empty

    // Lights the first `count` stars (clamped to the images there are; a negative count lights none).
    void SetStars(int count);
    // Shows the solved mark when `completed`, hides it otherwise.
    void SetCompleted(bool completed);

    static void Register(Engine::ComponentRegistry& registry);
};
