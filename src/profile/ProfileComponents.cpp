// Registration of the player-profile subsystem's component types.

#include "profile/ProfileComponents.h"

#include "profile/CoinsDisplayer.h"
#include "profile/GamePresets.h"
#include "profile/RankDisplayer.h"
#include "profile/ConsentScreen.h"
#include "profile/MyToggle.h"
#include "profile/SettingsManager.h"

// Each class describes its own fields and methods to the one registry passed along here. A new
// profile component needs its own line, or scenes that name it will find no such type.
void RegisterProfileComponents(Engine::ComponentRegistry& registry) {
    UITemplate::GamePresets::Register(registry);
    UITemplate::CoinsDisplayer::Register(registry);
    UITemplate::RankDisplayer::Register(registry);
    UITemplate::SettingsManager::Register(registry);
    UITemplate::MyToggle::Register(registry);
    UITemplate::ConsentScreen::Register(registry);
}
