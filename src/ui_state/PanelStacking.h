// Which screen panels stay up beneath the next one. Both panel switchers (the home scene's and a
// level's overlays) follow the same rule, so a panel opened over another looks the same in
// every scene.
#pragma once

#include "ui_state/GameState.h"

namespace UITemplate {

// True when the panel of `lastState` stays up beneath the panel of `newState` instead of being
// hidden: settings beneath the rate and language panels (closing those goes back to it), and
// any panel beneath the game-platform message, which opens on top of the current screen.
bool KeepsPanelBeneath(GameState lastState, GameState newState);

}  // namespace UITemplate
