// How long a score report through the server's client takes on loopback, from the call to its
// completion on the main thread, against a server that answers at once: the time is the
// client's and the connection's, so a request whose body waits for the server's acknowledgement
// of the headers shows here.
#include "../../platform/gameservice/FakeGameServer.h"

#include "platform/gameservice/DeviceKeyFile.h"
#include "platform/gameservice/HttpGameService.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char* KEY = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Polls `service` until `done` is set (the completion ran on this thread).
void PollUntil(Engine::HttpGameService& service, const bool& done) {
    while (!done) {
        service.Poll();
        usleep(20);
    }
}

void BM_ScoreReportRoundTrip(benchmark::State& state) {
    TestSupport::FakeGameServer server;
    server.Answer("GET", "/v1/me", 200, R"({"playerId":"42","name":"Ann"})");
    server.Answer("POST", "/v1/boards/pathwell.easy/scores", 200, R"({"rank":1,"value":3})");
    char pattern[] = "/tmp/pathwell-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    Engine::HttpServiceSettings settings;
    settings.url = server.Url();
    settings.keyFile = folder / Engine::DeviceKeyFile::FILE_NAME;
    Engine::DeviceKeyFile(settings.keyFile).Write(settings.url, {"42", KEY});
    auto service = std::make_unique<Engine::HttpGameService>(settings);
    bool signedIn = false;
    service->Authenticate([&](bool) { signedIn = true; });
    PollUntil(*service, signedIn);
    for (auto _ : state) {
        bool reported = false;
        service->ReportScore("pathwell.easy", 3, [&](bool) { reported = true; });
        PollUntil(*service, reported);
    }
    service.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScoreReportRoundTrip)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
