// A game service for tests, scripted case by case: it answers every request at once, when polled
// (by the test or the game loop), or only when the test releases the answers (a slow network), lets the sign-in and the other requests succeed or fail, keeps the cloud copies and one
// board in memory, and records every call. It installs itself as the current service for its
// lifetime (make it after the GameHarness, whose set-up may install a service of its own).
#pragma once

#include "platform/gameservice/GameService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

class FakeGameService final : public Engine::GameService {
public:
    enum class Answer { AtOnce, OnPoll, Held };

    struct Report {
        std::string boardId;
        int64_t value = 0;
        bool operator==(const Report&) const = default;
    };

    FakeGameService();
    ~FakeGameService() override;
    FakeGameService(const FakeGameService&) = delete;
    FakeGameService& operator=(const FakeGameService&) = delete;

    // The script.
    Answer answer = Answer::AtOnce;
    bool signInSucceeds = true;
    bool requestsSucceed = true;  // everything but the sign-in
    Engine::ServiceUserProfile localPlayer{"p-me", "Me"};
    std::map<std::string, std::string> savedGames;              // cloud copies by name
    Engine::ServiceBoard board;                                  // what every LoadScores delivers
    std::map<std::string, std::string> userNames;                // LoadUsers answers by id

    // What was asked.
    int signIns = 0;
    std::vector<std::string> loadedBoards;                       // board id of every LoadScores
    std::vector<std::vector<std::string>> loadedUsers;           // ids of every LoadUsers
    std::vector<Report> reports;
    std::vector<std::pair<std::string, std::string>> writes;     // (name, text) of every write
    int reads = 0;

    // Signs the local player in without a request (a sign-in of an earlier run).
    void SignInNow() { _authenticated = true; }
    // Answers kept for Poll or Release.
    size_t Waiting() const { return _waiting.size(); }
    // Delivers the answers kept so far (Answer::Held; Poll delivers them for OnPoll).
    void Release();

    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    Engine::ServiceUserProfile LocalPlayer() const override;
    void RenamePlayer(const std::string& name, std::function<void(bool)> done) override;
    void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<Engine::ServiceUserProfile>)> done) override;
    void LoadScores(const std::string& boardId, int count, std::function<void(bool, Engine::ServiceBoard)> done) override;
    void ReportScore(const std::string& boardId, int64_t value, std::function<void(bool)> done) override;
    void WriteSavedGame(const std::string& name, const std::string& text, std::function<void(bool)> done) override;
    void ReadSavedGame(const std::string& name, std::function<void(bool, std::string)> done) override;
    void Poll() override;

private:
    // Runs `completion` now or keeps it for Poll or Release, by the script.
    void Deliver(std::function<void()> completion);

    bool _authenticated = false;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace TestSupport
