// One button of a level group's grid: its number, white with the number in the group's colour
// when available, in the group's second colour with a white number when locked. Choosing an
// available level makes it the profile's current level and switches the state to GamePlay.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine
namespace UITemplate {
struct LevelGroup;
}

class LevelController : public Engine::Component {
    ENGINE_COMPONENT(LevelController)
public:
    // Set in the entry template.
    Engine::Ref<Engine::Text> _levelText;       // the level number
    Engine::Ref<Engine::UiImage> _levelImage;   // the button's face

    // Shows level `number` of `difficulty`, available or locked.
    void SetLevelInfo(int number, bool available, const UITemplate::LevelGroup& difficulty);
    // The button's action: an available level becomes the current one, then the state
    // GamePlay; a locked one does nothing.
    void LoadLevel();
    int Number() const { return _number; }
    bool Available() const { return _available; }

    static void Register(Engine::ComponentRegistry& registry);

private:
    bool _available = false;
    int _number = 0;
};
