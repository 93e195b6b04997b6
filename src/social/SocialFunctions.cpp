// The game-service facade: sign-in, the cloud sync and its merge, board fetches and reports.
#include "social/SocialFunctions.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/KeepFirstAcrossScenes.h"
#include "platform/core/World.h"
#include "profile/PlayerNamePreference.h"
#include "profile/ProgressRecords.h"
#include "profile/SaveGameText.h"
#include "profile/Scores.h"
#include "services/Utilities.h"
#include "social/GooglePlayMessage.h"
#include "social/LeaderBoardManager.h"
#include "social/ScoreReporter.h"

#include <utility>

namespace UITemplate {
namespace {

using Engine::GameService;

// How much of a cloud copy a log line quotes; a copy is a few hundred bytes, a damaged one may be
// anything up to the service's limit.
constexpr size_t MAX_LOGGED_COPY_BYTES = 300;

// The record's platform entry whose board ids this build's service knows.
Platform ServicePlatform() {
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::IPhonePlayer: return Platform::GameCenter;
        case Engine::RuntimePlatform::Android: return Platform::PlayGames;
        case Engine::RuntimePlatform::Desktop:
        case Engine::RuntimePlatform::WebGL: break;
    }
    return Platform::Pathwell;
}

}  // namespace

SocialFunctions& SocialFunctions::Instance() {
    if (_instance) return *_instance;
    auto* made = Engine::World::Current().CreateObject("SocialFunctions").AddComponent<SocialFunctions>();
    // Normally set by Awake; a component made while a scene is being built wakes later.
    if (!_instance) _instance = made;
    return *_instance;
}

void SocialFunctions::Login(std::function<void(bool)> done) {
    GameService::Current().Authenticate([done = std::move(done)](bool success) {
        if (success) CatchUpAfterSignIn();
        done(success);
    });
}

// A name chosen in the settings while the service was out of reach stayed on this device; the
// service keeps the name it last took. A player who never chose one keeps the service's name
// (another device's choice, say).
void SocialFunctions::CatchUpAfterSignIn() {
    GameService& service = GameService::Current();
    const std::string chosen = PlayerNamePreference::Stored();
    if (!chosen.empty() && chosen != service.LocalPlayer().userName) {
        service.RenamePlayer(chosen, [](bool success) {
            if (!success) Engine::Log::Write("Not Success rename the player on the game service");
        });
    }
    ScoreReporter::ReportEveryBoard();
}

bool SocialFunctions::IsLogined() { return GameService::Current().IsAuthenticated(); }

void SocialFunctions::ConnectWithSave() {
    Login([](bool success) {
        if (success) {
            LoadSaveGame();
            return;
        }
        Engine::Log::Write("Not Success Login GameCenter");
        OnSaveLoadFromCloud.Raise();
    });
}

void SocialFunctions::SaveGame(const std::string& data) {
    if (!IsLogined()) return;
    GameService::Current().WriteSavedGame(SAVE_NAME, data, [](bool success) {
        if (!success) Engine::Log::Write("Not Success save game to the cloud");
    });
}

void SocialFunctions::LoadSaveGame() {
    GameService::Current().ReadSavedGame(SAVE_NAME, [](bool success, std::string text) { OnLoadSaveGame(success, text); });
}

void SocialFunctions::OnLoadSaveGame(bool success, const std::string& saveString) {
    Engine::Log::Write("Load save data " + saveString.substr(0, MAX_LOGGED_COPY_BYTES) +
                       (saveString.size() > MAX_LOGGED_COPY_BYTES ? "..." : ""));
    if (!success) {
        OnSaveLoadFromCloud.Raise();
        Engine::Log::Write("Error load saved data");
        return;
    }
    if (!saveString.empty()) InstallCloudCopy(saveString);
    OnSaveLoadFromCloud.Raise();
}

// The date is compared before the copy is read into a profile: reading applies the sound, music,
// consent and language switches at once, and a copy that loses must not touch them.
void SocialFunctions::InstallCloudCopy(const std::string& saveString) {
    std::string problem;
    const std::optional<DateTime> cloudDate = SaveGameText::ReadSaveDate(saveString, problem);
    if (!cloudDate) {
        // The next save replaces the cloud copy, so its text is kept in the store first.
        Engine::Log::Write("The cloud copy of the saved game cannot be read (" + problem + "); the local profile is kept");
        Scores::KeepUnreadableText(saveString);
        return;
    }
    const DateTime localDate = Scores::Instance().LastSaveDate;
    Engine::Log::Write("cloud " + cloudDate->ToIsoString() + " ? local " + localDate.ToIsoString());
    if (*cloudDate > localDate) Scores::SetInstance(Scores::StringToData(saveString));
}

std::string SocialFunctions::GetLeaderBoardName(const std::string& leaderBoardType) {
    return Utilities::AppInfo().GetLeaderBoardIdByName(ServicePlatform(), leaderBoardType);
}

void SocialFunctions::GetScores(const std::string& leaderboardName, ScoresCallback callback) {
    if (!GooglePlayMessage::GooglePlayMessageAllowed()) return;
    if (IsLogined()) {
        FetchBoard(leaderboardName, std::move(callback));
        return;
    }
    Login([leaderboardName, callback = std::move(callback)](bool success) mutable {
        if (success) FetchBoard(leaderboardName, std::move(callback));
    });
}

void SocialFunctions::FetchBoard(const std::string& leaderboardName, ScoresCallback callback) {
    GameService::Current().LoadScores(
        leaderboardName, BOARD_SIZE, [leaderboardName, callback = std::move(callback)](bool success, Engine::ServiceBoard board) {
            if (!success) {
                Engine::Log::Write("Not Success load scores of " + leaderboardName);
                return;
            }
            GetUsers(board.top, [callback, board](std::vector<Engine::ServiceUserProfile> users) {
                callback(board.own, board.top, std::move(users));
            });
        });
}

void SocialFunctions::GetUsers(const std::vector<Engine::ServiceScore>& scores, UsersCallback callback) {
    std::vector<std::string> ids;
    ids.reserve(scores.size());
    for (const Engine::ServiceScore& score : scores) ids.push_back(score.userId);
    GameService::Current().LoadUsers(ids, [ids, callback = std::move(callback)](std::vector<Engine::ServiceUserProfile> users) {
        // Every entry gets a profile at its own index, so a board still lists its values when
        // the names could not be loaded.
        users.resize(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            if (users[i].id.empty()) users[i].id = ids[i];
        }
        callback(std::move(users));
    });
}

void SocialFunctions::ShowLeaderBoard(const std::string& leaderBoardType) {
    if (GooglePlayMessage::GooglePlayMessageAllowed() && !IsLogined()) {
        Login([leaderBoardType](bool success) {
            if (success) LeaderBoardManager::Open(leaderBoardType);
        });
        return;
    }
    LeaderBoardManager::Open(leaderBoardType);
}

void SocialFunctions::ReportProgress(const std::string& leaderBoardType, int64_t score) {
    if (!IsLogined()) return;
    const std::string id = GetLeaderBoardName(leaderBoardType);
    GameService::Current().ReportScore(id, score, [id](bool success) {
        Engine::Log::Write(std::string(success ? "Success" : "Not Success") + " report score to " + id);
    });
}

void SocialFunctions::Reset() {
    _instance = nullptr;
    SaveLoaded = false;
    OnSaveLoadFromCloud = {};
}

void SocialFunctions::Awake() {
    if (!Engine::KeepFirstAcrossScenes(*this, _instance)) return;
    _saveSubscription = Scores::OnSaveWritten.Subscribe([](const std::string& text) { SaveGame(text); });
    _levelSubscription = ProgressRecords::OnLevelRecorded.Subscribe(
        [](std::string_view, int pack, int) { ScoreReporter::ReportAfterLevelWon(pack); });
}

void SocialFunctions::OnEnable() {
    _syncSubscription = OnSaveLoadFromCloud.Subscribe([] { SaveLoaded = true; });
}

void SocialFunctions::OnDisable() { OnSaveLoadFromCloud.Unsubscribe(_syncSubscription); }

void SocialFunctions::Start() {
    if (_instance != this) return;
    if (GooglePlayMessage::GooglePlayMessageAllowed()) ConnectWithSave();
}

void SocialFunctions::OnDestroy() {
    if (_instance != this) return;
    Scores::OnSaveWritten.Unsubscribe(_saveSubscription);
    ProgressRecords::OnLevelRecorded.Unsubscribe(_levelSubscription);
    _instance = nullptr;
}

void SocialFunctions::Register(Engine::ComponentRegistry& registry) { registry.Register<SocialFunctions>([](auto&) {}); }

namespace {
const bool registered = Engine::ResetHooks::Add("social functions", SocialFunctions::Reset);
}  // namespace

}  // namespace UITemplate
