// Fixture for tests of the language manager and the texts that use it: a content root of the
// test's own, an in-memory preferences store, and the manager and application back in a
// fresh process's state before and after each test.
#pragma once


#include "localization/MultiLanguageManager.h"

#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/prefs/MemoryPreferences.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <string>

namespace LocalizationTest {

class ManagerFixture : public ::testing::Test {
protected:
    ManagerFixture() {
        Engine::Application::Reset();
        Engine::PlayerPrefs::Use(&prefs);
        MultiLanguage::MultiLanguageManager::Reset();
    }
    ~ManagerFixture() override {
        MultiLanguage::MultiLanguageManager::Reset();
        Engine::PlayerPrefs::Use(nullptr);
        Engine::Application::Reset();
    }

    // Writes the language list; `entries` is the inside of its LanguageList array.
    void WriteLanguageList(const std::string& entries) const {
        content.Write("resources/Languages.json", R"({"format": 1, "LanguageList": [)" + entries + "]}");
    }
    // Writes the language file of `code` with the given text.
    void WriteLanguageFile(const std::string& code, const std::string& text) const {
        content.Write("resources/Languages/" + code + ".json", text);
    }
    // Counts raises of OnLanguageChange from now on.
    void CountLanguageChanges() {
        MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe([this] { ++languageChanges; });
    }

    TestSupport::TempContent content;
    Engine::MemoryPreferences prefs;
    int languageChanges = 0;
};

}  // namespace LocalizationTest
