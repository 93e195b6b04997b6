// Language detection, loading and switching. The English fallback for a missing file runs at
// most once per load: if the file detection then picks is missing as well, the current table
// stays and a line is logged, instead of detecting again without end.
#include "localization/MultiLanguageManager.h"

#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

namespace MultiLanguage {

void MultiLanguageManager::SetCurrentLanguage(const std::string& code) {
    if (code == _currentLanguage) return;
    _currentLanguage = code;
    Engine::Preferences& prefs = Engine::PlayerPrefs::Store();
    prefs.SetString(LANGUAGE_PREF_KEY, code);
    prefs.Flush();
    LoadNewLanguage();
}

std::string MultiLanguageManager::GetTranslateString(const std::string& id) {
    return TryGetTranslateString(id).value_or(std::string());
}

std::optional<std::string> MultiLanguageManager::TryGetTranslateString(const std::string& id) {
    if (id.empty()) return std::nullopt;
    const auto it = _dictionary.find(id);
    if (it == _dictionary.end()) return std::nullopt;
    return it->second;
}

void MultiLanguageManager::DetectLanguage() {
    _currentLanguage = ChooseLanguage(Languages::Load());
    LoadNewLanguage();
}

std::string MultiLanguageManager::ChooseLanguage(const Languages& languages) {
    const std::string stored = Engine::PlayerPrefs::Store().GetString(LANGUAGE_PREF_KEY, "");
    if (CheckOnLanguageExist(stored, languages)) return stored;
    std::string chosen =
        GetLanguageBySystemLanguage(SystemLanguageFromCode(Engine::Application::SystemLanguage()), languages);
    if (chosen.empty()) chosen = GetLanguageBySystemLanguage(SystemLanguage::English, languages);
    if (chosen.empty()) {
        Engine::Log::Write("No entry of the language list lists English; using \"" + std::string(ENGLISH_CODE) +
                           "\"");
        chosen = ENGLISH_CODE;
    }
    return chosen;
}

void MultiLanguageManager::LoadNewLanguage() {
    LanguageFile file = LanguageFile::Read(_currentLanguage);
    switch (file.status) {
        case LanguageFile::Status::Loaded:
            Install(std::move(file.entries));
            return;
        case LanguageFile::Status::NoEntries:
            Engine::Log::Write(LANGUAGE_NOT_FOUND);
            return;
        case LanguageFile::Status::NotJson:
            return;  // the reader logged it; the old table stays in force
        case LanguageFile::Status::Missing:
            FallBackToEnglish();
            return;
    }
}

void MultiLanguageManager::Install(TranslationTable table) {
    _dictionary = std::move(table);
    OnLanguageChange.Raise();
}

void MultiLanguageManager::FallBackToEnglish() {
    if (_fallingBack) {
        Engine::Log::Write("No language file for \"" + _currentLanguage +
                           "\" after falling back to English; keeping the current texts");
        return;
    }
    Engine::PlayerPrefs::Store().SetString(LANGUAGE_PREF_KEY, ENGLISH_CODE);
    _fallingBack = true;
    DetectLanguage();
    _fallingBack = false;
}

bool MultiLanguageManager::CheckOnLanguageExist(const std::string& language, const Languages& languages) {
    for (const Language& entry : languages.LanguageList) {
        if (entry.LanguageCode == language) return true;
    }
    return false;
}

std::string MultiLanguageManager::GetLanguageBySystemLanguage(SystemLanguage systemLanguage,
                                                              const Languages& languages) {
    for (const Language& entry : languages.LanguageList) {
        for (SystemLanguage listed : entry.Languages) {
            if (listed == systemLanguage) return entry.LanguageCode;
        }
    }
    return {};
}

void MultiLanguageManager::Reset() {
    _currentLanguage = ENGLISH_CODE;
    _dictionary.clear();
    _fallingBack = false;
    OnLanguageChange = Engine::Event<>();
}

void MultiLanguageManager::Register(Engine::ComponentRegistry& registry) { registry.Register<MultiLanguageManager>(); }

void MultiLanguageManager::Awake() { DetectLanguage(); }

namespace {
const bool registered = Engine::ResetHooks::Add("language", MultiLanguageManager::Reset);
}  // namespace

}  // namespace MultiLanguage
