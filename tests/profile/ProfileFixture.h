// A fresh process for profile tests: an in-memory preferences store, no shared profile yet,
// English as the language, a fixed local clock, and a record of the sound bus's switch events.
#pragma once

#include "audio/SoundManager.h"
#include "localization/MultiLanguageManager.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/prefs/MemoryPreferences.h"
#include "profile/LocalClock.h"
#include "profile/Scores.h"

#include <gtest/gtest.h>

#include <vector>

namespace ProfileTest {

// 2026-12-23T14:05:09.12345 at one hour east of UTC.
inline UITemplate::DateTime FixedNow() {
    return UITemplate::DateTime::FromFields(2026, 12, 23, 14, 5, 9, 1'234'500, UITemplate::DateTime::Kind::Local, 60);
}

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::Use(&prefs);
        UITemplate::Scores::Reset();
        MultiLanguage::MultiLanguageManager::Reset();
        UITemplate::LocalClock::Use([this] { return now; });
        _effects = UITemplate::SoundManager::ToggleEffects.Subscribe([this](bool on) { effectsEvents.push_back(on); });
        _music = UITemplate::SoundManager::ToggleMusic.Subscribe([this](bool on) { musicEvents.push_back(on); });
    }
    void TearDown() override {
        UITemplate::SoundManager::ToggleEffects.Unsubscribe(_effects);
        UITemplate::SoundManager::ToggleMusic.Unsubscribe(_music);
        UITemplate::LocalClock::Use({});
        UITemplate::Scores::Reset();
        MultiLanguage::MultiLanguageManager::Reset();
        Engine::PlayerPrefs::Use(nullptr);
    }

    Engine::MemoryPreferences prefs;
    UITemplate::DateTime now = FixedNow();
    std::vector<bool> effectsEvents;
    std::vector<bool> musicEvents;

private:
    Engine::SubscriptionId _effects = 0;
    Engine::SubscriptionId _music = 0;
};

}  // namespace ProfileTest
