// A praise label a level scene or dialog can carry: hidden whenever it becomes active, shown with
// the translation of one of four praise ids ("None", "Amazing", "Good", "Welldone") on request.
// The result dialog shows the one that matches the stars of the win; scenes may bind Show or
// ShowRandom to their own events.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <string_view>

namespace MultiLanguage {
class MultiLanguageText;
}

class Compliment : public Engine::Component {
    ENGINE_COMPONENT(Compliment)
public:
    enum class Type { None = 0, Amazing = 1, Good = 2, Welldone = 3 };

    // The most recently created compliment (null once it is destroyed).
    static inline Compliment* Instance = nullptr;

    // Set in the scene: the praise label (a UI text with a localized-text component).
    Engine::Ref<MultiLanguage::MultiLanguageText> _text;

    // Shows the label with the translation of the member's name.
    void Show(Type type);
    // Shows one of the four members, each with the same chance (None included).
    void ShowRandom();
    // Whether a compliment may show now: always.
    bool IsAvailable2Show() const { return true; }
    // The translation id of a member: its name.
    static std::string_view TypeName(Type type);
    // The praise for a win with `stars` stars, rising with them: None ("Nice!") for none,
    // Welldone for one, Good ("Great job!") for two, Amazing for three (or more).
    static Type ForStars(int stars);

    void Awake() override;
    // Hides the label's object.
    void OnEnable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);
};
