// The front end on cpp-httplib's server. Every method and path goes to the API, which does its
// own routing; httplib's part is the sockets, the worker pool, the body limit and the log line.
#include "program/HttpFrontend.h"

#include "platform/base/Log.h"
#include "platform/serviceprotocol/DeviceAuthorization.h"
#include "platform/serviceprotocol/ServiceJson.h"
#include "platform/serviceprotocol/ServiceLimits.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include <sys/socket.h>

namespace PathwellServer {
namespace {

namespace Protocol = Engine::ServiceProtocol;
using Clock = std::chrono::steady_clock;

constexpr const char* JSON_TYPE = "application/json";

// When the request this worker thread is answering arrived (its routing began). A connection is
// served by one worker from start to end, so the request and its log line share the thread.
thread_local std::optional<Clock::time_point> requestStart;

std::string Elapsed() {
    if (!requestStart) return "-";
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - *requestStart).count();
    requestStart.reset();
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f ms", ms);
    return text;
}

ApiRequest ToApi(const httplib::Request& request) {
    ApiRequest call{request.method, request.path, {}, request.get_header_value(std::string(Protocol::AUTHORIZATION_HEADER)),
                    request.body};
    for (const auto& [name, value] : request.params) call.query.emplace(name, value);  // the first of repeats
    return call;
}

}  // namespace

// httplib's server with a listen queue long enough for a burst of players: the library's own
// is five connections, and a sixth connecting at the same moment waits a whole second for its
// retry.
struct HttpFrontend::Server {
    struct Http : httplib::Server {
        void WidenListenQueue() { ::listen(svr_sock_, SOMAXCONN); }
    };
    Http http;
};

HttpFrontend::HttpFrontend(const ServiceApi& api, int workers) : _server(std::make_unique<Server>()) {
    httplib::Server& http = _server->http;
    http.new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<size_t>(workers)); };
    http.set_payload_max_length(Protocol::MAX_BODY_BYTES);
    // One request per connection: a worker waits on an open connection for its next request,
    // so a few players' idle connections would hold every worker and the rest would queue for
    // seconds. The game's calls are far apart and gain nothing from keeping one.
    http.set_keep_alive_max_count(1);
    // Answers are small and written in pieces: without this each could wait for a delayed ACK.
    http.set_tcp_nodelay(true);
    http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = Clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto serve = [&api](const httplib::Request& request, httplib::Response& response) {
        const ApiResponse answer = api.Handle(ToApi(request));
        response.status = answer.status;
        if (!answer.body.empty()) response.set_content(answer.body, JSON_TYPE);
    };
    http.Get(".*", serve);
    http.Delete(".*", serve);
    http.Post(".*", serve);
    http.Put(".*", serve);
    http.Patch(".*", serve);
    // Refusals made by httplib itself (413, 414, a malformed request) get the API's error body.
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            response.set_content(Protocol::Encode(Protocol::ErrorReply{ServiceApi::StatusSentence(response.status)}),
                                 JSON_TYPE);
            return httplib::Server::HandlerResponse::Handled;
        }));
    http.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        Engine::Log::Write(request.method + " " + LoggedPath(request.path) + " " + std::to_string(response.status) +
                           " " + Elapsed());
    });
}

HttpFrontend::~HttpFrontend() = default;

int HttpFrontend::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? _server->http.bind_to_any_port(host) : _server->http.bind_to_port(host, port) ? port : -1;
    if (bound > 0) _server->http.WidenListenQueue();
    return bound;
}

bool HttpFrontend::Run() { return _server->http.listen_after_bind(); }

void HttpFrontend::Stop() { _server->http.stop(); }

}  // namespace PathwellServer
