// The shared profile: its creation from the stored saved-game text, replacement and saving.

#include "profile/Scores.h"

#include "localization/MultiLanguageManager.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "profile/LocalClock.h"
#include "profile/SaveGameText.h"

#include <cassert>

namespace UITemplate {
namespace {

// Numbered keys beyond the first that an unreadable text may take before none is kept.
constexpr int MAX_UNREADABLE_COPIES = 100;

std::string UnreadableKey(int copy) {
    const std::string first = Scores::UNREADABLE_SAVE_KEY;
    return copy == 1 ? first : first + "-" + std::to_string(copy);
}

}  // namespace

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
    const std::string text = store.GetString(SAVE_KEY);
    const bool consentAnswered = store.HasKey(GameScores::IS_PERSONALIZED_KEY);
    SaveGameText::ReadResult read = SaveGameText::Read(text, SAVE_KEY);
    if (!read.problem.empty()) KeepUnreadableText(text);
    // A player who left while the consent question was up has a saved text carrying the
    // switch's starting value but has answered nothing: restoring that value must not answer
    // for them, or the question would never come again.
    if (!consentAnswered && read.profile->IsPersonalized()) store.DeleteKey(GameScores::IS_PERSONALIZED_KEY);
    return std::move(read.profile);
}

void Scores::KeepUnreadableText(const std::string& text) {
    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    for (int copy = 1; copy <= MAX_UNREADABLE_COPIES; ++copy) {
        const std::string key = UnreadableKey(copy);
        if (store.HasKey(key)) {
            if (store.GetString(key) == text) return;  // kept by an earlier start
            continue;
        }
        store.SetString(key, text);
        Engine::Log::Write(std::string(SAVE_KEY) + ": kept the unreadable text under \"" + key +
                           "\"; the next save writes a fresh one");
        return;
    }
    Engine::Log::Write(std::string(SAVE_KEY) + ": " + std::to_string(MAX_UNREADABLE_COPIES) +
                       " unreadable texts are kept already; this one is not kept");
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

std::unique_ptr<GameScores> Scores::StringToData(std::string_view text) {
    return std::move(SaveGameText::Read(text, SAVE_KEY).profile);
}

void Scores::Reset() {
    _instance.reset();
    _replaced.clear();
    OnSaveWritten = {};
}

namespace {
const bool registered = Engine::ResetHooks::Add("scores", Scores::Reset);
}  // namespace

}  // namespace UITemplate
