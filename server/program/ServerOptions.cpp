// Reading the command line: every option takes one value except --help.
#include "program/ServerOptions.h"

#include <charconv>

namespace PathwellServer {
namespace {

// The whole text must be one decimal number in the range given. from_chars skips no leading space
// and takes no '+'. It stops quietly at the first foreign character, so "80x" is caught only by
// comparing `end`, and a number too large for int only by `problem`.
std::optional<int> Number(const std::string& text, int lowest, int highest) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Sets host and port from "ADDR:PORT"; false when it is not that form.
bool ReadListen(const std::string& text, ServerOptions& options) {
    // The last colon splits, because an IPv6 address has colons of its own: "[::1]:8420" gives
    // host "[::1]" and port 8420, and the brackets are then removed to leave "::1". An empty host,
    // as in ":8420", is refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::optional<int> port = Number(text.substr(colon + 1), 0, 65535);
    if (!port) return false;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);  // [::1]
    // Both fields are set after all checks, so bad text leaves the options as they were.
    options.host = host;
    options.port = *port;
    return true;
}

}  // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments, std::string& error) {
    ServerOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            // Takes no value, and reading goes on, so a mistake further along is still reported
            // instead of the help.
            continue;
        }
        if (i + 1 == arguments.size()) {
            error = option.starts_with("--") ? option + " needs a value" : "unknown argument " + option;
            return std::nullopt;
        }
        // Moves past the value, whatever it looks like: in "--store --help" the second word is the
        // store's name.
        const std::string& value = arguments[++i];
        bool valid = true;
        if (option == "--listen") {
            valid = ReadListen(value, options);
        } else if (option == "--port") {
            const std::optional<int> port = Number(value, 0, 65535);
            valid = port.has_value();
            // The fallback only fills the field; `valid` is false then, and the options are
            // discarded below.
            options.port = port.value_or(0);
        } else if (option == "--store") {
            options.store = value;
            valid = !value.empty();
        } else if (option == "--boards") {
            options.boards = value;
            valid = !value.empty();
        } else if (option == "--workers") {
            const std::optional<int> workers = Number(value, 1, 256);
            valid = workers.has_value();
            options.workers = workers.value_or(1);
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
        if (!valid) {
            error = "bad value for " + option + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

// The defaults in this text are written out by hand and must change together with the initial
// values in ServerOptions and DEFAULT_STORE.
std::string ServerUsage() {
    return "Usage: pathwell-server [options]\n"
           "The game service of Pathwell: sign-in, cloud saves and leaderboards over HTTP.\n"
           "\n"
           "  --listen ADDR:PORT  address to listen on (default 127.0.0.1:8420)\n"
           "  --port PORT         port to listen on; 0 picks a free one (printed at start)\n"
           "  --store STORE       a SQLite file, or a postgresql:// connection string\n"
           "                      (default: $PATHWELL_SERVER_STORE, else pathwell-server.sqlite)\n"
           "  --boards FILE       the board table (default: boards.json next to the program)\n"
           "  --workers N         threads answering requests (default 8)\n"
           "  --help              this text\n";
}

}  // namespace PathwellServer
