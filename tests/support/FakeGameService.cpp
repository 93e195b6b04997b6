/*
 * Answers game service requests from the script fields. Each request is recorded when it is made,
 * then its completion goes through Deliver, which runs it or queues it for Poll or Release.
 * Success is worked out when the completion runs, so a script changed while answers wait applies
 * to them too.
 */
#include "support/FakeGameService.h"

#include <utility>

namespace TestSupport {

FakeGameService::FakeGameService() { Engine::GameService::Use(this); }

FakeGameService::~FakeGameService() {
    // A service installed after this one stays current when this one goes.
    if (&Engine::GameService::Current() == this) Engine::GameService::Use(nullptr);
}

void FakeGameService::Deliver(std::function<void()> completion) {
    if (answer == Answer::AtOnce) {
        completion();
    } else {
        _waiting.push_back(std::move(completion));
    }
}

void FakeGameService::Release() {
    // The queue is emptied before any completion runs, because a completion may make a new request
    // that is queued in turn. Such a request waits for the next Release instead of disturbing this
    // loop.
    std::vector<std::function<void()>> due = std::move(_waiting);
    _waiting.clear();
    for (const auto& completion : due) completion();
}

void FakeGameService::Poll() {
    if (answer == Answer::OnPoll) Release();
}

void FakeGameService::Authenticate(std::function<void(bool)> done) {
    ++signIns;
    Deliver([this, done = std::move(done)] {
        // A failed sign-in does not sign out a player who is already in. The state changes before
        // the callback, which may query it.
        _authenticated = _authenticated || signInSucceeds;
        done(signInSucceeds);
    });
}

Engine::ServiceUserProfile FakeGameService::LocalPlayer() const {
    return _authenticated ? localPlayer : Engine::ServiceUserProfile{};
}

void FakeGameService::RenamePlayer(const std::string& name, std::function<void(bool)> done) {
    Deliver([this, name, done = std::move(done)] {
        if (requestsSucceed) localPlayer.userName = name;
        done(requestsSucceed);
    });
}

void FakeGameService::LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<Engine::ServiceUserProfile>)> done) {
    loadedUsers.push_back(ids);
    Deliver([this, ids = std::move(ids), done = std::move(done)] {
        std::vector<Engine::ServiceUserProfile> users;
        if (requestsSucceed) {
            // An id without a scripted name still gets a profile, with an empty name; a failed
            // request delivers an empty list.
            for (const std::string& id : ids) users.push_back({id, userNames.count(id) ? userNames.at(id) : ""});
        }
        done(std::move(users));
    });
}

void FakeGameService::LoadScores(const std::string& boardId, int /*count*/, std::function<void(bool, Engine::ServiceBoard)> done) {
    loadedBoards.push_back(boardId);
    Deliver([this, done = std::move(done)] {
        const bool ok = requestsSucceed && _authenticated;
        done(ok, ok ? board : Engine::ServiceBoard{});
    });
}

void FakeGameService::ReportScore(const std::string& boardId, int64_t value, std::function<void(bool)> done) {
    reports.push_back({boardId, value});
    Deliver([this, done = std::move(done)] { done(requestsSucceed && _authenticated); });
}

void FakeGameService::WriteSavedGame(const std::string& name, const std::string& text, std::function<void(bool)> done) {
    writes.emplace_back(name, text);
    Deliver([this, name, text, done = std::move(done)] {
        const bool ok = requestsSucceed && _authenticated;
        if (ok) savedGames[name] = text;
        done(ok);
    });
}

void FakeGameService::ReadSavedGame(const std::string& name, std::function<void(bool, std::string)> done) {
    ++reads;
    Deliver([this, name, done = std::move(done)] {
        const bool ok = requestsSucceed && _authenticated;
        const auto it = savedGames.find(name);
        // A missing copy is a success with empty text, so callers tell it from a failure by the
        // flag.
        done(ok, ok && it != savedGames.end() ? it->second : std::string());
    });
}

}  // namespace TestSupport
