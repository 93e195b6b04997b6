// pathwell-server: reads its options and board table, opens the store, and serves the
// game-service API until SIGINT or SIGTERM, which end it cleanly (the requests in progress are
// answered, the store closed).
#include "api/BoardTable.h"
#include "api/ServiceApi.h"
#include "program/HttpFrontend.h"
#include "program/ServerOptions.h"
#include "store/OpenStore.h"

#include "platform/base/Log.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace PathwellServer;

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::string StoreSetting(const ServerOptions& options) {
    if (!options.store.empty()) return options.store;
    const char* variable = std::getenv(STORE_VARIABLE);
    return variable && *variable ? variable : DEFAULT_STORE;
}

// Where the store is, for the start-up line: a PostgreSQL connection string may hold a password.
std::string StoreDescription(const std::string& setting) {
    return IsPostgresSetting(setting) ? "PostgreSQL" : "SQLite file " + setting;
}

// Blocks SIGINT and SIGTERM in every thread started after this call; the waiter thread takes
// them with sigwait instead, where stopping the server is safe.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const ServerOptions& options) {
    const sigset_t stopSignals = BlockStopSignals();
    std::string error;
    const std::filesystem::path boardFile = options.boards.empty() ? ProgramFolder() / "boards.json" : options.boards;
    std::optional<BoardTable> boards = BoardTable::Load(boardFile, error);
    if (!boards) {
        Engine::Log::Write(error);
        return 1;
    }
    const std::string setting = StoreSetting(options);
    std::unique_ptr<Store> store;
    try {
        store = OpenStore(setting, static_cast<size_t>(options.workers));
    } catch (const StoreError& failure) {
        Engine::Log::Write(failure.what());
        return 1;
    }
    const ServiceApi api(*store, std::move(*boards));
    HttpFrontend frontend(api, options.workers);
    const int port = frontend.Bind(options.host, options.port);
    if (port < 0) {
        Engine::Log::Write("cannot listen on " + options.host + ":" + std::to_string(options.port));
        return 1;
    }
    std::cout << "listening on " << options.host << ":" << port << std::endl;
    Engine::Log::Write("store: " + StoreDescription(setting) + ", boards: " + boardFile.string());

    std::thread waiter([&frontend, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        frontend.Stop();
    });
    const bool served = frontend.Run();
    // Wakes the waiter when serving ended by itself; after a signal this one is never taken.
    kill(getpid(), SIGTERM);
    waiter.join();
    Engine::Log::Write("stopped");
    return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<ServerOptions> options =
        ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "pathwell-server: " << error << "\n" << ServerUsage();
        return 2;
    }
    if (options->help) {
        std::cout << ServerUsage();
        return 0;
    }
    return Serve(*options);
}
