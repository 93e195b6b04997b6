// The application's record: its name, store ids, support and social addresses, the coin
// amounts of rewards and purchases, and the game-service leaderboard ids per platform. Authored
// in content/resources/AppInfo.json; a field the file does not give keeps the value below.
#pragma once

#include "platform/core/FieldCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UITemplate {

// The platform's game service a leaderboard id belongs to: the phones' own services, and the
// game's own service (the desktop and the web).
enum class Platform : int32_t { GameCenter = 0, PlayGames = 1, Pathwell = 2 };

struct LeaderBoard {
    std::string Name;  // the board the game means: a level-group name or "Default"
    std::string Id;    // the board's id on that platform's game service
};

struct LeaderBoardsInPlatform {
    UITemplate::Platform Platform = UITemplate::Platform::GameCenter;
    std::vector<LeaderBoard> LeaderBoards;
};

class AppInfo {
public:
    static constexpr const char* RESOURCE_NAME = "AppInfo";
    static constexpr int FORMAT = 1;
    // The maker's name that every full application name starts with.
    static constexpr const char* MAKER_PREFIX = "Tarnwick: ";

    std::string ShortAppName = "[YOUR_APP_NAME]";
    std::string BundleId = "[YOUR_BUNDLE_ID]";
    std::string PlayStorePublisherName = "[YOUR_GOOGLEPLAY_PUBLISHER_NAME]";
    std::string AppStoreId = "[YOUR_APPSTORE_ID]";
    std::string AppStoreHomepage = "[YOUR_APPSTORE_PUBLISHER_LINK]";  // complete link, used as stored
    std::string SupportEmail = "[YOUR_SUPPORT_EMAIL]";
    std::string PrivacyPolicy = "[YOUR_PRIVACY_POLICY_LINK]";         // complete link, used as stored
    std::string FacebookId = "[YOUR_FACEBOOK_PAGE_ID]";
    std::string TwitterName = "[YOUR_TWITTER_PAGE_NAME]";
    int RewardedVideoAmount = 15;  // coins for a watched rewarded video
    int NumCoinForHint = 15;       // price of a hint in coins
    int NumCoinForSkipGame = 30;   // balance the skip button needs
    std::vector<LeaderBoardsInPlatform> LeaderBoards;

    // The full name: MAKER_PREFIX followed by ShortAppName.
    std::string AppName() const;
    // The app's page in the Android store app.
    std::string PlayStoreLink() const;
    // The app's page on the Android store's web site.
    std::string PlayStoreShareLink() const;
    // The publisher's page on the Android store's web site.
    std::string PlayStoreHomepage() const;
    // The app's page in the iOS store app.
    std::string AppStoreLink() const;
    // The app's page on the iOS store's web site.
    std::string AppStoreShareLink() const;
    std::string FacebookLink() const;
    std::string TwitterLink() const;

    // The first entry for `platform`; without one the first entry; with none an empty entry.
    LeaderBoardsInPlatform GetLeaderBoardsByPlatform(UITemplate::Platform platform) const;
    // The id of the first board named `leaderBoardName` (exact comparison) among the boards of
    // `platform`; without a match the first board's id; without boards an empty id.
    std::string GetLeaderBoardIdByName(UITemplate::Platform platform, const std::string& leaderBoardName) const;
    static std::string GetLeaderBoardIdByName(const LeaderBoardsInPlatform& entry, const std::string& leaderBoardName);

    // The record in a parsed document. A document that is not a record of this format gives
    // the initial values; a member of the wrong kind keeps its initial value. Each problem is
    // one log line naming `file` (and the member).
    static AppInfo FromJson(const Engine::Json& document, const std::string& file);
};

}  // namespace UITemplate
