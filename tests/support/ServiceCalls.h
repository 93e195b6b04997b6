// Calls a game service from a test as the game does, and polls it frame after frame (as the
// game loop does) until the completion has run, handing back its result. A frame is a short
// sleep here, since a service's work runs on its own thread; the bound only keeps a broken
// service from hanging the suite, and a call that never completes fails the test.
#pragma once

#include "platform/gameservice/GameService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

// Polls `service` until `done` holds; false when it still does not after many frames.
inline bool PollUntil(Engine::GameService& service, const std::function<bool()>& done) {
    constexpr int MAX_FRAMES = 30000;  // far beyond any request's time-out
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        service.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Runs `start` with a callback that keeps its arguments, polls until it was called and returns
// them; a default value (and a test failure) when it never was.
template <typename Result, typename Start>
Result Complete(Engine::GameService& service, Start start) {
    std::optional<Result> result;
    start([&result](auto&&... values) { result = Result{std::forward<decltype(values)>(values)...}; });
    if (!PollUntil(service, [&] { return result.has_value(); })) {
        ADD_FAILURE() << "the service never completed the call";
        return Result{};
    }
    return *result;
}

struct Success {
    bool ok = false;
};
struct TextResult {
    bool ok = false;
    std::string text;
};
struct BoardResult {
    bool ok = false;
    Engine::ServiceBoard board;
};
struct ProfilesResult {
    std::vector<Engine::ServiceUserProfile> profiles;
};

inline bool SignIn(Engine::GameService& s) {
    return Complete<Success>(s, [&](auto done) { s.Authenticate(done); }).ok;
}
inline bool Report(Engine::GameService& s, const std::string& board, int64_t value) {
    return Complete<Success>(s, [&](auto done) { s.ReportScore(board, value, done); }).ok;
}
inline bool Rename(Engine::GameService& s, const std::string& name) {
    return Complete<Success>(s, [&](auto done) { s.RenamePlayer(name, done); }).ok;
}
inline bool WriteCopy(Engine::GameService& s, const std::string& name, const std::string& text) {
    return Complete<Success>(s, [&](auto done) { s.WriteSavedGame(name, text, done); }).ok;
}
inline TextResult ReadCopy(Engine::GameService& s, const std::string& name) {
    return Complete<TextResult>(s, [&](auto done) { s.ReadSavedGame(name, done); });
}
inline BoardResult Scores(Engine::GameService& s, const std::string& board, int count) {
    return Complete<BoardResult>(s, [&](auto done) { s.LoadScores(board, count, done); });
}
inline std::vector<Engine::ServiceUserProfile> Users(Engine::GameService& s, std::vector<std::string> ids) {
    return Complete<ProfilesResult>(s, [&](auto done) { s.LoadUsers(ids, done); }).profiles;
}

}  // namespace TestSupport
