// What the game loop pays per frame for the server's client while a request is stalled: a server
// that takes the connection and never answers holds the sign-in on the worker, and the frame's
// Poll must cost next to nothing, since it never waits for the worker.
#include "platform/gameservice/DeviceKeyFile.h"
#include "platform/gameservice/HttpGameService.h"

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char* KEY = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// A loopback port whose connections the kernel takes and nobody ever reads.
class SilentServer {
public:
    SilentServer() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, 16) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            std::abort();
        }
        _port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(_socket); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _socket = -1;
    int _port = 0;
};

// A client whose sign-in is in flight to a server that never answers (for the next 3 s).
struct StalledClient {
    StalledClient() {
        char pattern[] = "/tmp/pathwell-bench-XXXXXX";
        folder = mkdtemp(pattern);
        Engine::HttpServiceSettings settings;
        settings.url = server.Url();
        settings.keyFile = folder / Engine::DeviceKeyFile::FILE_NAME;
        settings.transferTimeoutMs = 3000;
        Engine::DeviceKeyFile(settings.keyFile).Write(settings.url, {"42", KEY});
        service = std::make_unique<Engine::HttpGameService>(settings);
        service->Authenticate([](bool) {});
    }
    ~StalledClient() {
        service.reset();
        std::filesystem::remove_all(folder);
    }

    SilentServer server;
    std::filesystem::path folder;
    std::unique_ptr<Engine::HttpGameService> service;
};

void BM_PollWhileARequestIsStalled(benchmark::State& state) {
    StalledClient client;
    for (auto _ : state) client.service->Poll();
}
BENCHMARK(BM_PollWhileARequestIsStalled)->MinTime(1.0);

}  // namespace
