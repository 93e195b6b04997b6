// A layout element whose preferred size is the size of the localized text on its object, so a
// box sized to its text (a caption in a row, a pill behind a label) follows a translation that
// is longer or shorter. The text is measured again before the next layout after it changes (or
// after its font, size, style or line spacing changed, as a new language's preset does), not
// every frame; a wrapping text's height is the one at its width then. Min and flexible sizes
// are authored as on any layout element. Clearing the text changes nothing: the box keeps the
// size of the last text shown.
#pragma once

#include "platform/base/Event.h"
#include "platform/ui/LayoutElement.h"

#include <string>

namespace Engine {
class Text;
}

namespace MultiLanguage {

class MultiLanguageText;

class MultiLanguageLayoutElement : public Engine::LayoutElement {
    ENGINE_COMPONENT(MultiLanguageLayoutElement)
public:
    // Marks the element dirty: its text is measured again before the next layout pass.
    void OnTextChanged() { _dirty = true; }

    // Registers the type with the layout element's authored sizes.
    static void Register(Engine::ComponentRegistry& registry);

    // Finds the localized text on the same object (logged when there is none).
    void Awake() override;
    // Marks dirty and follows the text's changes while active.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Measures the text when dirty; runs after the frame's updates, before the layout pass.
    void LateUpdate() override;

private:
    // What the measured size depends on besides the string.
    struct Look {
        std::string font;
        int fontSize = 0;
        int fontStyle = 0;
        float lineSpacing = 0.0f;

        // True when `label` still looks as it did when measured (compared in place: no copy per frame).
        bool Matches(const Engine::Text& label) const;
        void Take(const Engine::Text& label);
    };

    void Unsubscribe();

    Engine::Ref<MultiLanguageText> _text;
    Engine::SubscriptionId _textSubscription = 0;
    Look _measuredLook;
    bool _dirty = true;
};

}  // namespace MultiLanguage
