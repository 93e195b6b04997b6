// The rule of panels that stay up beneath the next one.
#include "ui_state/PanelStacking.h"

namespace UITemplate {

bool KeepsPanelBeneath(GameState lastState, GameState newState) {
    if (newState == GameState::GamePlatformMessage) return true;
    return lastState == GameState::Settings && (newState == GameState::Rate || newState == GameState::Languages);
}

}  // namespace UITemplate
