// The pause panel's buttons and how the skip button follows the price.
#include "puzzle/PauseManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelSkip.h"
#include "ui_state/GameEvents.h"

#include <string>

namespace UITemplate {

void PauseManager::Continue() { GameEvents::ContinueAction(); }

void PauseManager::Restart() { GameEvents::RestartAction(); }

void PauseManager::Skip() { GameEvents::SkipAction(); }

// The returned listener id is kept in _homeListener so OnDestroy can take this same listener off
// again; without a home button nothing is added and the id stays 0.
void PauseManager::Awake() {
    if (Engine::Button* home = _homeButton.Get()) {
        _homeListener = home->onClick.AddListener([] {
            // The controller is looked up at the click, not captured in Awake, so a click with no
            // live controller does nothing.
            if (GameManager::instance) GameManager::instance->LoadHomeScene();
        });
    }
}

void PauseManager::OnDestroy() {
    if (Engine::Button* home = _homeButton.Get()) home->onClick.RemoveListener(_homeListener);
}

// Price and affordability are read only on enabling, so a balance that changes while the panel
// stays open reaches the button at its next opening.
void PauseManager::OnEnable() {
    if (Engine::Text* label = _skipPriceText.Get()) label->text = std::to_string(LevelSkip::Price());
    if (Engine::Button* skip = _skipButton.Get()) skip->interactable = LevelSkip::Affordable();
}

void PauseManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PauseManager>([](auto& t) {
        t.Field("_skipButton", &PauseManager::_skipButton)
            .Field("_homeButton", &PauseManager::_homeButton)
            .Field("_skipPriceText", &PauseManager::_skipPriceText)
            .Method("Continue", &PauseManager::Continue)
            .Method("Restart", &PauseManager::Restart)
            .Method("Skip", &PauseManager::Skip);
    });
}

}  // namespace UITemplate
