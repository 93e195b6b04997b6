// Decides which language the game speaks and holds that language's translation table. The
// state is class-wide: one active language and one table for the whole process. The
// component sits on an object of the first scene; creating it detects and loads the language.
// English is the base of every table: a language's file is laid over the English one, so an
// id it lacks shows the English text (logged once per id), and a file that gives nothing at
// first start shows English instead of blank labels.
#pragma once

#include "localization/LanguageFile.h"
#include "localization/Languages.h"

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

#include <optional>
#include <set>
#include <string>

namespace MultiLanguage {

class MultiLanguageManager : public Engine::Component {
    ENGINE_COMPONENT(MultiLanguageManager)

    using IdSet = std::set<std::string, std::less<>>;

public:
    // Preference entry holding the code the player chose.
    static constexpr std::string_view LANGUAGE_PREF_KEY = "Language";
    // Code of the fallback of last resort; its entry and file must ship.
    static constexpr std::string_view ENGLISH_CODE = "en";
    // The one line written when a language file yields no translations.
    static constexpr std::string_view LANGUAGE_NOT_FOUND = "Language not found";

    // Raised after a new table has been installed; handlers run in subscription order.
    static inline Engine::Event<> OnLanguageChange;

    // Code of the active language; "en" until detection has run.
    static const std::string& CurrentLanguage() { return _currentLanguage; }
    // Makes `code` current: nothing when it is current already; otherwise stores it, writes and
    // flushes the preference "Language" and loads its file (LoadNewLanguage).
    static void SetCurrentLanguage(const std::string& code);

    // The translation of `id`, or the empty string when `id` is empty or not in the table.
    static std::string GetTranslateString(const std::string& id);
    // The translation of `id`, or nothing when `id` is empty or not in the table; tells a
    // missing id apart from one translated as the empty string. An id the active language
    // lacks gives the English text; the first such lookup of each id is logged.
    static std::optional<std::string> TryGetTranslateString(const std::string& id);
    // The table of the active language (valid until the next language change).
    static const TranslationTable& Dictionary() { return _dictionary; }

    // Picks the language from the stored preference, else the device language, else English,
    // and loads it. Writes no preference.
    static void DetectLanguage();
    // Loads the file of the current code over the English file and installs the result
    // (raising OnLanguageChange). An empty or broken file keeps the old table, or installs the
    // English one when none is installed yet; a missing file falls back to English once.
    static void LoadNewLanguage();

    // True when some entry of `languages` has the code `language` (exact comparison).
    static bool CheckOnLanguageExist(const std::string& language, const Languages& languages);
    // Code of the first entry, in list order, that lists `systemLanguage`; empty when none does.
    static std::string GetLanguageBySystemLanguage(SystemLanguage systemLanguage, const Languages& languages);

    // Back to a fresh process's state: code "en", empty table, no listeners (tests).
    static void Reset();

    // Registers the component type with the scene loader.
    static void Register(Engine::ComponentRegistry& registry);

    // Detection runs when the component is created.
    void Awake() override;

private:
    static std::string ChooseLanguage(const Languages& languages);
    static void Install(TranslationTable table, IdSet englishOnly);
    static void InstallEnglishWhenNothingShows();
    static void LayOverEnglish(TranslationTable language);
    static void FallBackToEnglish();

    static inline std::string _currentLanguage = std::string(ENGLISH_CODE);
    static inline TranslationTable _dictionary;
    static inline IdSet _englishOnly;  // ids of the table taken from English, not yet logged
    static inline bool _fallingBack = false;  // inside the one English retry of a missing file
};

}  // namespace MultiLanguage
