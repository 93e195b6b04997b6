// Registration of the home subsystem's component types.
#include "home/HomeComponents.h"

// The end-game screen and the easter egg.
#include "home/EndGameManager.h"
#include "home/StarEasterEggCollection.h"

void RegisterHomeComponents(Engine::ComponentRegistry& registry) {
    // The end-game screen and the easter egg.
    UITemplate::EndGameManager::Register(registry);
    UITemplate::StarEasterEggCollection::Register(registry);
}
