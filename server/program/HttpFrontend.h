// The HTTP side of pathwell-server: listens on one address, hands every call to the API on a
// pool of worker threads, refuses bodies over the protocol's limit before reading them, and
// writes one log line per request (method, path, status, milliseconds; never a header, a query
// or a body).
#pragma once

#include "api/ServiceApi.h"

#include <memory>
#include <string>

namespace PathwellServer {

class HttpFrontend {
public:
    // Serves `api` (which must outlive the front end) with `workers` threads.
    HttpFrontend(const ServiceApi& api, int workers);
    ~HttpFrontend();
    HttpFrontend(const HttpFrontend&) = delete;
    HttpFrontend& operator=(const HttpFrontend&) = delete;

    // Binds `host`:`port` (port 0: any free one). Returns the bound port, or -1 on failure.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when serving failed.
    bool Run();
    // Makes Run return after the requests in progress are answered. Safe from any thread.
    void Stop();

private:
    struct Server;
    std::unique_ptr<Server> _server;
};

}  // namespace PathwellServer
