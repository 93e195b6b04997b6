// The game and its game service, in the real program. Without set-up, the local service keeps the
// cloud copy and the boards in the cloud folder. Against a real pathwell-server on loopback, two
// data folders are two players; each wins levels through the bot, and each sees the other on the
// same board with their name; a data folder's device key copied to a second folder reads the
// first's cloud copy there.
#include "server/ServerProcess.h"
#include "platform/gameservice/DeviceKeyFile.h"
#include "platform/gameservice/HttpGameService.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/gameservice/SystemAccount.h"
#include "platform/prefs/SqlitePreferences.h"
#include "support/LogGuard.h"
#include "support/ProgramLauncher.h"
#include "support/ServiceCalls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

constexpr const char* EASY_BOARD = "pathwell.easy";

// A data folder whose player is `name` and has allowed the game service.
fs::path AllowingDataFolder(const fs::path& data, const std::string& name) {
    Engine::SqlitePreferences prefs(data);
    prefs.SetString("PlayerName", name);
    prefs.SetInt("GooglePlayMessageAllowed", 1);
    return data;
}

TEST(GameWithLocalService, KeepsTheCloudCopyAndTheBoardsInTheCloudFolder) {
    TempFolder temp;
    const fs::path data = AllowingDataFolder(temp.Path() / "data", "Ann");
    const fs::path cloud = temp.Path() / "synced";
    const ProgramResult run = RunProgram(
        PATHWELL_BINARY, {"--headless", "--data-dir", data.string(), "--autoplay", "LP1_level-1", "--cloud-dir", cloud.string()},
        temp.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Another game on the same cloud folder, as the same computer account.
    Engine::LocalGameService elsewhere(cloud, {Engine::LocalPlayerId(Engine::CurrentSystemAccount().login), "Ann"});
    ASSERT_TRUE(SignIn(elsewhere));
    const TextResult copy = ReadCopy(elsewhere, "GameSave");
    ASSERT_TRUE(copy.ok);
    EXPECT_EQ(copy.text, Engine::SqlitePreferences(data).GetString("GameSave"));
    EXPECT_NE(copy.text, "");
    const BoardResult easy = Scores(elsewhere, EASY_BOARD, 10);
    ASSERT_TRUE(easy.ok);
    ASSERT_TRUE(easy.board.own.has_value());
    EXPECT_EQ(easy.board.own->value, 3);
    EXPECT_EQ(Users(elsewhere, {elsewhere.LocalPlayer().id}).at(0).userName, "Ann");
    EXPECT_FALSE(fs::exists(data / "cloud")) << "the flag moved the cloud folder";
}

class GameAgainstServer : public ::testing::Test {
protected:
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

    fs::path DataFolder(const std::string& folderName, const std::string& name) const {
        return AllowingDataFolder(temp.Path() / folderName, name);
    }
    // The bot wins `levels` in the real program on `data`, signed in to the server.
    ProgramResult Autoplay(const fs::path& data, const std::string& levels) const {
        return RunProgram(PATHWELL_BINARY,
                          {"--headless", "--data-dir", data.string(), "--autoplay", levels, "--game-service", Url()},
                          temp.Path());
    }
    // A client in this process signed in with `data`'s device key.
    std::unique_ptr<Engine::HttpGameService> ClientOf(const fs::path& data) const {
        Engine::HttpServiceSettings settings;
        settings.url = Url();
        settings.keyFile = data / Engine::DeviceKeyFile::FILE_NAME;
        settings.playerName = "Unused";  // set only when registering, and these are registered
        auto client = std::make_unique<Engine::HttpGameService>(settings);
        EXPECT_TRUE(SignIn(*client));
        return client;
    }

    TempFolder temp;
    ServerTests::ServerProcess server{true};  // the board table the program ships with
};

TEST_F(GameAgainstServer, TwoDataFoldersSeeEachOtherOnTheBoardOfTheLevelsTheyWon) {
    ASSERT_TRUE(server.Running()) << server.Output();
    const fs::path ann = DataFolder("ann", "Ann");
    const fs::path bea = DataFolder("bea", "Bea");
    const ProgramResult annRun = Autoplay(ann, "LP1_level-1");
    ASSERT_EQ(annRun.exitCode, 0) << annRun.output;
    for (const char* level : {"LP1_level-1", "LP1_level-2"}) {
        const ProgramResult beaRun = Autoplay(bea, level);
        ASSERT_EQ(beaRun.exitCode, 0) << beaRun.output;
    }

    const auto annClient = ClientOf(ann);
    const auto beaClient = ClientOf(bea);
    EXPECT_EQ(annClient->LocalPlayer().userName, "Ann");
    EXPECT_EQ(beaClient->LocalPlayer().userName, "Bea");
    const BoardResult seen = Scores(*annClient, EASY_BOARD, 10);
    ASSERT_TRUE(seen.ok);
    ASSERT_EQ(seen.board.top.size(), 2u);
    EXPECT_EQ(seen.board.top[0].userId, beaClient->LocalPlayer().id);
    EXPECT_EQ(seen.board.top[0].value, 6) << "two levels of the group, three stars each";
    EXPECT_EQ(seen.board.top[0].rank, 1);
    EXPECT_EQ(seen.board.top[1].userId, annClient->LocalPlayer().id);
    EXPECT_EQ(seen.board.top[1].value, 3);
    EXPECT_EQ(seen.board.top[1].rank, 2);
    ASSERT_TRUE(seen.board.own.has_value());
    EXPECT_EQ(seen.board.own->userId, annClient->LocalPlayer().id);

    const std::vector<Engine::ServiceUserProfile> names =
        Users(*beaClient, {seen.board.top[0].userId, seen.board.top[1].userId});
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].userName, "Bea");
    EXPECT_EQ(names[1].userName, "Ann");
}

TEST_F(GameAgainstServer, TheCloudCopyOfOneDataFolderIsReadWithItsKeyInAnother) {
    ASSERT_TRUE(server.Running()) << server.Output();
    const fs::path ann = DataFolder("ann", "Ann");
    const ProgramResult run = Autoplay(ann, "LP1_level-1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string localCopy = Engine::SqlitePreferences(ann).GetString("GameSave");
    ASSERT_NE(localCopy, "") << "the game saved on quit";

    const fs::path secondDevice = temp.Path() / "second-device";
    fs::create_directories(secondDevice);
    fs::copy_file(ann / Engine::DeviceKeyFile::FILE_NAME, secondDevice / Engine::DeviceKeyFile::FILE_NAME);
    const auto client = ClientOf(secondDevice);
    EXPECT_EQ(client->LocalPlayer().userName, "Ann");
    const TextResult cloud = ReadCopy(*client, "GameSave");
    ASSERT_TRUE(cloud.ok);
    EXPECT_EQ(cloud.text, localCopy);
}

}  // namespace
