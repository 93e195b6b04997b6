// The game service a run gets: the local one by default, with its cloud folder from the flag,
// the setting or the data folder, and the player named by the setting or the computer account;
// the game's server when the flag or the setting names one, the flag winning.
#include "app/CommandLine.h"
#include "app/GameServiceSetup.h"
#include "platform/gameservice/HttpGameService.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/serviceprotocol/PlayerName.h"
#include "profile/PlayerNamePreference.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace App;
namespace fs = std::filesystem;

// Signs the service in and writes a cloud copy, polling as the game loop would.
void SignInAndWrite(Engine::GameService& service) {
    // The callbacks capture these flags by reference. A flag stays false both while the answer is
    // pending and when it reports failure, so either case shows as a loop that runs out.
    bool signedIn = false;
    bool written = false;
    service.Authenticate([&](bool ok) { signedIn = ok; });
    for (int frame = 0; frame < 10000 && !signedIn; ++frame) service.Poll();
    // A fatal check in a helper returns from the helper only; the calling test goes on and fails
    // again at its own checks.
    ASSERT_TRUE(signedIn);
    service.WriteSavedGame("GameSave", "{}", [&](bool ok) { written = ok; });
    // With a sleep of 1 ms per turn, the 10000 turns give the write at least ten seconds before
    // the test gives up.
    for (int frame = 0; frame < 10000 && !written; ++frame) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(written);
}

// Checks where the saved file really lands instead of asking the service for its folder. The
// expected paths are relative to the temporary folder, whose "data" subfolder is passed as the
// data folder; hence data/cloud for the default.
TEST(GameServiceSetup, TheLocalServiceKeepsItsCloudWhereTheFlagOrTheSettingSays) {
    struct Case {
        const char* name;
        std::string setting;  // "CloudFolder"
        std::string flag;     // --cloud-dir
        std::string expected;
    };
    const Case cases[] = {
        {"default", "", "", "data/cloud"},
        {"setting", "synced", "", "synced"},
        {"flag over setting", "synced", "elsewhere", "elsewhere"},
    };
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        Engine::MemoryPreferences prefs;
        // The key is written just for a row with a setting; otherwise it stays absent rather than
        // being stored as an empty string.
        if (!c.setting.empty()) prefs.SetString(CLOUD_FOLDER_KEY, (folder.Path() / c.setting).string());
        GameServiceOverrides overrides;
        if (!c.flag.empty()) overrides.cloudDir = (folder.Path() / c.flag).string();
        const std::unique_ptr<Engine::GameService> service = MakeGameService(prefs, folder.Path() / "data", overrides);
        ASSERT_NE(dynamic_cast<Engine::LocalGameService*>(service.get()), nullptr) << c.name;
        SignInAndWrite(*service);
        // The player's id is part of the path, so it is read after the sign-in. For the "setting"
        // row the file is synced/<id>/GameSave.json, named after the saved game written by the
        // helper.
        const fs::path copy = folder.Path() / c.expected / service->LocalPlayer().id / "GameSave.json";
        EXPECT_TRUE(fs::exists(copy)) << c.name << ": " << copy;
    }
}

TEST(GameServiceSetup, TheServerIsUsedWhenTheFlagOrTheSettingNamesOne) {
    TestSupport::TempFolder folder;
    Engine::MemoryPreferences prefs;
    // No server has to answer at this address: the test looks only at the type of service made and
    // never signs in or polls.
    prefs.SetString(GAME_SERVICE_URL_KEY, "http://127.0.0.1:1");
    EXPECT_NE(dynamic_cast<Engine::HttpGameService*>(MakeGameService(prefs, folder.Path(), {}).get()), nullptr);
    Engine::MemoryPreferences none;
    // The overrides are filled by position, the server address second, so reordering the struct's
    // members would change what this passes.
    EXPECT_NE(dynamic_cast<Engine::HttpGameService*>(MakeGameService(none, folder.Path(), {"", "http://127.0.0.1:1"}).get()),
              nullptr);
}

TEST(GameServiceSetup, ThePlayerIsNamedByTheSettingElseByTheComputerAccount) {
    Engine::MemoryPreferences prefs;
    // The account name differs between machines, so the test can check only that the result is a
    // valid player name, not what it is.
    const std::string fromAccount = LocalPlayerName(prefs);
    EXPECT_TRUE(Engine::ServiceProtocol::IsValidPlayerName(fromAccount)) << fromAccount;
    prefs.SetString(UITemplate::PlayerNamePreference::KEY, "Zoë the Bold");
    EXPECT_EQ(LocalPlayerName(prefs), "Zoë the Bold");
    prefs.SetString(UITemplate::PlayerNamePreference::KEY, "  bad\tname  ");  // edited by hand: made to follow the rule
    // The two spaces at each end are dropped and the tab becomes a single space.
    EXPECT_EQ(LocalPlayerName(prefs), "bad name");

    TestSupport::TempFolder folder;
    prefs.SetString(UITemplate::PlayerNamePreference::KEY, "Zoë the Bold");
    const std::unique_ptr<Engine::GameService> service = MakeGameService(prefs, folder.Path(), {});
    SignInAndWrite(*service);
    // Follows the name through to the signed-in player, beyond what LocalPlayerName returns. The
    // setting was put back first, since the hand-edited name was still stored.
    EXPECT_EQ(service->LocalPlayer().userName, "Zoë the Bold");
}

TEST(GameServiceFlags, TheCloudFolderAndTheServerComeFromTheCommandLine) {
    const ParseResult parsed =
        ParseCommandLine({"--cloud-dir", "/mnt/sync/pathwell", "--game-service", "http://127.0.0.1:8080"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.cloudDir, "/mnt/sync/pathwell");
    EXPECT_EQ(parsed.options.gameServiceUrl, "http://127.0.0.1:8080");

    struct Bad {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The first address lacks a scheme, the second has a scheme but no host, and the last line
    // ends before the folder is given.
    const Bad bad[] = {
        {{"--game-service", "127.0.0.1:8080"}, "--game-service expects an http:// or https:// address"},
        {{"--game-service", "http://"}, "--game-service expects an http:// or https:// address"},
        {{"--cloud-dir"}, "--cloud-dir needs a value"},
    };
    for (const Bad& b : bad) EXPECT_EQ(ParseCommandLine(b.arguments).error, b.error);

    for (const char* flag : {"--cloud-dir DIR", "--game-service URL"}) {
        EXPECT_NE(HelpText().find(flag), std::string::npos) << flag;
    }
}

}  // namespace
