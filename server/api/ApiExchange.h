// One call to the API as the server's front end hands it over and gets its answer back, free of
// any HTTP library: the method, the path (decoded, without the query), the query's values, the
// Authorization header and the body; and how a log line quotes a path.
#pragma once

#include <map>
#include <string>

namespace PathwellServer {

struct ApiRequest {
    std::string method;  // "GET", "POST", "PUT", ...
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string body;
};

// The answer: a status and a JSON body (empty for 204).
struct ApiResponse {
    int status = 200;
    std::string body;
};

// `path` as a log line may quote it: control bytes (a decoded %0A, say) as '?', cut after 120
// bytes, so a caller can never forge or flood a line of the server's log.
std::string LoggedPath(const std::string& path);

}  // namespace PathwellServer
