// The shared profile: its creation from the stored saved-game text, replacement and saving.

#include "profile/Scores.h"

#include "localization/MultiLanguageManager.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/ResetHooks.h"
#include "profile/LocalClock.h"
#include "profile/SaveGameText.h"

#include <cassert>

namespace UITemplate {

GameScores& Scores::Instance() {
    if (_instance) return *_instance;
    SetInstance(CreateFromPreferences());
    GameScores& profile = *_instance;
    // Language reads the manager, so both sides agree already; this keeps them in step should
    // the profile ever hold a language of its own.
    if (profile.Language().empty()) {
        profile.SetLanguage(MultiLanguage::MultiLanguageManager::CurrentLanguage());
    } else {
        MultiLanguage::MultiLanguageManager::SetCurrentLanguage(profile.Language());
    }
    return profile;
}

std::unique_ptr<GameScores> Scores::CreateFromPreferences() {
    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    if (!store.HasKey(SAVE_KEY)) return std::make_unique<GameScores>();
    return StringToData(store.GetString(SAVE_KEY));
}

void Scores::SetInstance(std::unique_ptr<GameScores> profile) {
    assert(profile && "the shared profile is never empty");
    if (_instance) _replaced.push_back(std::move(_instance));
    _instance = std::move(profile);
}

void Scores::Save() {
    GameScores& profile = Instance();
    profile.LastSaveDate = LocalClock::Now();
    const std::string text = SaveGameText::Write(profile);
    Engine::PlayerPrefs::Store().SetString(SAVE_KEY, text);
    OnSaveWritten.Raise(text);
}

std::unique_ptr<GameScores> Scores::StringToData(std::string_view text) { return SaveGameText::Read(text, SAVE_KEY); }

void Scores::Reset() {
    _instance.reset();
    _replaced.clear();
    OnSaveWritten = {};
}

namespace {
const bool registered = Engine::ResetHooks::Add("scores", Scores::Reset);
}  // namespace

}  // namespace UITemplate
