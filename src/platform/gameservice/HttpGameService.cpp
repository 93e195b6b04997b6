/*
 * Implements the game service over HTTP. Public methods check their arguments on the main thread
 * and hand the blocking request to a worker through OnWorker; the result comes back by way of the
 * completion queue, where the callbacks update the player state. The nested Connection does the
 * network work: it builds the target, sends it, checks the status with Answered and decodes the
 * body with Read. A sign-in must succeed before the other requests are let through, because they
 * are signed with the credentials it sets.
 */
#include "platform/gameservice/HttpGameService.h"

#include "platform/base/Log.h"
#include "platform/gameservice/DeviceKeyFile.h"
#include "platform/serviceprotocol/DeviceAuthorization.h"
#include "platform/serviceprotocol/Identifiers.h"
#include "platform/serviceprotocol/PlayerName.h"
#include "platform/serviceprotocol/ServiceJson.h"
#include "platform/serviceprotocol/ServiceLimits.h"
#include "platform/serviceprotocol/ServiceRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

namespace Protocol = ServiceProtocol;

constexpr const char* JSON_TYPE = "application/json";

// A new value needs a case in MethodName and a branch in Send, whose last branch treats everything
// other than Get and Post as Put.
enum class Method { Get, Post, Put };

const char* MethodName(Method method) {
    switch (method) {
        case Method::Get: return "GET";
        case Method::Post: return "POST";
        case Method::Put: return "PUT";
    }
    return "";
}

// A server's answer; status 0 when none came (unreachable, timed out, refused connection).
struct Reply {
    int status = 0;
    std::string body;
    std::string failure;  // why no answer came
};

// Filled by position, so it depends on the member order of ServiceScore: rank, value, userId.
ServiceScore ToScore(const Protocol::BoardEntry& entry) { return {entry.rank, entry.value, entry.playerId}; }

}  // namespace

// The HTTP connection to the server and the credentials of the signed-in player; used by the
// worker thread only. Each call logs one line when it fails.
class HttpGameService::Connection {
public:
    explicit Connection(HttpServiceSettings settings);

    // Signs this device's player in, registering it first when the server has not given it an
    // id yet; the player, or none.
    std::optional<ServiceUserProfile> SignIn();
    // The player as the server reports it after the change, or none when the request failed.
    std::optional<ServiceUserProfile> Rename(const std::string& name);
    std::optional<std::vector<ServiceUserProfile>> Profiles(const std::vector<std::string>& ids);
    // A count outside the protocol's range is clamped to it, not refused.
    std::optional<ServiceBoard> Board(const std::string& boardId, int count);
    bool Report(const std::string& boardId, int64_t value);
    bool WriteCopy(const std::string& name, const std::string& text);
    // The copy's text ("" when the server has none), or none.
    std::optional<std::string> ReadCopy(const std::string& name);
    // Makes the request in flight fail at once; safe from another thread.
    void Abort();

private:
    // A new player for this device's key; the key file then keeps the id. False when not.
    bool Register(Protocol::DeviceCredentials& credentials);
    // `signed_` adds the authorization header made from _credentials; registration passes false,
    // as it has no player id to sign with yet.
    Reply Send(Method method, const std::string& target, const std::string& body, bool signed_);
    // True when `reply` has status `expected`; otherwise logs what `what` (a request) got.
    bool Answered(const Reply& reply, int expected, Method method, const std::string& what) const;
    // Reads a successful reply's body into `message`; false (logged) when it is not one.
    template <typename Message>
    bool Read(const Reply& reply, Message& message, const std::string& what) const;

    // Must stay declared before _keyFile: members are initialised in declaration order, and the
    // constructor takes the key file's path from here.
    HttpServiceSettings _settings;  // its url without a trailing '/', as the key file keeps it
    std::unique_ptr<httplib::Client> _client;  // null for an address it cannot use (logged)
    DeviceKeyFile _keyFile;
    Protocol::DeviceCredentials _credentials;  // set by a sign-in
};

HttpGameService::Connection::Connection(HttpServiceSettings settings)
    : _settings(std::move(settings)), _keyFile(_settings.keyFile) {
    std::string& address = _settings.url;
    while (!address.empty() && address.back() == '/') address.pop_back();
    // Tests for the scheme as a prefix. It comes before the client is built, because httplib also
    // accepts a bare host name, which this service refuses.
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    try {
        if (web) _client = std::make_unique<httplib::Client>(address);
    } catch (const std::exception&) {
        _client.reset();
    }
    // From here on a null _client is the single sign of an unusable address: SignIn gives up at
    // once and Send returns a failure without touching the network.
    if (!_client || !_client->is_valid()) {
        _client.reset();
        Log::Write("The game service address " + address + " is not an http:// or https:// address; not signed in");
        return;
    }
    // httplib takes a timeout as whole seconds plus microseconds: 2500 ms becomes 2 s and 500000
    // us.
    const auto seconds = [](int ms) { return static_cast<time_t>(ms / 1000); };
    const auto micros = [](int ms) { return static_cast<time_t>((ms % 1000) * 1000); };
    _client->set_connection_timeout(seconds(_settings.connectTimeoutMs), micros(_settings.connectTimeoutMs));
    _client->set_read_timeout(seconds(_settings.transferTimeoutMs), micros(_settings.transferTimeoutMs));
    _client->set_write_timeout(seconds(_settings.transferTimeoutMs), micros(_settings.transferTimeoutMs));
    _client->set_keep_alive(true);
    // A request goes out as its headers and then its body; without this the body waits for the
    // server's delayed acknowledgement of the headers, some 40 ms on every report and save.
    _client->set_tcp_nodelay(true);
}

void HttpGameService::Connection::Abort() {
    // Called from another thread while the worker may be blocked in Send; stop() closes the
    // socket, and the blocked call then returns with an error.
    if (_client) _client->stop();
}

Reply HttpGameService::Connection::Send(Method method, const std::string& target, const std::string& body, bool signed_) {
    Reply reply;
    if (!_client) {
        reply.failure = "no usable address";
        return reply;
    }
    httplib::Headers headers;
    if (signed_) headers.emplace(std::string(Protocol::AUTHORIZATION_HEADER), Protocol::AuthorizationValue(_credentials));
    httplib::Result result = method == Method::Get    ? _client->Get(target, headers)
                             : method == Method::Post ? _client->Post(target, headers, body, JSON_TYPE)
                                                      : _client->Put(target, headers, body, JSON_TYPE);
    // An empty result means no HTTP answer arrived at all. The status stays 0, which Answered uses
    // to tell this from an answer with an error status.
    if (!result) {
        reply.failure = httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    reply.body = result->body;
    return reply;
}

bool HttpGameService::Connection::Answered(const Reply& reply, int expected, Method method, const std::string& what) const {
    if (reply.status == expected) return true;
    const std::string request = std::string(MethodName(method)) + " " + what;
    if (reply.status == 0) {
        Log::Write("The game service at " + _settings.url + " did not answer " + request + " (" + reply.failure + ")");
        return false;
    }
    Protocol::ErrorReply error;
    // Decode returns the problem it found, so an empty string means success. The server's own
    // reason is added only if the body really is an error reply; otherwise the log line carries
    // the status alone.
    const std::string reason = Protocol::Decode(reply.body, error).empty() ? ": " + error.error : "";
    Log::Write("The game service at " + _settings.url + " answered " + request + " with " +
               std::to_string(reply.status) + reason);
    return false;
}

// The status is not looked at here, so callers run Answered first; otherwise an error body would
// be decoded as the expected message. `message` is to be used only after a true result.
template <typename Message>
bool HttpGameService::Connection::Read(const Reply& reply, Message& message, const std::string& what) const {
    const std::string problem = Protocol::Decode(reply.body, message);
    if (problem.empty()) return true;
    Log::Write("The game service at " + _settings.url + " sent an unreadable answer to " + what + " (" + problem + ")");
    return false;
}

bool HttpGameService::Connection::Register(Protocol::DeviceCredentials& credentials) {
    // The configured name is put into a form the protocol accepts before it is sent.
    const std::string name = Protocol::SanitizePlayerName(_settings.playerName);
    const Reply reply = Send(Method::Post, std::string(Protocol::PLAYERS_PATH),
                             Protocol::Encode(Protocol::RegisterRequest{name, credentials.deviceKey}), false);
    Protocol::RegisterResponse registered;
    if (!Answered(reply, 201, Method::Post, std::string(Protocol::PLAYERS_PATH)) ||
        !Read(reply, registered, "a registration")) {
        return false;
    }
    // Checked before it is stored: DeviceKeyFile::Read treats an entry with an invalid id as
    // damaged, so keeping one would block every later sign-in.
    if (!Protocol::IsValidPlayerId(registered.playerId)) {
        Log::Write("The game service at " + _settings.url + " gave a player id that is not one; not signed in");
        return false;
    }
    credentials.playerId = registered.playerId;
    // If the id cannot be stored the sign-in fails too. The file then still has the key with an
    // empty id, so the next attempt registers again with the same key.
    return _keyFile.Write(_settings.url, credentials);
}

// Runs in three steps: load or make the key, register it if it has no player id, then ask the
// server who the player is. The last request proves that the server accepts the stored
// credentials, and it brings the current name.
std::optional<ServiceUserProfile> HttpGameService::Connection::SignIn() {
    if (!_client) return std::nullopt;
    std::optional<Protocol::DeviceCredentials> stored;
    // An unreadable file ends the sign-in. Going on as if nothing were stored would make a new key
    // and with it a new player.
    if (!_keyFile.Read(_settings.url, stored)) return std::nullopt;
    if (!stored) {
        // The key is kept before it is ever sent, so a registration cut short is retried with it.
        const std::optional<std::string> key = DeviceKeyFile::MakeDeviceKey();
        if (!key) return std::nullopt;
        stored = Protocol::DeviceCredentials{"", *key};
        if (!_keyFile.Write(_settings.url, *stored)) return std::nullopt;
    }
    if (stored->playerId.empty() && !Register(*stored)) return std::nullopt;
    // Must come before the request below, because Send signs with _credentials.
    _credentials = *stored;

    const std::string me(Protocol::ME_PATH);
    const Reply reply = Send(Method::Get, me, "", true);
    // Handled apart from other errors so that the log names the player and the key file. The
    // stored entry is left alone.
    if (reply.status == 401) {
        Log::Write("The game service at " + _settings.url + " does not accept the player " + _credentials.playerId +
                   " this device keeps in " + _settings.keyFile.string() + "; not signed in");
        return std::nullopt;
    }
    Protocol::PlayerInfo player;
    if (!Answered(reply, 200, Method::Get, me) || !Read(reply, player, me)) return std::nullopt;
    return ServiceUserProfile{player.playerId, player.name};
}

std::optional<ServiceUserProfile> HttpGameService::Connection::Rename(const std::string& name) {
    const std::string me(Protocol::ME_PATH);
    const Reply reply = Send(Method::Put, me, Protocol::Encode(Protocol::RenameRequest{name}), true);
    Protocol::PlayerInfo player;
    if (!Answered(reply, 200, Method::Put, me) || !Read(reply, player, me)) return std::nullopt;
    // The name comes from the reply, so the game shows what the server stored even if that differs
    // from the request.
    return ServiceUserProfile{player.playerId, player.name};
}

std::optional<std::vector<ServiceUserProfile>> HttpGameService::Connection::Profiles(const std::vector<std::string>& ids) {
    const std::string target = std::string(Protocol::PLAYERS_PATH) + "?" + Protocol::PlayersQuery(ids);
    const Reply reply = Send(Method::Get, target, "", true);
    Protocol::PlayerProfiles profiles;
    if (!Answered(reply, 200, Method::Get, target) || !Read(reply, profiles, target)) return std::nullopt;
    std::vector<ServiceUserProfile> result;
    // Keeps the order of the server's list.
    for (const Protocol::PlayerProfile& profile : profiles.players) result.push_back({profile.id, profile.name});
    return result;
}

std::optional<ServiceBoard> HttpGameService::Connection::Board(const std::string& boardId, int count) {
    // Clamping makes sure that the request stays within the protocol's limits: a count below
    // MIN_BOARD_COUNT asks for that minimum, one above MAX_BOARD_COUNT for that maximum.
    const std::string target = Protocol::BoardPath(boardId) + "?" +
                               Protocol::BoardQuery(std::clamp(count, Protocol::MIN_BOARD_COUNT, Protocol::MAX_BOARD_COUNT));
    const Reply reply = Send(Method::Get, target, "", true);
    Protocol::BoardStanding standing;
    if (!Answered(reply, 200, Method::Get, target) || !Read(reply, standing, target)) return std::nullopt;
    ServiceBoard board;
    // `own` stays empty when the player has no score on this board, which is not an error.
    if (standing.own) board.own = ToScore(*standing.own);
    for (const Protocol::BoardEntry& entry : standing.top) board.top.push_back(ToScore(entry));
    return board;
}

bool HttpGameService::Connection::Report(const std::string& boardId, int64_t value) {
    const std::string target = Protocol::BoardScoresPath(boardId);
    const Reply reply = Send(Method::Post, target, Protocol::Encode(Protocol::ScoreReport{value}), true);
    // The status alone decides; the body of a successful answer is not read.
    return Answered(reply, 200, Method::Post, target);
}

bool HttpGameService::Connection::WriteCopy(const std::string& name, const std::string& text) {
    const std::string target = Protocol::SavePath(name);
    const std::string body = Protocol::Encode(Protocol::SavedGame{text});
    // The encoded body is measured, not `text`, because that is what gets sent and JSON escaping
    // makes it longer: each quote in the text takes two bytes. A copy that is too large is refused
    // without a request.
    if (body.size() > Protocol::MAX_BODY_BYTES) {
        Log::Write("The cloud copy " + name + " is " + std::to_string(body.size()) + " bytes, more than the " +
                   std::to_string(Protocol::MAX_BODY_BYTES) + " the game service takes; not written");
        return false;
    }
    return Answered(Send(Method::Put, target, body, true), 204, Method::Put, target);
}

std::optional<std::string> HttpGameService::Connection::ReadCopy(const std::string& name) {
    const std::string target = Protocol::SavePath(name);
    const Reply reply = Send(Method::Get, target, "", true);
    // Tested before Answered, which would log a 404 as a failure.
    if (reply.status == 404) return std::string();  // no copy yet
    Protocol::SavedGame copy;
    if (!Answered(reply, 200, Method::Get, target) || !Read(reply, copy, target)) return std::nullopt;
    return copy.text;
}

// The worker gets the closing time limit and a way to break off the request in flight; without the
// latter, a slow server could hold its thread until the transfer timeout.
HttpGameService::HttpGameService(HttpServiceSettings settings)
    : _connection(std::make_unique<Connection>(settings)),
      _worker(std::chrono::milliseconds(settings.closeWithinMs), [this] { _connection->Abort(); }) {}

// Defined here because the unique_ptr can delete a Connection only where that type is complete.
HttpGameService::~HttpGameService() = default;

// Queues `work` for the worker thread, with `done` to receive its result through _completions.
// `work` may touch the connection but not _player or _signedIn, which belong to the main thread.
// Callers name Result explicitly, since it cannot be deduced from a lambda.
template <typename Result>
void HttpGameService::OnWorker(std::function<Result(Connection&)> work, std::function<void(Result)> done) {
    _worker.Run<Result>(_completions, [this, work = std::move(work)] { return work(*_connection); }, std::move(done));
}

void HttpGameService::Authenticate(std::function<void(bool success)> done) {
    OnWorker<std::optional<ServiceUserProfile>>(
        [](Connection& connection) { return connection.SignIn(); },
        [this, done = std::move(done)](std::optional<ServiceUserProfile> player) {
            if (player) {
                // Set in the completion and not in the worker's part, so the player state needs no
                // lock. It is in place before `done` runs, so the callback can already make signed
                // requests. A failed attempt leaves the earlier state as it was.
                _player = *player;
                _signedIn = true;
            }
            done(player.has_value());
        });
}

void HttpGameService::RenamePlayer(const std::string& name, std::function<void(bool success)> done) {
    // A refusal is queued like any other answer, so `done` never runs inside this call.
    if (!_signedIn || !Protocol::IsValidPlayerName(name)) return _completions.PostCall(std::move(done), false);
    OnWorker<std::optional<ServiceUserProfile>>(
        [name](Connection& connection) { return connection.Rename(name); },
        [this, done = std::move(done)](std::optional<ServiceUserProfile> player) {
            // Only the name is taken over; after a failure the old one stays.
            if (player) _player.userName = player->userName;
            done(player.has_value());
        });
}

void HttpGameService::LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<ServiceUserProfile>)> done) {
    using Profiles = std::vector<ServiceUserProfile>;
    // A list longer than the limit is refused whole, not cut short.
    if (!_signedIn || ids.empty() || ids.size() > Protocol::MAX_PLAYER_IDS) return _completions.PostCall(std::move(done), Profiles{});
    // A failed request becomes an empty list, the form in which this callback reports failure.
    OnWorker<Profiles>([ids = std::move(ids)](Connection& connection) { return connection.Profiles(ids).value_or(Profiles{}); },
                       std::move(done));
}

void HttpGameService::LoadScores(const std::string& boardId, int count, std::function<void(bool success, ServiceBoard)> done) {
    // Only the board id is checked here; Board brings `count` into range later.
    if (!_signedIn || !Protocol::IsValidBoardId(boardId)) return _completions.PostCall(std::move(done), false, ServiceBoard{});
    OnWorker<std::optional<ServiceBoard>>(
        [boardId, count](Connection& connection) { return connection.Board(boardId, count); },
        [done = std::move(done)](std::optional<ServiceBoard> board) { done(board.has_value(), board.value_or(ServiceBoard{})); });
}

void HttpGameService::ReportScore(const std::string& boardId, int64_t value, std::function<void(bool success)> done) {
    // Zero is a valid score, a negative value is not.
    if (!_signedIn || !Protocol::IsValidBoardId(boardId) || value < 0) return _completions.PostCall(std::move(done), false);
    OnWorker<bool>([boardId, value](Connection& connection) { return connection.Report(boardId, value); }, std::move(done));
}

void HttpGameService::WriteSavedGame(const std::string& name, const std::string& text, std::function<void(bool success)> done) {
    if (!_signedIn || !Protocol::IsValidSaveName(name)) return _completions.PostCall(std::move(done), false);
    // The lambda copies both strings, because the caller's may be gone by the time the worker runs
    // it.
    OnWorker<bool>([name, text](Connection& connection) { return connection.WriteCopy(name, text); }, std::move(done));
}

void HttpGameService::ReadSavedGame(const std::string& name, std::function<void(bool success, std::string text)> done) {
    if (!_signedIn || !Protocol::IsValidSaveName(name)) return _completions.PostCall(std::move(done), false, std::string());
    // The optional becomes two arguments: no copy yet gives (true, ""), a failed request (false,
    // ""). Callers must check the flag before they treat empty text as a fresh start.
    OnWorker<std::optional<std::string>>(
        [name](Connection& connection) { return connection.ReadCopy(name); },
        [done = std::move(done)](std::optional<std::string> text) { done(text.has_value(), text.value_or("")); });
}

}  // namespace Engine
