// The client of `pathwell-server`, the game's own service over HTTP: sign-in with the device key
// this device keeps (registering on the first sign-in), cloud copies, boards and profiles.
//
// Every request runs on the service's one worker thread with a connect time-out and read and
// write time-outs, so an unreachable or stalled server fails the request after a few seconds and
// never holds up a frame; every completion runs from a later Poll on the main thread.
#pragma once

#include "platform/gameservice/CompletionQueue.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/ServiceWorker.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

struct HttpServiceSettings {
    std::string url;                 // "http://host:port" of the server
    std::filesystem::path keyFile;   // the device key file (see DeviceKeyFile)
    std::string playerName;          // the name a first sign-in registers (already a valid name)
    int connectTimeoutMs = 2000;     // to open the connection
    int transferTimeoutMs = 3000;    // for each read and each write of a request
    int closeWithinMs = 3000;        // how long closing may still send what was asked for
};

class HttpGameService final : public GameService {
public:
    explicit HttpGameService(HttpServiceSettings settings);
    // Still sends the requests already asked for during `closeWithinMs` (a score or a cloud copy
    // at quit), then drops the rest and cuts short the one in flight; completions not yet polled
    // are dropped.
    ~HttpGameService() override;

    void Authenticate(std::function<void(bool success)> done) override;
    bool IsAuthenticated() const override { return _signedIn; }
    ServiceUserProfile LocalPlayer() const override { return _player; }
    void RenamePlayer(const std::string& name, std::function<void(bool success)> done) override;
    void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<ServiceUserProfile>)> done) override;
    void LoadScores(const std::string& boardId, int count, std::function<void(bool success, ServiceBoard)> done) override;
    void ReportScore(const std::string& boardId, int64_t value, std::function<void(bool success)> done) override;
    void WriteSavedGame(const std::string& name, const std::string& text, std::function<void(bool success)> done) override;
    void ReadSavedGame(const std::string& name, std::function<void(bool success, std::string text)> done) override;
    void Poll() override { _completions.RunPending(); }

private:
    class Connection;

    // Runs `work` on the worker with the connection and `done` with its result from a later Poll.
    template <typename Result>
    void OnWorker(std::function<Result(Connection&)> work, std::function<void(Result)> done);

    CompletionQueue _completions;
    std::unique_ptr<Connection> _connection;  // used by the worker only
    ServiceUserProfile _player;               // empty until a sign-in succeeded
    bool _signedIn = false;
    ServiceWorker _worker;  // last: it stops before the rest goes
};

}  // namespace Engine
