// Owner of the one player profile every screen shares. The profile is created on first use from
// the saved-game text under the preference "GameSave" (or with the initial values), and Save
// writes that text back. Replaced profiles stay alive until the process ends, so a screen that
// still listens to one can unsubscribe safely; it just hears nothing more from it.
#pragma once

#include "platform/base/Event.h"
#include "profile/GameScores.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UITemplate {

class Scores {
public:
    // The preference key of the saved-game text.
    static constexpr const char* SAVE_KEY = "GameSave";
    // Where a stored text that cannot be read is kept before the next save replaces it; later
    // different ones go to "GameSave.unreadable-2", "-3", ... so none is ever overwritten.
    static constexpr const char* UNREADABLE_SAVE_KEY = "GameSave.unreadable";

    // Raised by every Save with the text just stored; the game service hands it on as the cloud
    // copy. The text is valid during the call.
    static inline Engine::Event<const std::string&> OnSaveWritten;

    // The shared profile, created on first access. Valid for the process (a replaced profile
    // stays alive, see above). A stored text that cannot be read is copied under
    // UNREADABLE_SAVE_KEY (with a log line) and the profile starts from the initial values.
    static GameScores& Instance();
    // Installs `profile` as the shared profile and does nothing else.
    static void SetInstance(std::unique_ptr<GameScores> profile);
    static void LoadSave(std::unique_ptr<GameScores> profile) { SetInstance(std::move(profile)); }

    // Stamps the shared profile's LastSaveDate with the local time, stores the saved-game text
    // under "GameSave" and raises OnSaveWritten with it.
    static void Save();
    // A new profile read from a saved-game text (see SaveGameText::Read), not installed.
    static std::unique_ptr<GameScores> StringToData(std::string_view text);
    // True when the shared profile holds a game in progress.
    static bool HasSave() { return Instance().HasGamePlaySave(); }
    // Keeps a saved-game text that cannot be read (from the store or the cloud) under the first
    // free UNREADABLE_SAVE_KEY name, with a log line; a text kept already is not kept twice.
    static void KeepUnreadableText(const std::string& text);

    // Back to a fresh process: no profile yet (the next access creates one), no save listeners.
    static void Reset();

private:
    static std::unique_ptr<GameScores> CreateFromPreferences();

    static inline std::unique_ptr<GameScores> _instance;
    static inline std::vector<std::unique_ptr<GameScores>> _replaced;
};

}  // namespace UITemplate
