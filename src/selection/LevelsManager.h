// The level grid of the profile's current level group: while shown, a header with the group's
// name, completed levels out of its total and colour, and one button per level made from
// `_levelPrefab` under `_levels`; every completed level and the one after it are available.
// The buttons are removed when the grid is hidden.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine
namespace MultiLanguage {
class MultiLanguageText;
}

class LevelsManager : public Engine::Component {
    ENGINE_COMPONENT(LevelsManager)
public:
    // Set in the scene or template.
    Engine::PrefabRef _levelPrefab;                                        // a Button and a LevelController
    Engine::Ref<Engine::GameObject> _levels;                               // the buttons' container
    Engine::Ref<MultiLanguage::MultiLanguageText> _currentDifficultyText;  // the group's name
    Engine::Ref<Engine::Text> _completedLevelsText;                        // "completed/total"
    Engine::Ref<Engine::UiImage> _levelsImage;                             // tinted with MainColor

    // Fills the header and makes the buttons.
    void OnEnable() override;
    // Removes the buttons.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);
};
