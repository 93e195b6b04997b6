// Registration of the social subsystem's component types.
#include "social/SocialComponents.h"

#include "social/GooglePlayMessage.h"
#include "social/LeaderBoardButtonController.h"
#include "social/LeaderBoardManager.h"
#include "social/LeaderBoardsManager.h"
#include "social/LeaderboardElement.h"
#include "social/SingleLeaderBoardButton.h"
#include "social/SocialFunctions.h"

// Passes the one registry to each social component's own Register function, where the class
// decides which fields and methods it exposes, as LeaderboardElement does with its four
// references; a further component needs its own call here to be registered with them.
void RegisterSocialComponents(Engine::ComponentRegistry& registry) {
    UITemplate::SocialFunctions::Register(registry);
    UITemplate::GooglePlayMessage::Register(registry);
    UITemplate::LeaderBoardsManager::Register(registry);
    UITemplate::LeaderBoardButtonController::Register(registry);
    UITemplate::SingleLeaderBoardButton::Register(registry);
    UITemplate::LeaderBoardManager::Register(registry);
    UITemplate::LeaderboardElement::Register(registry);
}
