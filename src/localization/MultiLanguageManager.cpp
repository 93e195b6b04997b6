// Language detection, loading and switching. The English fallback for a missing file runs at
// most once per load: if the file detection then picks is missing as well, the current table
// stays and a line is logged, instead of detecting again without end.
#include "localization/MultiLanguageManager.h"

#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

namespace MultiLanguage {

// Keeps one translation table for the process and replaces it as a whole when the language
// changes. Awake goes through DetectLanguage, which chooses a code, while SetCurrentLanguage takes
// one from its caller; both then run LoadNewLanguage, which reads the file and branches on its
// status. New tables go in through Install, which also raises OnLanguageChange, so a load that
// ends without it leaves the shown texts alone. A missing file leads back into DetectLanguage,
// with _fallingBack stopping a second round.
void MultiLanguageManager::SetCurrentLanguage(const std::string& code) {
    if (code == _currentLanguage) return;
    _currentLanguage = code;
    Engine::Preferences& prefs = Engine::PlayerPrefs::Store();
    // Written before the load because a missing file makes FallBackToEnglish overwrite this
    // preference with "en"; storing the code afterwards would undo that.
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
    if (const auto untranslated = _englishOnly.find(id); untranslated != _englishOnly.end()) {
        Engine::Log::Write("\"" + id + "\" has no \"" + _currentLanguage + "\" translation; showing the English text");
        // Erasing the id keeps later lookups silent. Install brings a new set, so the same id can
        // be logged again after the next load.
        _englishOnly.erase(untranslated);
    }
    return it->second;
}

void MultiLanguageManager::DetectLanguage() {
    _currentLanguage = ChooseLanguage(Languages::Load());
    LoadNewLanguage();
}

std::string MultiLanguageManager::ChooseLanguage(const Languages& languages) {
    const std::string stored = Engine::PlayerPrefs::Store().GetString(LANGUAGE_PREF_KEY, "");
    // A stored code counts while the loaded list still has it. If "de" is stored but no longer
    // listed, and the device language is listed by the entry "ru", the result is "ru".
    if (CheckOnLanguageExist(stored, languages)) return stored;
    std::string chosen =
        GetLanguageBySystemLanguage(SystemLanguageFromCode(Engine::Application::SystemLanguage()), languages);
    if (chosen.empty()) chosen = GetLanguageBySystemLanguage(SystemLanguage::English, languages);
    // An empty list, as after a failed load, ends here too, so the caller still gets a code to
    // load.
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
            LayOverEnglish(std::move(file.entries));
            return;
        case LanguageFile::Status::NoEntries:
            Engine::Log::Write(LANGUAGE_NOT_FOUND);
            InstallEnglishWhenNothingShows();
            return;
        case LanguageFile::Status::NotJson:
            InstallEnglishWhenNothingShows();  // the reader logged it
            return;
        case LanguageFile::Status::Missing:
            FallBackToEnglish();
            return;
    }
}

void MultiLanguageManager::LayOverEnglish(TranslationTable language) {
    IdSet englishOnly;
    // English has nothing to borrow from itself, so its file is not read a second time.
    if (_currentLanguage != ENGLISH_CODE) {
        LanguageFile english = LanguageFile::Read(ENGLISH_CODE);
        for (auto& [id, text] : english.entries) {
            // try_emplace inserts when the id is absent, so the language's own text wins, even an
            // empty one. With play "Jouer" laid over English play "Play" and quit "Quit", the
            // table holds "Jouer" and "Quit", and englishOnly holds quit.
            if (language.try_emplace(id, std::move(text)).second) englishOnly.insert(id);
        }
    }
    Install(std::move(language), std::move(englishOnly));
}

// A table in use stays (its texts are better than English for a player who chose them); at
// first start there is none, and every label would stay blank.
void MultiLanguageManager::InstallEnglishWhenNothingShows() {
    // When the current language is English, its file has just failed to give a table, so reading
    // it again would not help.
    if (!_dictionary.empty() || _currentLanguage == ENGLISH_CODE) return;
    LanguageFile english = LanguageFile::Read(ENGLISH_CODE);
    if (english.status != LanguageFile::Status::Loaded) return;
    Engine::Log::Write("Showing English until \"" + _currentLanguage + "\" has a usable language file");
    // Every id is English here; the file's problem is logged already, not each id.
    Install(std::move(english.entries), {});
}

void MultiLanguageManager::Install(TranslationTable table, IdSet englishOnly) {
    _dictionary = std::move(table);
    _englishOnly = std::move(englishOnly);
    // Raised last because handlers look up translations at once, as MultiLanguageText does, and
    // must find the new table and id set.
    OnLanguageChange.Raise();
}

void MultiLanguageManager::FallBackToEnglish() {
    // Reached when the DetectLanguage call below has led to another missing file; returning here
    // ends the recursion.
    if (_fallingBack) {
        Engine::Log::Write("No language file for \"" + _currentLanguage +
                           "\" after falling back to English; keeping the current texts");
        return;
    }
    // Stored first so that DetectLanguage picks "en" if the list has it; otherwise detection goes
    // on to the device language.
    Engine::PlayerPrefs::Store().SetString(LANGUAGE_PREF_KEY, ENGLISH_CODE);
    _fallingBack = true;
    DetectLanguage();
    // The retry has finished by now, handlers included, so a later language change gets its own
    // fallback.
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
    _englishOnly.clear();
    _fallingBack = false;
    // A fresh event drops the existing subscriptions together with the old one.
    OnLanguageChange = Engine::Event<>();
}

void MultiLanguageManager::Register(Engine::ComponentRegistry& registry) { registry.Register<MultiLanguageManager>(); }

void MultiLanguageManager::Awake() { DetectLanguage(); }

namespace {
// Initialising this constant adds Reset to the hooks, so start-up code needs no call for it.
const bool registered = Engine::ResetHooks::Add("language", MultiLanguageManager::Reset);
}  // namespace

}  // namespace MultiLanguage
