// One entry of the level-group list: the group's name, its completed levels out of its total,
// its colour and optional picture. Choosing it makes the group the profile's current one and
// switches the screen state to Levels.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine
namespace MultiLanguage {
class MultiLanguageText;
}

class PackageController : public Engine::Component {
    ENGINE_COMPONENT(PackageController)
public:
    // Set in the entry template.
    Engine::Ref<MultiLanguage::MultiLanguageText> _difficultyText;  // the group's name
    Engine::Ref<Engine::Text> _levelsText;                         // "completed/total"
    Engine::Ref<Engine::UiImage> _difficultyImage;                 // tinted with MainColor
    Engine::Ref<Engine::UiImage> _emojiImage;                      // shown when the group has one

    // Shows group `index` of the presets (outside the list: the initial group, logged).
    void SetDifficulty(int index);
    // The entry's action: the group becomes the profile's current group, then the state Levels.
    void LoadLevel();
    // The group index shown (0 until SetDifficulty).
    int Index() const { return _index; }

    static void Register(Engine::ComponentRegistry& registry);

private:
    int _index = 0;
};
