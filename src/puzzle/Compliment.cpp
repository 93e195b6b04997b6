// The praise label: hidden when activated, shown with a praise id on request.
#include "puzzle/Compliment.h"

#include "localization/MultiLanguageText.h"
#include "platform/base/Random.h"
#include "platform/base/ResetHooks.h"

// The default branch answers for None and for values outside the enum.
std::string_view Compliment::TypeName(Type type) {
    switch (type) {
        case Type::Amazing: return "Amazing";
        case Type::Good: return "Good";
        case Type::Welldone: return "Welldone";
        default: return "None";
    }
}

Compliment::Type Compliment::ForStars(int stars) {
    if (stars <= 0) return Type::None;
    if (stars == 1) return Type::Welldone;
    if (stars == 2) return Type::Good;
    return Type::Amazing;
}

void Compliment::Awake() { Instance = this; }

void Compliment::OnEnable() {
    if (auto* label = _text.Get()) label->Owner().SetActive(false);
}

void Compliment::OnDestroy() {
    // A newer compliment may already have taken Instance, and that one must stay.
    if (Instance == this) Instance = nullptr;
}

void Compliment::Show(Type type) {
    auto* label = _text.Get();
    if (!label) return;
    // Setting the id before activating keeps the former praise from showing first.
    label->SetTranslateId(std::string(TypeName(type)));
    label->Owner().SetActive(true);
}

// The upper bound is left out, so 0 to 3 come up: the enum's values must stay gapless from 0.
void Compliment::ShowRandom() { Show(static_cast<Type>(Engine::Random::Global().Range(0, 4))); }

void Compliment::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Compliment>([](auto& t) {
        t.Field("_text", &Compliment::_text).Method("ShowRandom", &Compliment::ShowRandom);
    });
}

namespace {
// A static pointer outlives the scene, so a reset has to clear it by hook.
const bool registered = Engine::ResetHooks::Add("compliment", [] { Compliment::Instance = nullptr; });
}  // namespace
