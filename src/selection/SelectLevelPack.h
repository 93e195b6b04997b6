// The pack grid of "SelectPackScene": one button per pack of the current mode, made from
// `buttonPrefab` under the scene object "ButtonsPanel". Each shows the pack's name and colours
// (its level group), its "Unlocked" face with the stars collected or its "Locked" face, and a
// completed mark; an unlocked pack opens its level grid. The title (scene object "Title") names
// the mode. The back action returns home, or first closes the statistics panel when it is up.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

namespace UITemplate {
struct LevelGroup;
}

class SelectLevelPack : public Engine::Component {
    ENGINE_COMPONENT(SelectLevelPack)
public:
    // Set in the scene: the template of one pack button (a UI button with the children
    // "Unlocked" (holding "StarsCollectedText"), "Locked", "PackCompleted" and "PackName").
    Engine::PrefabRef buttonPrefab;

    // Builds the grid from the progress records, creating a pack's missing entries. Runs once
    // before the first frame. Packs without a level group are left out (logged).
    void FillGrid();
    // Shows the name of the current mode's packs in the scene's "Title" (standard without a mode).
    void ShowModeTitle();
    // Opens the level grid of pack `level` (1-based): sets the current pack, loads "SelectLevel".
    void LoadLevel(int level);
    // The back action: loads the home scene through the puzzle controller, unless the scene's
    // statistics panel is up (the back action closes that instead).
    void GameManagerOnSpecificLastState();

    // Builds the grid; with no mode chosen it shows the standard mode.
    void Start() override;
    // Listens to the back action of the screen-state machine while active.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The number of pack buttons to make: the mode's packs, or fewer when the level groups run out.
    int ShownPacks(int groups) const;
    void MakePackButton(Engine::GameObject& panel, int index, const UITemplate::LevelGroup& group);

    Engine::SubscriptionId _backSubscription = 0;
};
