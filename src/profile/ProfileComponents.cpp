// Registration of the player-profile subsystem's component types.

#include "profile/ProfileComponents.h"

#include "profile/GamePresets.h"

void RegisterProfileComponents(Engine::ComponentRegistry& registry) { UITemplate::GamePresets::Register(registry); }
