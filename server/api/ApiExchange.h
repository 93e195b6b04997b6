// One call to the API as the server's front end hands it over and gets its answer back, free of
// any HTTP library: the method, the path (decoded, without the query), the query's values, the
// Authorization header and the body.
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

}  // namespace PathwellServer
