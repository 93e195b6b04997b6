// The reduced gameplay header: a skip action and a points label that it leaves to the screen.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Text;
}

namespace UITemplate {

class SimpleGamePlayManager : public Engine::Component {
    ENGINE_COMPONENT(SimpleGamePlayManager)
public:
    Engine::Ref<Engine::Text> _currentPointsText;  // set in the editor; not written by the header

    // Raises the skip action.
    void Skip();

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace UITemplate
