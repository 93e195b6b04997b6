// Registration of the social subsystem's component types.
#include "social/SocialComponents.h"

#include "social/GooglePlayMessage.h"
#include "social/LeaderboardElement.h"
#include "social/SocialFunctions.h"

void RegisterSocialComponents(Engine::ComponentRegistry& registry) {
    UITemplate::SocialFunctions::Register(registry);
    UITemplate::GooglePlayMessage::Register(registry);
    UITemplate::LeaderboardElement::Register(registry);
}
