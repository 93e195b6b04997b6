// The game service of a computer without one: the local player is signed in as soon as they
// ask, cloud copies are files in a cloud folder (which a sync program may share between
// devices) and the boards are a SQLite file in the same folder, so games sharing the folder see
// each other's players and scores.
//
// The disk work runs on the service's own thread (in the browser, which has none, from Poll
// before the completions). Every completion, a sign-in included, runs from the Poll after the
// work finished (at the earliest the next frame), never during the call, as
// with a service over the network.
#pragma once

#include "platform/gameservice/CloudFiles.h"
#include "platform/gameservice/CompletionQueue.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/LocalBoards.h"
#include "platform/gameservice/ServiceWorker.h"

#include <filesystem>

namespace Engine {

class LocalGameService final : public GameService {
public:
    // The boards file in a cloud folder.
    static constexpr const char* BOARDS_FILE = "boards.sqlite";

    // `player` is who signs in; their id must be file-safe (see LocalPlayerId).
    LocalGameService(const std::filesystem::path& cloudFolder, ServiceUserProfile player);
    // Finishes the disk work already asked for (a cloud copy written at quit is kept); the
    // completions not yet polled are dropped.
    ~LocalGameService() override = default;

    void Authenticate(std::function<void(bool success)> done) override;
    bool IsAuthenticated() const override { return _signedIn; }
    ServiceUserProfile LocalPlayer() const override;
    void RenamePlayer(const std::string& name, std::function<void(bool success)> done) override;
    void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<ServiceUserProfile>)> done) override;
    void LoadScores(const std::string& boardId, int count, std::function<void(bool success, ServiceBoard)> done) override;
    void ReportScore(const std::string& boardId, int64_t value, std::function<void(bool success)> done) override;
    void WriteSavedGame(const std::string& name, const std::string& text, std::function<void(bool success)> done) override;
    void ReadSavedGame(const std::string& name, std::function<void(bool success, std::string text)> done) override;
    void Poll() override {
        _worker.RunQueued();
        _completions.RunPending();
    }

private:
    CompletionQueue _completions;
    const CloudFiles _files;   // read by the worker only
    LocalBoards _boards;       // used by the worker only
    ServiceUserProfile _player;
    bool _signedIn = false;
    ServiceWorker _worker{ServiceWorker::UNLIMITED};  // last: it stops before the rest goes
};

}  // namespace Engine
