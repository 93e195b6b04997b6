// Starting the server and reading the port it printed.
#include "ServerProcess.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace ServerTests {
namespace {

// Starts the server with port 0, which lets the system choose a free port, and then polls the
// program's output until the line with the chosen port is there. The constructor settles the store
// and the arguments, PrintedPort reads the number, and the other methods build on the resulting
// `_port` and `_program`.
constexpr std::string_view LISTENING = "listening on 127.0.0.1:";
// How long a server may take to come up before the test gives up on it.
constexpr auto START_LIMIT = std::chrono::seconds(20);

std::string StoreSetting(const std::filesystem::path& folder) {
    const char* database = std::getenv(TEST_STORE_VARIABLE);
    // A variable that is set but empty counts as unset, so both choose the SQLite file in the
    // temporary folder.
    return database && *database ? database : (folder / "store.sqlite").string();
}

// The port in `output` once the server printed it, else 0.
int PrintedPort(const std::string& output) {
    const size_t at = output.find(LISTENING);
    if (at == std::string::npos) return 0;
    // The output may be read while the line is half written. Without waiting for the newline,
    // "8420" could be taken as 84.
    const size_t end = output.find('\n', at);
    if (end == std::string::npos) return 0;
    return std::atoi(output.substr(at + LISTENING.size(), end - at - LISTENING.size()).c_str());
}

}  // namespace

ServerProcess::ServerProcess(bool shippedBoards, const std::vector<std::string>& extraArguments) {
    _store = StoreSetting(_folder.Path());
    // Stopping one short of the end keeps a trailing "--store" from reading past the list. With
    // several, the last one is kept.
    for (size_t i = 0; i + 1 < extraArguments.size(); ++i) {
        if (extraArguments[i] == "--store") _store = extraArguments[i + 1];
    }
    std::vector<std::string> arguments = {"--port", "0", "--store", _store};
    if (!shippedBoards) arguments.insert(arguments.end(), {"--boards", _folder.Write("boards.json", TEST_BOARDS).string()});
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    _program = std::make_unique<TestSupport::RunningProgram>(PATHWELL_SERVER, arguments, _folder.Path());
    const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
    // If the program ends or the time runs out, `_port` stays 0 and Running() answers false.
    while (_program->Started() && std::chrono::steady_clock::now() < deadline) {
        _port = PrintedPort(_program->OutputSoFar());
        if (_port > 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

httplib::Client ServerProcess::Client() const {
    httplib::Client client("127.0.0.1", _port);
    client.set_connection_timeout(std::chrono::seconds(10));
    client.set_read_timeout(std::chrono::seconds(10));
    return client;
}

TestSupport::ProgramResult ServerProcess::Stop(int signal) {
    _program->Signal(signal);
    return _program->Wait();
}

}  // namespace ServerTests
