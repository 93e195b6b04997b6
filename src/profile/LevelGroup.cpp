// The statistics of a level group in the preferences store.

#include "profile/LevelGroup.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/text/TextCase.h"
#include "profile/CompletionTimeText.h"

#include <cmath>

namespace UITemplate {
namespace {

constexpr const char* COMPLETED_PREFIX = "Completed_";
constexpr const char* AVERAGE_TIME_PREFIX = "AverageTime_";
// Stored averages beyond this many seconds (about 31 years) are damaged data.
constexpr float LONGEST_AVERAGE_SECONDS = 1e9f;

// Upper case with the language-neutral mapping (i becomes I in every language).
std::string KeyName(const std::string& groupName) { return Engine::TextCase::ToUpper(groupName, "en"); }

}  // namespace

std::string LevelGroup::CompletedLevelKey() const { return COMPLETED_PREFIX + KeyName(LevelGroupName); }

std::string LevelGroup::AverageTimeKey() const { return AVERAGE_TIME_PREFIX + KeyName(LevelGroupName); }

int LevelGroup::CompletedLevel() const { return Engine::PlayerPrefs::Store().GetInt(CompletedLevelKey(), 0); }

void LevelGroup::SetCompletedLevel(int level) const { Engine::PlayerPrefs::Store().SetInt(CompletedLevelKey(), level); }

float LevelGroup::AverageCompletedTime() const {
    const std::string key = AverageTimeKey();
    const float seconds = Engine::PlayerPrefs::Store().GetFloat(key, 0.0f);
    if (std::isfinite(seconds) && std::fabs(seconds) <= LONGEST_AVERAGE_SECONDS) return seconds;
    Engine::Log::Write(key + ": stored average " + std::to_string(seconds) + " is not a completion time, using 0");
    return 0.0f;
}

void LevelGroup::SetAverageCompletedTime(float seconds) const {
    Engine::PlayerPrefs::Store().SetFloat(AverageTimeKey(), seconds);
}

std::string LevelGroup::AverageCompletedTimeString() const { return AverageTimeText(AverageCompletedTime()); }

void LevelGroup::SetLevelCompleted(int levelNo, float timeToComplete) const {
    if (CompletedLevel() <= levelNo) SetCompletedLevel(levelNo);
    const float average = AverageCompletedTime();
    const int count = CompletedLevel();
    // A counter of 0 (level number 0 on a fresh group) would divide by zero.
    if (count <= 0) return;
    SetAverageCompletedTime(std::fabs(average * static_cast<float>(count - 1) + timeToComplete) /
                            static_cast<float>(count));
}

}  // namespace UITemplate
