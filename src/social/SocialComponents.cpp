// Registration of the social subsystem's component types.
#include "social/SocialComponents.h"

void RegisterSocialComponents(Engine::ComponentRegistry& registry) {
    static_cast<void>(registry);
}
