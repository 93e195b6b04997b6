// A real pathwell-server for one test: started on a free loopback port with a store of its own
// (a fresh SQLite file, or the PostgreSQL database the environment names) and a board table of
// the test, with an HTTP client to talk to it. The process is killed if the test ends early.
// The load benchmark starts its server the same way.
#pragma once

#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

namespace ServerTests {

// The environment variable that points the suite at a PostgreSQL database instead of SQLite.
inline constexpr const char* TEST_STORE_VARIABLE = "PATHWELL_SERVER_TEST_STORE";

class ServerProcess {
public:
    // Starts the server with `extraArguments` after the port, store and (unless
    // `shippedBoards`) the test's board file, and waits until it listens. Running() tells
    // whether it came up; Output() then says why not.
    explicit ServerProcess(bool shippedBoards = false, const std::vector<std::string>& extraArguments = {});

    bool Running() const { return _port > 0; }
    // The store the server was started on (`--store` of extraArguments, if given, wins).
    const std::string& Store() const { return _store; }
    int Port() const { return _port; }
    // A client of the server (its own connection each time).
    httplib::Client Client() const;
    // Stops the server with `signal` and returns how it ended, with all it wrote.
    TestSupport::ProgramResult Stop(int signal);
    // What the server has written so far (its log).
    std::string Output() const { return _program->OutputSoFar(); }

private:
    TestSupport::TempFolder _folder;
    std::unique_ptr<TestSupport::RunningProgram> _program;
    std::string _store;
    int _port = 0;
};

// The boards of the test's board file and their maximums.
inline constexpr const char* TEST_BOARDS = R"({"version": 1, "boards": [
    {"id": "pathwell.easy", "maxScore": 180},
    {"id": "ranks.three", "maxScore": 600},
    {"id": "shared.store", "maxScore": 600}
]})";

}  // namespace ServerTests
