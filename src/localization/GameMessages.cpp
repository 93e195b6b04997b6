// The message box over the rich text: which message, in which style.
#include "localization/GameMessages.h"

#include "localization/FontStylePreset.h"
#include "localization/MultiLanguageTextPic.h"

#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

namespace MultiLanguage {
namespace {

// Counterpart of LoadPreset: an unset style is written as an empty name, and an empty name is read
// back as an unset style without any load being tried.
std::string PresetName(const std::shared_ptr<const FontStylePreset>& preset) {
    return preset ? preset->ResourceName() : std::string();
}

std::shared_ptr<const FontStylePreset> LoadPreset(const std::string& resource) {
    return resource.empty() ? nullptr : FontStylePreset::Load(resource);
}

}  // namespace

// The index is stored before the box is activated. If the activation enables this component,
// OnEnable calls Show with _currentIndex and must find the new message there, not the previous
// one.
void GameMessages::Show(int index) {
    // -1 is replaced here, so after Show(-1) the stored index is 2 and later comparisons need no
    // special case.
    _currentIndex = index == -1 ? BIG_MESSAGE : index;
    if (Engine::GameObject* box = _messages.Get()) box->SetActive(true);
    MultiLanguageTextPic* text = _text.Get();
    if (!text) {
        Engine::Log::Write("GameMessages on \"" + Owner().Name() + "\" has no text to show message " +
                           std::to_string(_currentIndex) + " in");
        return;
    }
    // Chosen from the stored index, so Show(-1) and Show(2) both take the big style with "Message
    // 2", while Show(3) takes the default style with "Message 3".
    text->SetFontStylePreset(_currentIndex == BIG_MESSAGE ? _bigStylePreset : _defaultStylePreset);
    text->SetTranslateId(MessageId(_currentIndex));
}

std::string GameMessages::MessageId(int32_t index) { return "Message " + std::to_string(index); }

std::string GameMessages::DefaultStylePresetName() const { return PresetName(_defaultStylePreset); }

void GameMessages::SetDefaultStylePresetName(std::string resource) { _defaultStylePreset = LoadPreset(resource); }

std::string GameMessages::BigStylePresetName() const { return PresetName(_bigStylePreset); }

void GameMessages::SetBigStylePresetName(std::string resource) { _bigStylePreset = LoadPreset(resource); }

void GameMessages::Awake() { Instance = this; }

void GameMessages::OnEnable() { Show(_currentIndex); }

void GameMessages::OnDestroy() {
    // A newer box may have taken over Instance in its Awake, and destroying the older one must not
    // clear that pointer.
    if (Instance == this) Instance = nullptr;
}

// The two styles are registered as properties, so a name from a scene goes through the setter and
// loads its preset. The other members are plain fields.
void GameMessages::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameMessages>([](auto& t) {
        t.Field("_messages", &GameMessages::_messages)
            .Field("_text", &GameMessages::_text)
            .Property("_defaultStylePreset", &GameMessages::DefaultStylePresetName,
                      &GameMessages::SetDefaultStylePresetName)
            .Property("_bigStylePreset", &GameMessages::BigStylePresetName, &GameMessages::SetBigStylePresetName)
            .Field("_currentIndex", &GameMessages::_currentIndex)
            .Method("Show", &GameMessages::Show);
    });
}

namespace {
// The constant exists for its initialiser, which adds the hook during static initialisation. The
// hook clears the static pointer on a reset, so it does not carry over to a box from before.
const bool registered = Engine::ResetHooks::Add("message box", [] { GameMessages::Instance = nullptr; });
}  // namespace

}  // namespace MultiLanguage
