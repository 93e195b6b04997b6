// The API's handlers. Each checks in the same order: the route, the credentials, the names in
// the path, the body's shape (400), the body's values (422), and only then touches the store.
// A refusal is thrown as a Refusal inside this file and becomes the answer in Handle.
#include "api/ServiceApi.h"

#include "api/KeyHash.h"
#include "platform/base/Log.h"
#include "platform/serviceprotocol/DeviceAuthorization.h"
#include "platform/serviceprotocol/Identifiers.h"
#include "platform/serviceprotocol/PlayerName.h"
#include "platform/serviceprotocol/ServiceJson.h"
#include "platform/serviceprotocol/ServiceLimits.h"
#include "platform/serviceprotocol/ServiceRoutes.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace PathwellServer {
namespace {

namespace Protocol = Engine::ServiceProtocol;

// Not derived from std::exception, so the handler for store failures in Handle cannot catch one,
// and its sentence goes to the caller as it is.
struct Refusal {
    int status;
    std::string sentence;
};

// The salt and hash an unknown player is checked against, so that a wrong id takes as long to
// refuse as a wrong key.
constexpr std::string_view UNKNOWN_PLAYER_SALT = "00000000000000000000000000000000";

template <typename Message>
ApiResponse Answer(int status, const Message& message) {
    return {status, Protocol::Encode(message)};
}

// Turns the request's body into a `Message`. Decode reports success as an empty string; any other
// text becomes the sentence of a 400, so a handler that gets past this call holds a decoded
// message.
template <typename Message>
Message DecodeBody(const ApiRequest& request) {
    Message message;
    const std::string error = Protocol::Decode(request.body, message);
    if (!error.empty()) throw Refusal{400, error};
    return message;
}

// from_chars leaves `number` alone when it fails, so text that does not begin with a number, or
// one too large for int64_t, gives 0. Both callers pass ids that the protocol's parsers have
// already accepted.
int64_t IdNumber(const std::string& id) {
    int64_t number = 0;
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

void CheckName(const std::string& name) {
    if (!Protocol::IsValidPlayerName(name)) {
        throw Refusal{422, "the name must be 1 to 24 letters, digits, spaces or _ - . ' with no space at either end"};
    }
}

// The path's part after `prefix` when it starts with it and holds no further '/', else none.
std::optional<std::string> Segment(const std::string& path, std::string_view prefix, std::string_view suffix = {}) {
    // The size test keeps prefix and suffix from sharing characters. With prefix "/a/" and suffix
    // "/b", the path "/a/b" passes both other tests through the same slash, but its 4 characters
    // are fewer than the 5 needed. Without the test the length computed below would wrap around.
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() < prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    // With the same prefix and suffix, "/a/x/b" leaves 6 - 3 - 2 = 1 character, "x".
    std::string segment = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (segment.empty() || segment.find('/') != std::string::npos) return std::nullopt;
    return segment;
}

// Refuses with 405 a method the path does not take.
void ExpectMethod(const ApiRequest& request, std::initializer_list<std::string_view> allowed) {
    // Once this returns, the method is one of those listed, so Route can choose between two
    // handlers with a single comparison. The comparison is exact, letter case included.
    if (std::find(allowed.begin(), allowed.end(), request.method) == allowed.end()) {
        throw Refusal{405, request.method + " is not allowed on " + request.path};
    }
}

}  // namespace

// The table is taken by value and kept, while the store is only referred to.
ServiceApi::ServiceApi(Store& store, BoardTable boards) : _store(store), _boards(std::move(boards)) {}

std::string ServiceApi::StatusSentence(int status) {
    switch (status) {
        case 400: return "the request is malformed";
        case 401: return "the device is not signed in: unknown player or wrong key";
        case 404: return "there is nothing at this address";
        case 405: return "this method is not allowed here";
        case 413: return "the request body is larger than " + std::to_string(Protocol::MAX_BODY_BYTES) + " bytes";
        case 414: return "the address is too long";
        case 422: return "the request holds a value the game cannot send";
        case 500: return "the server could not complete the request";
        default: return "the request failed";
    }
}

// Every refusal and failure that derives from std::exception ends here as a JSON answer. The size
// check sits inside the try block so that its refusal takes the same way out as those thrown by
// Route and the handlers.
ApiResponse ServiceApi::Handle(const ApiRequest& request) const {
    try {
        if (request.body.size() > Protocol::MAX_BODY_BYTES) throw Refusal{413, StatusSentence(413)};
        return Route(request);
    } catch (const Refusal& refusal) {
        return Answer(refusal.status, Protocol::ErrorReply{refusal.sentence});
    } catch (const std::exception& failure) {  // the store or the random generator failed
        // The cause goes to the log alone; the caller gets the general sentence for 500, without
        // the details of the store.
        Engine::Log::Write("Store failure on " + request.method + " " + LoggedPath(request.path) + ": " + failure.what());
        return Answer(500, Protocol::ErrorReply{StatusSentence(500)});
    }
}

namespace {

// The handlers, with what they share.
class Call {
public:
    Call(const ApiRequest& request, Store& store, const BoardTable& boards)
        : _request(request), _store(store), _boards(boards) {}

    // The one handler that asks for no credentials, since the player does not exist yet. Key and
    // name are both checked before the salt is drawn and the player created, so a refused
    // registration leaves no row behind. The store receives the salt and the hash, not the key.
    ApiResponse Register() const {
        const auto registration = DecodeBody<Protocol::RegisterRequest>(_request);
        if (!Protocol::IsValidDeviceKey(registration.deviceKey)) {
            throw Refusal{400, "member \"deviceKey\" must be 64 lower-case hex digits"};
        }
        CheckName(registration.name);
        const std::string salt = NewSalt();
        const int64_t id = _store.CreatePlayer(registration.name, salt, KeyHash(salt, registration.deviceKey));
        return Answer(201, Protocol::RegisterResponse{std::to_string(id)});
    }

    ApiResponse Me() const {
        const PlayerRecord player = SignedIn();
        return Answer(200, Protocol::PlayerInfo{std::to_string(player.id), player.name});
    }

    // The id comes from the credentials and not from the body, so a caller can rename no one but
    // the player signed in.
    ApiResponse Rename() const {
        const PlayerRecord player = SignedIn();
        const auto rename = DecodeBody<Protocol::RenameRequest>(_request);
        CheckName(rename.name);
        _store.RenamePlayer(player.id, rename.name);
        return Answer(200, Protocol::PlayerInfo{std::to_string(player.id), rename.name});
    }

    ApiResponse Profiles() const {
        // Called for its 401 alone; the names are the same whoever asks.
        SignedIn();
        const auto idsText = _request.query.find("ids");
        const auto ids = idsText == _request.query.end() ? std::nullopt : Protocol::ParsePlayerIds(idsText->second);
        if (!ids) throw Refusal{400, "\"ids\" must list 1 to 100 player ids split by commas"};
        std::vector<int64_t> numbers;
        for (const std::string& id : *ids) numbers.push_back(IdNumber(id));
        // The names are looked up by id because the answer must follow the order of the request,
        // whatever order the store returns.
        std::unordered_map<int64_t, std::string> names;
        for (auto& [id, name] : _store.PlayerNames(numbers)) names.emplace(id, std::move(name));
        Protocol::PlayerProfiles profiles;
        // `numbers` and `ids` run in step, so index i is the same player in both. An id the store
        // does not return keeps its place with an empty name: asked for 9 and 4 when only 4
        // exists, the answer lists 9 with "" and then 4 with its name.
        for (size_t i = 0; i < ids->size(); ++i) {
            const auto name = names.find(numbers[i]);
            profiles.players.push_back({(*ids)[i], name == names.end() ? std::string() : name->second});
        }
        return Answer(200, profiles);
    }

    ApiResponse WriteSave(const std::string& name) const {
        const PlayerRecord player = SignedIn();
        CheckSaveName(name);
        const auto save = DecodeBody<Protocol::SavedGame>(_request);
        // JSON can carry this character as an escape, so a body that decodes well may still hold
        // one.
        if (save.text.find('\0') != std::string::npos) throw Refusal{422, "the saved-game text holds a NUL character"};
        _store.WriteSave(player.id, name, save.text);
        return {204, {}};
    }

    ApiResponse ReadSave(const std::string& name) const {
        const PlayerRecord player = SignedIn();
        CheckSaveName(name);
        const std::optional<std::string> text = _store.ReadSave(player.id, name);
        // The name has passed CheckSaveName, so the sentence repeats nothing but the characters
        // allowed there.
        if (!text) throw Refusal{404, "there is no saved game called " + name};
        return Answer(200, Protocol::SavedGame{*text});
    }

    ApiResponse ReportScore(const std::string& board) const {
        const PlayerRecord player = SignedIn();
        // Looked up before the body is decoded, so an unknown board answers 404 even when the body
        // is malformed.
        const int64_t maxScore = KnownBoard(board);
        const auto report = DecodeBody<Protocol::ScoreReport>(_request);
        if (report.value < 0 || report.value > maxScore) {
            throw Refusal{422, "a score on " + board + " is from 0 to " + std::to_string(maxScore)};
        }
        _store.ReportScore(board, player.id, report.value);
        // The answer is read back from the store, because the rank depends on the other players'
        // scores and the value returned is the one the store holds. If no row is found, the
        // exception becomes a 500 in Handle.
        const std::optional<RankedScore> own = _store.OwnScore(board, player.id);
        if (!own) throw std::runtime_error("a reported score is missing from " + board);
        return Answer(200, Protocol::ScoreStanding{static_cast<int>(own->rank), own->value});
    }

    ApiResponse ReadBoard(const std::string& board) const {
        const PlayerRecord player = SignedIn();
        KnownBoard(board);
        int count = Protocol::DEFAULT_BOARD_COUNT;
        // A missing "count" falls back to the default, but one that is present and unreadable is
        // refused, not replaced.
        if (const auto countText = _request.query.find("count"); countText != _request.query.end()) {
            const std::optional<int> parsed = Protocol::ParseBoardCount(countText->second);
            if (!parsed) throw Refusal{400, "\"count\" must be a whole number from 1 to 100"};
            count = *parsed;
        }
        Protocol::BoardStanding standing;
        // Left unset for a player without a score on this board, while the top list is still sent.
        if (const std::optional<RankedScore> own = _store.OwnScore(board, player.id)) standing.own = Entry(*own);
        for (const RankedScore& score : _store.TopScores(board, count)) standing.top.push_back(Entry(score));
        return Answer(200, standing);
    }

private:
    static Protocol::BoardEntry Entry(const RankedScore& score) {
        return {static_cast<int>(score.rank), score.value, std::to_string(score.player)};
    }

    // The player the call's credentials belong to; 401 for missing or wrong ones.
    PlayerRecord SignedIn() const {
        const auto credentials = Protocol::ParseAuthorization(_request.authorization);
        if (!credentials) throw Refusal{401, "the request needs \"Authorization: Device <playerId>:<deviceKey>\""};
        const std::optional<PlayerRecord> player = _store.FindPlayer(IdNumber(credentials->playerId));
        // The hash is computed even when no player was found, so both kinds of refusal cost one
        // SHA-256. Returning early for an unknown id would show through the response time which
        // ids exist.
        const std::string hash =
            KeyHash(player ? std::string_view(player->salt) : UNKNOWN_PLAYER_SALT, credentials->deviceKey);
        // `!player` must come first, as it keeps the right-hand side from reading the hash of a
        // missing record. An unknown id and a wrong key share one sentence, so the answer does not
        // tell them apart.
        if (!player || !SameHash(hash, player->keyHash)) throw Refusal{401, ServiceApi::StatusSentence(401)};
        return *player;
    }

    // The maximum of `board`: 422 for an id the game cannot send, 404 for one the server lacks.
    int64_t KnownBoard(const std::string& board) const {
        // The form is checked before the lookup, so the 404 sentence below quotes an id of allowed
        // characters only.
        if (!Protocol::IsValidBoardId(board)) throw Refusal{422, "a board id is 1 to 64 of a-z, 0-9, '.', '_' and '-'"};
        const std::optional<int64_t> maxScore = _boards.MaxScore(board);
        if (!maxScore) throw Refusal{404, "there is no board " + board};
        return *maxScore;
    }

    static void CheckSaveName(const std::string& name) {
        if (!Protocol::IsValidSaveName(name)) {
            throw Refusal{422, "a save name is 1 to 64 of A-Z, a-z, 0-9, '.', '_' and '-'"};
        }
    }

    // References only: a Call must not outlive the request it was made for. Route builds one on
    // its stack per request, which keeps calls on different threads apart.
    const ApiRequest& _request;
    Store& _store;
    const BoardTable& _boards;
};

}  // namespace

ApiResponse ServiceApi::Route(const ApiRequest& request) const {
    const Call call(request, _store, _boards);
    const std::string& path = request.path;
    if (path == Protocol::PLAYERS_PATH) {
        ExpectMethod(request, {"POST", "GET"});
        return request.method == "POST" ? call.Register() : call.Profiles();
    }
    if (path == Protocol::ME_PATH) {
        ExpectMethod(request, {"GET", "PUT"});
        return request.method == "GET" ? call.Me() : call.Rename();
    }
    // Segment gives none for an empty name or one with a further '/', so such a path falls through
    // to the tests below and can end at the 404.
    if (const auto save = Segment(path, Protocol::SAVES_PREFIX)) {
        ExpectMethod(request, {"GET", "PUT"});
        return request.method == "GET" ? call.ReadSave(*save) : call.WriteSave(*save);
    }
    if (const auto board = Segment(path, Protocol::BOARDS_PREFIX, Protocol::SCORES_SUFFIX)) {
        ExpectMethod(request, {"POST"});
        return call.ReportScore(*board);
    }
    if (const auto board = Segment(path, Protocol::BOARDS_PREFIX)) {
        ExpectMethod(request, {"GET"});
        return call.ReadBoard(*board);
    }
    throw Refusal{404, StatusSentence(404)};
}

}  // namespace PathwellServer
