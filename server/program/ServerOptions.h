// The command line of pathwell-server.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace PathwellServer {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8420;                       // 0: any free port
    std::string store;                     // empty: the environment variable, else DEFAULT_STORE
    std::filesystem::path boards;          // empty: boards.json next to the program
    int workers = 8;                       // threads answering requests
    bool help = false;
};

// The SQLite file used when neither the command line nor the environment names a store.
inline constexpr const char* DEFAULT_STORE = "pathwell-server.sqlite";

// Reads `arguments` (without the program name). On a problem returns none and sets `error`.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments, std::string& error);

// The text --help prints.
std::string ServerUsage();

}  // namespace PathwellServer
