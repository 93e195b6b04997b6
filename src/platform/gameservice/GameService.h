// The platform's game service as the game sees it: signing the local player in, the cloud copy
// of a saved game, leaderboards and the profiles of the players on them. The runner installs one
// (on the desktop the local service, or the client of `pathwell-server`); tests install their own.
//
// Completions run on the main thread only: during the call itself when the answer is known
// without waiting (a refused sign-in, say), otherwise from Poll, which the game loop calls once
// per frame. Nothing here ever blocks the caller on a disk or the network.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// One entry of a leaderboard: players with the same value share a rank.
struct ServiceScore {
    int rank = 0;        // 1 for the best value
    int64_t value = 0;
    std::string userId;
};

// What the service tells about a player.
struct ServiceUserProfile {
    std::string id;
    std::string userName;
};

// A leaderboard as delivered: the local player's own entry (none when they have no score on it)
// and the top entries in rank order.
struct ServiceBoard {
    std::optional<ServiceScore> own;
    std::vector<ServiceScore> top;
};

class GameService {
public:
    virtual ~GameService() = default;

    // Signs the local player in; `done` gets whether that worked.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // True once a sign-in succeeded in this run.
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player (empty id before a sign-in).
    virtual ServiceUserProfile LocalPlayer() const = 0;
    // Gives the local player the name `name` (already checked by the game's name rule) on the
    // service, so other players see it on the boards; `done` gets whether the service took it.
    virtual void RenamePlayer(const std::string& name, std::function<void(bool success)> done) = 0;

    // Profiles of `ids`, in the same order; an unknown id gives a profile with that id and an
    // empty name. `done` gets an empty list when the service could not answer.
    virtual void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<ServiceUserProfile>)> done) = 0;
    // The top `count` entries of board `boardId` and the local player's own entry; `done` gets
    // false (and an empty board) when the service could not answer or nobody is signed in.
    virtual void LoadScores(const std::string& boardId, int count, std::function<void(bool success, ServiceBoard)> done) = 0;
    // Records `value` for the local player on board `boardId` (a board keeps each player's best).
    virtual void ReportScore(const std::string& boardId, int64_t value, std::function<void(bool success)> done) = 0;

    // Stores `text` as the local player's saved game called `name`.
    virtual void WriteSavedGame(const std::string& name, const std::string& text, std::function<void(bool success)> done) = 0;
    // Reads the local player's saved game called `name`: success with an empty text when there
    // is none yet; failure when the service could not answer.
    virtual void ReadSavedGame(const std::string& name, std::function<void(bool success, std::string text)> done) = 0;

    // Runs the completions that have arrived since the last call, on the calling thread.
    virtual void Poll() = 0;

    // The installed service; without one, a service that refuses every sign-in.
    static GameService& Current();
    // Installs the service the game uses from now on (not owned; null goes back to the default).
    static void Use(GameService* service);
};

}  // namespace Engine
