// The game's one door to the platform's game service: signing the player in, the cloud copy of
// the saved game (written after every local save, read and merged at sign-in), score reports and
// the boards of the leaderboard screens. Everything is class-wide on the installed service
// (Engine::GameService::Current()); the component, kept across scene loads, starts the sign-in
// and the cloud sync once, when the player has allowed the game service.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gameservice/GameService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace UITemplate {

class SocialFunctions : public Engine::Component {
    ENGINE_COMPONENT(SocialFunctions)
public:
    // The name of the cloud copy: the same as the saved game's preference key.
    static constexpr const char* SAVE_NAME = "GameSave";
    // How many top entries a board shows.
    static constexpr int BOARD_SIZE = 10;

    using ScoresCallback = std::function<void(std::optional<Engine::ServiceScore> own, std::vector<Engine::ServiceScore> scores,
                                              std::vector<Engine::ServiceUserProfile> users)>;
    using UsersCallback = std::function<void(std::vector<Engine::ServiceUserProfile> users)>;

    // Raised each time a cloud sync has ended, whatever its outcome.
    static inline Engine::Event<> OnSaveLoadFromCloud;
    // True from the first end of a cloud sync heard by an active component; never reset.
    static inline bool SaveLoaded = false;

    // The component kept across scene loads; creates an object "SocialFunctions" with one when
    // there is none. Valid until that object is destroyed.
    static SocialFunctions& Instance();

    // Asks the service to sign the local player in; `done` gets whether that worked. A sign-in
    // that worked first brings the service up to date: the name chosen while signed out, the
    // stars won before.
    static void Login(std::function<void(bool success)> done);
    // True while the local player is signed in to the service.
    static bool IsLogined();
    // Signs in, then reads the cloud copy and merges it; a refused sign-in ends the sync at once
    // (one log line) and keeps the local profile.
    static void ConnectWithSave();
    // Stores `data` (the saved-game text just written) as the cloud copy; only while signed in.
    static void SaveGame(const std::string& data);
    // Reads the cloud copy and hands it to OnLoadSaveGame.
    static void LoadSaveGame();
    // Merges a cloud copy read with `success`: the copy with the later save date wins, a tie
    // keeps the local profile; an unreadable copy changes nothing. Always raises
    // OnSaveLoadFromCloud at the end.
    static void OnLoadSaveGame(bool success, const std::string& saveString);

    // The service's board id for board type `leaderBoardType` (a level-group name or
    // "Default") on this platform; empty when the record has no boards for it.
    static std::string GetLeaderBoardName(const std::string& leaderBoardType);
    // Fetches board `leaderboardName` (a board id) for the leaderboard screen: signs in first
    // when needed (once), then calls `callback` exactly once, on the main thread, with the
    // player's own entry, the top BOARD_SIZE entries in rank order and the profile of each entry
    // at the same index. Without the player's permission, a refused sign-in or a failed fetch
    // the callback is not called.
    static void GetScores(const std::string& leaderboardName, ScoresCallback callback);
    // Opens the game's board screen for board type `leaderBoardType` (see LeaderBoardManager::
    // Open), signing in first (once) when the player allowed the service and is not signed in yet;
    // a refused sign-in opens nothing.
    static void ShowLeaderBoard(const std::string& leaderBoardType);
    // The profiles of the players of `scores`, in the same order (an unknown or unanswered one
    // has its id and an empty name).
    static void GetUsers(const std::vector<Engine::ServiceScore>& scores, UsersCallback callback);
    // Reports `score` to the board of type `leaderBoardType` while signed in; logs the answer.
    static void ReportProgress(const std::string& leaderBoardType, int64_t score);

    // Back to a fresh process: no instance, no sync heard, no listeners (tests).
    static void Reset();

    // Becomes the instance and survives scene loads, or destroys its own object when one lives
    // already. The instance hands every local save on as the cloud copy and reports the boards
    // after every level won.
    void Awake() override;
    // Listens for the end of a cloud sync, which sets SaveLoaded.
    void OnEnable() override;
    void OnDisable() override;
    // Signs in and syncs when the player has allowed the game service.
    void Start() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    static void FetchBoard(const std::string& leaderboardName, ScoresCallback callback);
    // After every successful sign-in: what the player did while signed out reaches the service
    // (the name chosen meanwhile, the stars won before).
    static void CatchUpAfterSignIn();
    static void InstallCloudCopy(const std::string& saveString);

    static inline SocialFunctions* _instance = nullptr;
    Engine::SubscriptionId _syncSubscription = 0;
    Engine::SubscriptionId _saveSubscription = 0;
    Engine::SubscriptionId _levelSubscription = 0;
};

}  // namespace UITemplate
