/*
 * Enters the component types of the engine and of the game's own modules into the registry that
 * Instance() hands out. GameLoop's constructor calls this before it makes the world and the scene
 * manager, so registration is done by the time a scene is loaded. The calls with the Engine prefix
 * cover the platform side, the others the game; a new module with component types needs its call
 * added here.
 */
#include "app/GameLoop.h"

#include "audio/AudioComponents.h"
#include "gameplay/GameplayComponents.h"
#include "home/HomeComponents.h"
#include "localization/LocalizationComponents.h"
#include "platform/anim/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/UiAnimatableProperties.h"
#include "platform/ui/UiComponents.h"
#include "profile/ProfileComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "selection/SelectionComponents.h"
#include "services/ServicesComponents.h"
#include "social/SocialComponents.h"
#include "ui_state/ScreenComponents.h"
#include "ui_state/UiStateComponents.h"

namespace App {

void RegisterComponentTypes() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    Engine::AudioSource::Register(registry);
    Engine::BoxCollider2D::Register(registry);
    Engine::Camera::Register(registry);
    Engine::CircleCollider2D::Register(registry);
    Engine::Rigidbody2D::Register(registry);
    Engine::SpriteRenderer::Register(registry);
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterEffectsComponents(registry);
    Engine::RegisterUiComponents(registry);
    // Takes no registry, unlike its neighbours: this call is about properties that can be
    // animated, not component types.
    Engine::RegisterUiAnimatableProperties();
    RegisterLocalizationComponents(registry);
    RegisterProfileComponents(registry);
    RegisterPuzzleComponents(registry);
    RegisterUiStateComponents(registry);
    RegisterAudioComponents(registry);
    RegisterScreenComponents(registry);
    RegisterSelectionComponents(registry);
    RegisterServicesComponents(registry);
    RegisterSocialComponents(registry);
    RegisterGameplayComponents(registry);
    RegisterHomeComponents(registry);
}

}  // namespace App
