// Load on pathwell-server over loopback with its default SQLite store: 1,000 players report a
// score (from 16 client threads at once), then 100 devices read the same board at the same
// moment, twenty times over, each through the one client it keeps as the game does. Prints the
// p50 and p99 latency of each phase as the clients saw them (connect, request, answer), then the
// same for the time the server's log gives each request (from routing to the answer: the wait for
// a free worker is not in it, so the gap to the clients' figures is mostly that queue). The goal
// is a p99 under 10 ms as the clients see it. Not a test: run it by hand; arguments go to the server.
#include "server/ServerProcess.h"

#include "platform/serviceprotocol/DeviceAuthorization.h"
#include "platform/serviceprotocol/ServiceJson.h"
#include "platform/serviceprotocol/ServiceRoutes.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace Engine::ServiceProtocol;
using Clock = std::chrono::steady_clock;

constexpr int PLAYERS = 1000;
constexpr int REPORTING_THREADS = 16;
constexpr int CONCURRENT_READERS = 100;
constexpr int READ_ROUNDS = 20;
constexpr const char* BOARD = "pathwell.total_stars";
constexpr const char* JSON = "application/json";

struct Player {
    std::string id;
    std::string key;
};

std::string KeyOf(int index) {
    char key[65];
    std::snprintf(key, sizeof(key), "%064x", index + 1);
    return key;
}

httplib::Headers Auth(const Player& player) {
    return {{std::string(AUTHORIZATION_HEADER), AuthorizationValue({player.id, player.key})}};
}

// Records request latencies from many threads and counts failed requests.
class Latencies {
public:
    void Add(Clock::duration took, bool ok) {
        std::lock_guard lock(_mutex);
        _ms.push_back(std::chrono::duration<double, std::milli>(took).count());
        if (!ok) ++_failures;
    }

    void Print(const char* phase) {
        std::sort(_ms.begin(), _ms.end());
        const auto at = [this](double fraction) { return _ms[static_cast<size_t>(fraction * (_ms.size() - 1))]; };
        std::printf("%-28s %6zu requests  p50 %7.3f ms  p99 %7.3f ms  max %7.3f ms  failed %d\n", phase, _ms.size(),
                    at(0.50), at(0.99), _ms.back(), _failures);
    }

private:
    std::mutex _mutex;
    std::vector<double> _ms;
    int _failures = 0;
};

// Runs `work(i)` for i in [0, count) on `threads` threads.
template <typename Work>
void Spread(int count, int threads, Work work) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::thread& thread : pool) thread.join();
}

}  // namespace

// The time the server itself took for each request of `method` on paths starting with `path`,
// read from its log lines ("GET /v1/boards/pathwell.total_stars 200 0.41 ms").
void ReadServerSide(const std::string& log, const std::string& request, Latencies& latencies) {
    size_t at = 0;
    while ((at = log.find(request, at)) != std::string::npos) {
        const size_t status = log.find(' ', at + request.size());
        const size_t end = log.find(" ms", status);
        if (status == std::string::npos || end == std::string::npos) break;
        const double ms = std::atof(log.substr(status + 5, end - status - 5).c_str());
        latencies.Add(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms)),
                      log.compare(status + 1, 3, "200") == 0);
        at = end;
    }
}

int main(int argc, char** argv) {
    // Extra arguments go to the server ("--workers 16").
    ServerTests::ServerProcess server(true, std::vector<std::string>(argv + 1, argv + argc));
    if (!server.Running()) {
        std::fprintf(stderr, "pathwell-server did not start:\n%s", server.Output().c_str());
        return 1;
    }
    std::vector<Player> players(PLAYERS);
    Latencies registering;
    Spread(PLAYERS, REPORTING_THREADS, [&](int i) {
        players[i].key = KeyOf(i);
        const auto start = Clock::now();
        const httplib::Result result = server.Client().Post(
            std::string(PLAYERS_PATH), Encode(RegisterRequest{"Player " + std::to_string(i), players[i].key}), JSON);
        RegisterResponse answer;
        const bool ok = result && result->status == 201 && Decode(result->body, answer).empty();
        registering.Add(Clock::now() - start, ok);
        players[i].id = answer.playerId;
    });
    registering.Print("register 1,000 players");

    Latencies reporting;
    Spread(PLAYERS, REPORTING_THREADS, [&](int i) {
        const auto start = Clock::now();
        const httplib::Result result = server.Client().Post(BoardScoresPath(BOARD), Auth(players[i]),
                                                            Encode(ScoreReport{(i * 7919) % 601}), JSON);
        reporting.Add(Clock::now() - start, result && result->status == 200);
    });
    reporting.Print("1,000 players report");

    Latencies reading;
    std::barrier together(CONCURRENT_READERS);
    std::vector<std::thread> readers;
    for (int r = 0; r < CONCURRENT_READERS; ++r) {
        readers.emplace_back([&, r] {
            // Each reader is one device and keeps its client, as the game's client does.
            httplib::Client device = server.Client();
            device.set_keep_alive(true);
            for (int round = 0; round < READ_ROUNDS; ++round) {
                together.arrive_and_wait();
                const auto start = Clock::now();
                const httplib::Result result =
                    device.Get(BoardPath(BOARD) + "?" + BoardQuery(10), Auth(players[r * 7 % PLAYERS]));
                reading.Add(Clock::now() - start, result && result->status == 200);
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    reading.Print("100 concurrent board reads");
    const std::string log = server.Stop(SIGTERM).output;
    std::printf("in the server's handlers (from its log; no wait for a worker):\n");
    Latencies reportsInside;
    ReadServerSide(log, "POST /v1/boards/", reportsInside);
    reportsInside.Print("  reports");
    Latencies readsInside;
    ReadServerSide(log, std::string("GET /v1/boards/") + BOARD, readsInside);
    readsInside.Print("  board reads");
    return 0;
}
