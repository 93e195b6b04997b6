// The level grid of "SelectLevel": a header with the name, colour and collected stars of pack
// `currentPack` of the current mode, and one numbered button per level, made from
// `buttonPrefab` under the scene object "Buttons-Panel". Unlocked levels are white with their
// best stars and open their level scene; locked ones take the pack's second colour and a lock.
// The back action returns to the pack grid.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "profile/LevelGroup.h"

namespace Engine {
class Text;
class UiImage;
}
namespace MultiLanguage {
class MultiLanguageText;
}

class SelectLevel : public Engine::Component {
    ENGINE_COMPONENT(SelectLevel)
public:
    // Set in the scene.
    Engine::PrefabRef buttonPrefab;  // one level button: a LevelButtonScript, children
                                     // "LevelUnlocked" and "LockImage", a number label
    Engine::Ref<MultiLanguage::MultiLanguageText> _currentDifficultyText;  // the pack's name
    Engine::Ref<Engine::Text> _completedLevelsText;                        // "stars/possible"
    Engine::Ref<Engine::UiImage> _levelsImage;                             // header, pack colour
    // A picture behind the screen tinted with the pack colour at its own alpha; may be empty.
    Engine::Ref<Engine::UiImage> _backgroundTint;
    // The pack's level group, chosen at start.
    UITemplate::LevelGroup _difficulty;

    // Builds one button per level, creating a level's missing entries.
    void FillGrid();
    // Opens level `level` (1-based) of the current pack: sets the current level and loads its scene.
    void LoadLevel(int level);
    // The back action: loads the pack grid through the puzzle controller.
    void GameManagerOnSpecificLastState();

    // Fills the header from the pack's group and records, then the grid; with no mode or pack
    // chosen it shows pack 1 of the standard mode.
    void Start() override;
    // Listens to the back action of the screen-state machine while active.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void FillHeader();
    void MakeLevelButton(Engine::GameObject& panel, int index);

    Engine::SubscriptionId _backSubscription = 0;
};
