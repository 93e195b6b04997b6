// The in-game message box: shows one of the numbered messages ("Message 0", "Message 1", ...
// in every language) in its rich text, message 2 in a big style and every other one in the
// default style. A box that becomes active shows its message again, message 2 until told
// otherwise; Show(n) can be bound from scenes ("argument": n) and animation events.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MultiLanguage {

class FontStylePreset;
class MultiLanguageTextPic;

class GameMessages : public Engine::Component {
    ENGINE_COMPONENT(GameMessages)
public:
    // The message shown when none is asked for (Show(-1)), in the big style.
    static constexpr int32_t BIG_MESSAGE = 2;

    // The last message box created; null once it is gone.
    static inline GameMessages* Instance = nullptr;

    // Set in the scene: the box to show and the text in it.
    Engine::Ref<Engine::GameObject> _messages;
    Engine::Ref<MultiLanguageTextPic> _text;
    int32_t _currentIndex = -1;  // the message shown; -1 before any

    // Shows message `index` (-1: message 2): activates the box, gives the text the big style for
    // message 2 and the default style otherwise, then the message's translation id.
    void Show(int index);
    // The translation id of message `index`: "Message " and the number.
    static std::string MessageId(int32_t index);

    // Resource names of the two text styles as scene files give them ("FontStylePresets/Body");
    // a preset that cannot be loaded is logged and leaves the style unset.
    std::string DefaultStylePresetName() const;
    void SetDefaultStylePresetName(std::string resource);
    std::string BigStylePresetName() const;
    void SetBigStylePresetName(std::string resource);

    // Becomes Instance.
    void Awake() override;
    // Shows the current message again.
    void OnEnable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    std::shared_ptr<const FontStylePreset> _defaultStylePreset;
    std::shared_ptr<const FontStylePreset> _bigStylePreset;
};

}  // namespace MultiLanguage
