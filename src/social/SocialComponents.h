// Registers the social subsystem's component types with the registry, so scene files can create
// them by type name. The game calls it once at start-up.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds the social components (sign-in facade, sign-in prompt, leaderboard screens).
void RegisterSocialComponents(Engine::ComponentRegistry& registry);
