/*
 * Runs an httplib server on its own thread and answers from a table that the test fills in. The
 * handler turns each GET, POST or PUT into a Request and passes it to Handle, which records it,
 * waits while stalled and looks up the reply. One mutex guards the table, the record and both
 * flags, since handlers and the test run on different threads.
 */
#include "FakeGameServer.h"

#include <httplib.h>

namespace TestSupport {

FakeGameServer::FakeGameServer() : _server(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.get_header_value("Authorization"), in.body};
        std::string query;
        for (const auto& [key, value] : in.params) query += (query.empty() ? "" : "&") + key + "=" + value;
        if (!query.empty()) request.target += "?" + query;
        // The reply is looked up by the bare path; the query is kept only in the recorded target.
        const Reply reply = Handle(std::move(request), in.path);
        out.status = reply.status;
        if (!reply.body.empty()) out.set_content(reply.body, "application/json");
    };
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    _server->Put(".*", handler);
    _server->set_tcp_nodelay(true);  // as pathwell-server answers
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the accept loop runs would be missed, and the loop would then never end.
    while (!_server->is_running()) std::this_thread::yield();
}

FakeGameServer::~FakeGameServer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Wakes handlers held by Stall before the stop and the join, which could otherwise wait on
    // them without end.
    _released.notify_all();
    _server->stop();
    _thread.join();
}

std::string FakeGameServer::Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

void FakeGameServer::Answer(const std::string& method, const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(_mutex);
    _replies[method + " " + path] = {status, body};
}

void FakeGameServer::Stall() {
    std::lock_guard lock(_mutex);
    _stalled = true;
}

std::vector<FakeGameServer::Request> FakeGameServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

FakeGameServer::Reply FakeGameServer::Handle(Request request, const std::string& path) {
    std::unique_lock lock(_mutex);
    const std::string key = request.method + " " + path;
    // Recorded before the wait, so a test can see that a stalled request has arrived.
    _requests.push_back(std::move(request));
    _released.wait(lock, [this] { return !_stalled || _stopping; });
    const auto found = _replies.find(key);
    return found == _replies.end() ? Reply{404, R"({"error":"no such thing"})"} : found->second;
}

}  // namespace TestSupport
