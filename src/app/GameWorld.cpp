/*
 * Adds level-scene building to the scene manager and points the sound players at the profile's
 * switches.
 */
#include "app/GameWorld.h"

#include "audio/SoundManager.h"
#include "profile/ProfileSoundSwitches.h"
#include "puzzle/LevelSceneBuilder.h"

namespace App {

GameWorld::GameWorld() {
    AddLevelSceneBuilder(_scenes);
    UITemplate::SoundManager::UseSwitches(&UITemplate::ProfileSoundSwitches());
}

}  // namespace App
