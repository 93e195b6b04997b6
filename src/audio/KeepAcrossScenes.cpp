// The first-one-wins rule of the long-lived players.
#include "audio/KeepAcrossScenes.h"

#include "platform/core/World.h"

namespace UITemplate {

bool KeepFirstAcrossScenes(Engine::Component& player, Engine::Component*& kept) {
    if (kept && kept != &player) {
        player.GetWorld().Destroy(player.Owner());
        return false;
    }
    kept = &player;
    player.GetWorld().DontDestroyOnLoad(player.Owner());
    return true;
}

}  // namespace UITemplate
