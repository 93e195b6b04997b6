/*
 * Stores both prompt answers and starts a facade in the running game; call Allow first when the
 * start should find permission.
 */
#include "SocialFixture.h"

#include "social/GooglePlayMessage.h"

void SocialFixture::Allow(bool allowed) {
    UITemplate::GooglePlayMessage::SetGooglePlayMessageShowed(true);
    UITemplate::GooglePlayMessage::SetGooglePlayMessageAllowed(allowed);
}

UITemplate::SocialFunctions* SocialFixture::StartFacade(const std::string& name) {
    auto* facade = game.World().CreateObject(name).AddComponent<UITemplate::SocialFunctions>();
    game.Frames(1);
    return facade;
}
