// How a log line quotes a path the caller sent.
#include "api/ApiExchange.h"

namespace PathwellServer {

std::string LoggedPath(const std::string& path) {
    constexpr size_t LONGEST = 120;
    std::string logged = path.substr(0, LONGEST);
    for (char& c : logged) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return path.size() > LONGEST ? logged + "..." : logged;
}

}  // namespace PathwellServer
