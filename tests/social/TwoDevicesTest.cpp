// The facade over the real local game service, with two devices sharing one cloud folder (as a
// sync program would keep it): a profile saved on one is read and installed on the other at
// sign-in, and players of both stand on the same board with their names.
#include "SocialFixture.h"

#include "platform/gameservice/LocalGameService.h"
#include "profile/Scores.h"
#include "social/GooglePlayMessage.h"
#include "support/TempFolder.h"

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Engine::ServiceScore;
using Engine::ServiceUserProfile;
using UITemplate::Scores;
using UITemplate::SocialFunctions;

// One run of the game on a device: the real game in-process with the local service on `cloud`,
// the player having allowed the service, and the facade started.
class Device {
public:
    Device(const std::filesystem::path& cloud, ServiceUserProfile player) : _service(cloud, std::move(player)) {
        Engine::GameService::Use(&_service);
        UITemplate::GooglePlayMessage::SetGooglePlayMessageShowed(true);
        UITemplate::GooglePlayMessage::SetGooglePlayMessageAllowed(true);
        _game.World().CreateObject("Social").AddComponent<SocialFunctions>();
        _game.Frames(1);
    }
    ~Device() { Engine::GameService::Use(nullptr); }

    // Polls the service (its work runs on its own thread) until `done` holds; the bound only
    // keeps a broken service from hanging the suite.
    bool PollUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 30000; ++frame) {
            _service.Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    TestSupport::GameHarness _game;
    Engine::LocalGameService _service;
};

TEST(TwoDevices, AProfileSavedOnOneIsReadOnTheOtherAndBothPlayersShareTheBoard) {
    const TestSupport::TempFolder cloud;
    {
        TestSupport::LogGuard log;
        log.Expect("Load save data ");
        log.Expect("Success report score to pathwell.easy");
        Device first(cloud.Path(), {"p-ann", "Ann"});
        ASSERT_TRUE(first.PollUntil([] { return SocialFunctions::SaveLoaded; }));
        Scores::Instance().BestScore = 41;
        Scores::Instance().SetIsMusic(false);
        Scores::Save();
        SocialFunctions::ReportProgress("Easy", 12);
        ASSERT_TRUE(first.PollUntil([&] { return log.Contains("Success report score"); }));
    }  // the service finishes its disk work before it goes

    // The second device: a new game starts from a fresh process's state, with its own preferences.
    {
        TestSupport::LogGuard log;
        log.Expect("Load save data {");
        log.Expect(" ? local 0001-01-01T00:00:00");
        Device second(cloud.Path(), {"p-ann", "Ann"});
        ASSERT_TRUE(second.PollUntil([] { return SocialFunctions::SaveLoaded; }));
        EXPECT_EQ(Scores::Instance().BestScore, 41) << "the copy saved on the first device is installed";
        EXPECT_FALSE(Scores::Instance().IsMusic());
    }

    {
        TestSupport::LogGuard log;
        log.Expect("Load save data ");
        log.Expect("Success report score to pathwell.easy");
        Device third(cloud.Path(), {"p-bo", "Bo"});
        ASSERT_TRUE(third.PollUntil([] { return SocialFunctions::SaveLoaded; }));
        SocialFunctions::ReportProgress("Easy", 30);
        std::optional<ServiceScore> own;
        std::vector<ServiceScore> scores;
        std::vector<ServiceUserProfile> users;
        int answers = 0;
        SocialFunctions::GetScores("pathwell.easy", [&](auto answeredOwn, auto answeredScores, auto answeredUsers) {
            ++answers;
            own = answeredOwn;
            scores = std::move(answeredScores);
            users = std::move(answeredUsers);
        });
        ASSERT_TRUE(third.PollUntil([&] { return answers > 0; }));
        EXPECT_EQ(answers, 1);
        ASSERT_TRUE(own);
        EXPECT_EQ(own->rank, 1);
        EXPECT_EQ(own->value, 30);
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_EQ(scores[1].rank, 2);
        EXPECT_EQ(scores[1].value, 12);
        ASSERT_EQ(users.size(), 2u);
        EXPECT_EQ(users[0].userName, "Bo");
        EXPECT_EQ(users[1].userName, "Ann");
    }
}

}  // namespace
