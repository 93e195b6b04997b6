// One level group (a "difficulty"): its translated name, level count, colours and star reward as
// authored in the "Managers" data asset, and its two statistics kept in the preferences store
// under keys built from the upper-cased name ("Completed_EASY", "AverageTime_EASY").
#pragma once

#include "platform/base/Math.h"
#include "platform/core/Asset.h"

#include <string>

namespace UITemplate {

struct LevelGroup {
    // Translation id of the group's title; also forms the statistics keys.
    std::string LevelGroupName = "Easy";
    // Levels in the group, numbered 1 to TotalLevel.
    int TotalLevel = 50;
    std::string ResourcesFolderPath = "Easy\\";  // kept with the record; nothing reads it
    // Star experience given per cleared level.
    int StarXPReward = 1;
    int NoOfHint = 4;  // kept with the record; nothing reads it
    // Accent colour; the second colour tints locked level buttons.
    Engine::Color MainColor{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color SecondColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Optional picture of the group's list entry.
    Engine::SpriteRef Emoji;

    // Statistics keys: the prefix followed by the group name in upper case (the same for
    // every language, so the keys never change with the player's language).
    std::string CompletedLevelKey() const;
    std::string AverageTimeKey() const;

    // Highest level number recorded as completed (0 when none).
    int CompletedLevel() const;
    void SetCompletedLevel(int level) const;
    // Average completion time in seconds (0 when none).
    float AverageCompletedTime() const;
    void SetAverageCompletedTime(float seconds) const;
    // The average as whole minutes and seconds, "02 : 05" for 125.9 seconds.
    std::string AverageCompletedTimeString() const;

    // Records that level `levelNo` took `timeToComplete` seconds: raises the counter to
    // levelNo when that is higher and moves the average as if this were completion number
    // CompletedLevel. With a counter of 0 or less the average is left as it is.
    void SetLevelCompleted(int levelNo, float timeToComplete) const;
};

}  // namespace UITemplate
