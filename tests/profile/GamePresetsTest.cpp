// The level-group presets: the shipped "Managers" template, the live instance's lifecycle, and
// a template that cannot give any groups.

#include "ProfileFixture.h"
#include "localization/LanguageFile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "profile/GamePresets.h"
#include "profile/ProfileComponents.h"
#include "puzzle/LevelNavigation.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using UITemplate::GamePresets;
using UITemplate::LevelGroup;

class Presets : public ProfileTest::ProfileFixture {
protected:
    // Drops the presets kept from earlier tests and points the resources at the real content
    // folder, so that each test builds its groups from the shipped template unless it supplies its
    // own.
    void SetUp() override {
        ProfileFixture::SetUp();
        RegisterProfileComponents(Engine::ComponentRegistry::Instance());
        GamePresets::Reset();
        const char* content = std::getenv("PATHWELL_CONTENT");
        // A null pointer must not reach SetContentRoot. A fatal failure in SetUp also keeps the
        // test body from running, while TearDown still runs.
        ASSERT_NE(content, nullptr) << "PATHWELL_CONTENT must name the build's content folder";
        Engine::Resources::SetContentRoot(content);
        // The cache could otherwise serve a template that was read under another content root.
        Engine::Resources::ClearCache();
    }
    void TearDown() override {
        world.DestroySceneObjects();
        GamePresets::Reset();
        Engine::Resources::ClearCache();
        ProfileFixture::TearDown();
    }

    Engine::World world;
};

TEST_F(Presets, ShippedGroupsCoverEveryStandardPackWithTranslatedDistinctNamesAndOpaqueColours) {
    const std::vector<LevelGroup>& groups = GamePresets::Instance().Difficulties;
    // Groups are looked up by index, so a list shorter than the number of packs would leave the
    // last packs without one.
    ASSERT_GE(groups.size(), static_cast<size_t>(LevelNavigation::StandartMode_maxPacks));

    const MultiLanguage::LanguageFile english = MultiLanguage::LanguageFile::Read("en");
    std::set<std::string> statisticsKeys;
    for (const LevelGroup& group : groups) {
        SCOPED_TRACE(group.LevelGroupName);
        EXPECT_TRUE(english.entries.contains(group.LevelGroupName)) << "the name is a translation id";
        // insert reports false in `second` when the key is already in the set, which reveals two
        // groups with the same statistics key.
        EXPECT_TRUE(statisticsKeys.insert(group.CompletedLevelKey()).second) << "two groups would share statistics";
        // A group may hold more levels than a standard pack, but not fewer.
        EXPECT_GE(group.TotalLevel, LevelNavigation::StandartMode_maxLevels);
        EXPECT_GT(group.StarXPReward, 0);
        EXPECT_EQ(group.MainColor.a, 1.0f);
        EXPECT_EQ(group.SecondColor.a, 1.0f);
        EXPECT_NE(group.MainColor, group.SecondColor);
    }
}

TEST_F(Presets, LatestCreatedInstanceWinsAndADestroyedOneIsBuiltAgain) {
    GamePresets& first = GamePresets::Instance();
    EXPECT_EQ(&GamePresets::Instance(), &first) << "a live instance is reused";

    // Adding the component is enough to make it the current instance; no further call is needed,
    // and `first` stays alive beside it.
    GamePresets* later = world.CreateObject("More presets").AddComponent<GamePresets>();
    EXPECT_EQ(&GamePresets::Instance(), later);

    // Both instances have to be gone before the next call: with either of them still alive, this
    // would test reuse and not a rebuild from the template.
    world.DestroyImmediate(later->Owner());
    world.DestroyImmediate(first.Owner());
    GamePresets& rebuilt = GamePresets::Instance();
    EXPECT_EQ(rebuilt.Owner().Name(), "Managers");
    EXPECT_FALSE(rebuilt.Difficulties.empty());
}

TEST_F(Presets, ProfileFindsItsGroupByIndexAndAnIndexOutsideTheListGivesTheInitialGroup) {
    UITemplate::GameScores& profile = UITemplate::Scores::Instance();
    profile.CurrentLevelGroupIndex = 2;
    // Comparing addresses shows that the profile hands out the live list's own entry and not a
    // copy.
    EXPECT_EQ(&profile.CurrentLevelGroup(), &GamePresets::Instance().Difficulties[2]);

    TestSupport::LogGuard log;
    log.Expect("GamePresets: no level group at index 9 of");
    profile.CurrentLevelGroupIndex = 9;
    // The returned group is not in the list. It carries the initial values checked below, so a
    // caller gets a usable group even for a bad index.
    const LevelGroup& fallback = profile.CurrentLevelGroup();
    EXPECT_EQ(fallback.LevelGroupName, "Easy");
    EXPECT_EQ(fallback.TotalLevel, 50);
}

TEST_F(Presets, TemplateThatCannotBeBuiltGivesNoGroupsAndIsReportedOnce) {
    TestSupport::TempContent content;
    // "TotalLevels" is not a known field of a group (the member is TotalLevel). That one wrong
    // name fails the whole template, so even the valid "Easy" name yields no group.
    content.Write("resources/Managers.json", R"({"format": 1, "object": {"name": "Managers",
        "components": [{"component": "GamePresets", "Difficulties": [{"LevelGroupName": "Easy", "TotalLevels": 40}]}]}})");
    TestSupport::LogGuard log;
    log.Expect("resources/Managers.json: /object/components/0/Difficulties");
    log.Expect("TotalLevels: unknown level group field");
    log.Expect("resources/Managers.json: cannot build the level groups, using none");

    EXPECT_TRUE(GamePresets::Instance().Difficulties.empty());
    // The second call must return the same empty list without adding a line, which would show that
    // the template was read again.
    const size_t linesAfterFirst = log.Lines().size();
    EXPECT_TRUE(GamePresets::Instance().Difficulties.empty());
    EXPECT_EQ(log.Lines().size(), linesAfterFirst) << "a failed template is not tried again";
}

}  // namespace
