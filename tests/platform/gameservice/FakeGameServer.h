// A stand-in for pathwell-server inside a test: an HTTP server on a free loopback port that
// answers each "METHOD /path" with the reply a test gave for it (404 otherwise), records every
// request it got, and can stall: hold every request unanswered until it is stopped.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace TestSupport {

class FakeGameServer {
public:
    struct Request {
        std::string method;
        std::string target;         // the path, then "?" and the decoded query when there is one
        std::string authorization;  // the Authorization header, "" when none came
        std::string body;
    };

    FakeGameServer();
    // Lets stalled requests go and stops the server.
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Url() const;
    int Port() const { return _port; }

    // From now on "METHOD path" (no query) is answered with `status` and `body`.
    void Answer(const std::string& method, const std::string& path, int status, const std::string& body = "");
    // From now on no request is answered until the server stops.
    void Stall();
    std::vector<Request> Requests() const;

private:
    struct Reply {
        int status = 404;
        std::string body;
    };
    // Records the request and finds its reply (waiting first while stalled).
    Reply Handle(Request request, const std::string& path);

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;
    bool _stalled = false;
    bool _stopping = false;
};

}  // namespace TestSupport
