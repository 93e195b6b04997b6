// The stored time of the last wheel spin.
#include "profile/LastSpinPreference.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"

#include <optional>

namespace UITemplate {

DateTime LastSpinPreference::Stored() {
    // Each GameScores calls this while being constructed, which may come before a store is
    // installed, so that is tested before Store() is asked for.
    if (!Engine::PlayerPrefs::HasStore()) return DateTime::MinValue();
    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    if (!store.HasKey(KEY)) return DateTime::MinValue();
    const std::string text = store.GetString(KEY);
    if (const std::optional<DateTime> when = DateTime::Parse(text)) return *when;
    Engine::Log::Write(std::string(KEY) + ": \"" + text + "\" is not a date-time; the wheel counts as never spun");
    return DateTime::MinValue();
}

void LastSpinPreference::Store(DateTime when) {
    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    // The text keeps wall clock and offset, so the calendar day read back is the day of the spin.
    store.SetString(KEY, when.ToIsoString());
}

}  // namespace UITemplate
