// The installed game service, with a service that has nobody to sign in as the default: a game
// without a configured service behaves as a device whose player never signed in.
#include "platform/gameservice/GameService.h"

#include "platform/base/ResetHooks.h"

namespace Engine {
namespace {

class NoGameService final : public GameService {
public:
    void Authenticate(std::function<void(bool)> done) override { done(false); }
    bool IsAuthenticated() const override { return false; }
    ServiceUserProfile LocalPlayer() const override { return {}; }
    void RenamePlayer(const std::string&, std::function<void(bool)> done) override { done(false); }
    void LoadUsers(std::vector<std::string>, std::function<void(std::vector<ServiceUserProfile>)> done) override {
        done({});
    }
    void LoadScores(const std::string&, int, std::function<void(bool, ServiceBoard)> done) override { done(false, {}); }
    void ReportScore(const std::string&, int64_t, std::function<void(bool)> done) override { done(false); }
    void WriteSavedGame(const std::string&, const std::string&, std::function<void(bool)> done) override {
        done(false);
    }
    void ReadSavedGame(const std::string&, std::function<void(bool, std::string)> done) override { done(false, {}); }
    void Poll() override {}
};

NoGameService none;
GameService* installed = nullptr;

const bool registered = ResetHooks::Add("game service", [] { installed = nullptr; });

}  // namespace

GameService& GameService::Current() { return installed ? *installed : none; }

void GameService::Use(GameService* service) { installed = service; }

}  // namespace Engine
