// The pause panel's buttons and the skip price rule.
#include "ui_state/PauseManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/Scores.h"
#include "services/Utilities.h"
#include "ui_state/GameEvents.h"

#include <string>

namespace UITemplate {

// Forwards the pause panel's buttons to GameEvents, where subscribers carry out the action, and
// refreshes the skip button and its price label whenever the component is enabled.
void PauseManager::Continue() { GameEvents::ContinueAction(); }

void PauseManager::Restart() { GameEvents::RestartAction(); }

void PauseManager::Skip() { GameEvents::SkipAction(); }

void PauseManager::OnEnable() {
    const int price = Utilities::AppInfo().NumCoinForSkipGame;
    if (Engine::Text* label = _skipPriceText.Get()) label->text = std::to_string(price);
    // A balance equal to the price is enough: at a price of 50, 50 coins enable the button and 49
    // disable it. Coins gained while the panel stays open do not change it until the next enable.
    if (Engine::Button* skip = _skipButton.Get()) skip->interactable = Scores::Instance().Coin() >= price;
}

void PauseManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PauseManager>([](auto& t) {
        t.Field("_skipButton", &PauseManager::_skipButton)
            .Field("_skipPriceText", &PauseManager::_skipPriceText)
            .Method("Continue", &PauseManager::Continue)
            .Method("Restart", &PauseManager::Restart)
            .Method("Skip", &PauseManager::Skip);
    });
}

}  // namespace UITemplate
