// The rating panel: the player taps one of five stars. Four or five stars open the game's page
// in the store; fewer open a feedback mail to the support address. The stars light up to the
// one tapped, and for half a second of real time further taps are ignored; the panel stays
// open, its own buttons close it.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Engine {
class UiImage;
}

namespace UITemplate {

class RateManager : public Engine::Component {
    ENGINE_COMPONENT(RateManager)
public:
    // The translation id of the feedback mail's body.
    static constexpr const char* FEEDBACK_TEXT_ID = "My recommendations for improving the game";
    // Lowest rating that goes to the store.
    static constexpr int STORE_RATING = 4;
    // Real seconds between the tap and the link.
    static constexpr double ACTION_DELAY = 0.5;

    // Set in the scene: the star images, left to right (normally five).
    std::vector<Engine::Ref<Engine::UiImage>> _stars;

    // The star buttons' action, bound with the star's number: rates with star `starNumber` (1 to
    // 5) unless a rating is under way.
    void RateApp(int starNumber);
    // True from a tap until its link has been opened.
    bool Blocked() const { return _block; }

    // The stars dim to half alpha, keeping their colours.
    void OnEnable() override;

    // Registers the type with _stars and the method RateApp(star number) for the buttons.
    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine RateAction(int starNumber);
    void SetStarAlphas(int lit);

    bool _block = false;
};

}  // namespace UITemplate
