// The game-service API against a real pathwell-server on loopback, through an HTTP client as
// the game talks to it: sign-in, cloud saves, scores and ranks, profiles, and every refusal
// (which must leave the store as it was). The same cases run on SQLite and on PostgreSQL.
#include "ServerProcess.h"

#include "platform/serviceprotocol/DeviceAuthorization.h"
#include "platform/serviceprotocol/ServiceJson.h"
#include "platform/serviceprotocol/ServiceRoutes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

using namespace Engine::ServiceProtocol;
using ServerTests::ServerProcess;

// Each test starts a server process, registers players through the public API and then calls it
// with the credentials that registration produced. Register, Report and Board wrap the common
// calls; Read checks the status and decodes the JSON answer into the expected message type. The
// ServerApi cases go through one server per test and check what requests return and leave stored.
// The ServerProgram cases start processes themselves, to look at shared stores, connection
// handling, signals, logs and command-line options. Tests assert Running first, because without a
// server each later call would fail for the same reason.
constexpr const char* JSON = "application/json";

// The key is chosen by the client and sent when registering, while the player id comes back in the
// server's answer. Both are needed to sign a request.
struct Device {
    std::string playerId;
    std::string key;
};

// A device key of 64 hex digits that differs for each `seed` (0-15).
std::string Key(int seed) { return std::string(64, "0123456789abcdef"[seed % 16]); }

httplib::Headers Auth(const Device& device) {
    return {{std::string(AUTHORIZATION_HEADER), AuthorizationValue({device.playerId, device.key})}};
}

// A failed registration is reported but does not stop the test: the device comes back with its key
// and an empty player id, so later calls with it are expected to fail too.
Device Register(const ServerProcess& server, const std::string& name, int seed) {
    const httplib::Result result = server.Client().Post(std::string(PLAYERS_PATH), Encode(RegisterRequest{name, Key(seed)}), JSON);
    Device device{"", Key(seed)};
    // An empty result means that no HTTP answer arrived at all, so it has to be tested before the
    // status is read.
    if (!result || result->status != 201) {
        ADD_FAILURE() << "registering " << name << " failed: " << (result ? result->body : "no answer");
        return device;
    }
    RegisterResponse answer;
    // Decode returns an empty string on success and otherwise a description of the problem, which
    // a failed comparison then prints.
    EXPECT_EQ(Decode(result->body, answer), "");
    device.playerId = answer.playerId;
    return device;
}

// The body of a successful answer decoded as `Message`; a failed call fails the test.
template <typename Message>
Message Read(const httplib::Result& result, int status = 200) {
    Message message{};
    // Dereferencing an empty result is not allowed, so this returns a default message after
    // recording the failure.
    if (!result) {
        ADD_FAILURE() << "no answer";
        return message;
    }
    // The decoding goes ahead even when the status is wrong, so both problems show in one run.
    // Passing another status, such as 404, lets the same function read error replies.
    EXPECT_EQ(result->status, status) << result->body;
    EXPECT_EQ(Decode(result->body, message), "") << result->body;
    return message;
}

// The expected rank is checked here, and the value the server now holds is returned. That can
// differ from the reported value, since a lower score does not replace a better one.
int64_t Report(const ServerProcess& server, const Device& device, const std::string& board, int64_t value, int rank) {
    const auto standing = Read<ScoreStanding>(
        server.Client().Post(BoardScoresPath(board), Auth(device), Encode(ScoreReport{value}), JSON));
    EXPECT_EQ(standing.rank, rank) << board << " " << value;
    return standing.value;
}

BoardStanding Board(const ServerProcess& server, const Device& device, const std::string& board, int count) {
    return Read<BoardStanding>(server.Client().Get(BoardPath(board) + "?" + BoardQuery(count), Auth(device)));
}

class ServerApi : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one has its own server
    // process.
    ServerProcess _server;
};

TEST_F(ServerApi, RegisteredPlayerSignsInRenamesAndAWrongKeyIsRefused) {
    ASSERT_TRUE(_server.Running()) << _server.Output();
    // A Cyrillic name checks that text outside ASCII survives the request, the store and the
    // answer.
    const Device anna = Register(_server, "Анна", 1);
    const PlayerInfo me = Read<PlayerInfo>(_server.Client().Get(std::string(ME_PATH), Auth(anna)));
    EXPECT_EQ(me.playerId, anna.playerId);
    EXPECT_EQ(me.name, "Анна");

    const PlayerInfo renamed =
        Read<PlayerInfo>(_server.Client().Put(std::string(ME_PATH), Auth(anna), Encode(RenameRequest{"Anna B."}), JSON));
    EXPECT_EQ(renamed.name, "Anna B.");
    // The reply to the rename could merely echo the request, so a separate read confirms that the
    // name was stored.
    EXPECT_EQ(Read<PlayerInfo>(_server.Client().Get(std::string(ME_PATH), Auth(anna))).name, "Anna B.");

    // This player makes Key(2) a key the server knows. Its refusal with Anna's id below shows that
    // a key must belong to the player it is sent with.
    const Device other = Register(_server, "Other", 2);
    EXPECT_NE(other.playerId, anna.playerId);
    const httplib::Headers refused[] = {
        Auth({anna.playerId, Key(2)}),                     // another device's key
        Auth({"987654321", anna.key}),                     // a player that does not exist
        {},                                                // no credentials
        {{"Authorization", "Bearer " + anna.key}},         // another scheme
        {{"Authorization", "Device " + anna.playerId}},    // no key
    };
    for (const httplib::Headers& headers : refused) {
        const httplib::Result result = _server.Client().Get(std::string(ME_PATH), headers);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 401);
        // A refusal also carries a decodable error body with a text in it, not just the status.
        EXPECT_FALSE(Read<ErrorReply>(result, 401).error.empty());
    }
}

TEST_F(ServerApi, CloudSaveReadsBackPerPlayerAndNoneIsNotFound) {
    ASSERT_TRUE(_server.Running()) << _server.Output();
    const Device anna = Register(_server, "Anna", 3);
    const Device ben = Register(_server, "Ben", 4);
    const std::string path = SavePath("GameSave");
    EXPECT_FALSE(Read<ErrorReply>(_server.Client().Get(path, Auth(anna)), 404).error.empty());

    // The saved text is itself JSON with quotes, backslashes and Greek letters, so it must be
    // escaped inside the request's JSON and come back unchanged.
    const std::string text = R"({"Stars":"3,3,2","Name":"Ελένη \"x\""})";
    for (const std::string& written : {std::string("first"), text}) {
        const httplib::Result put = _server.Client().Put(path, Auth(anna), Encode(SavedGame{written}), JSON);
        ASSERT_TRUE(put);
        // 204 has no body, which is why the result is checked directly and not through Read.
        EXPECT_EQ(put->status, 204);
    }
    EXPECT_EQ(Read<SavedGame>(_server.Client().Get(path, Auth(anna))).text, text) << "the later copy replaces the first";
    EXPECT_EQ(_server.Client().Get(path, Auth(ben))->status, 404) << "one player's save is not another's";
    EXPECT_EQ(_server.Client().Get(SavePath("OtherSave"), Auth(anna))->status, 404);
}

TEST_F(ServerApi, RanksThreePlayersWithATieAndTheOwnPlaceOutsideTheTop) {
    ASSERT_TRUE(_server.Running()) << _server.Output();
    const std::string board = "ranks.three";
    const Device ben = Register(_server, "Ben", 5);
    const Device anna = Register(_server, "Anna", 6);
    const Device cleo = Register(_server, "Cleo", 7);
    // Equal scores share a rank and the next lower score skips the places they take: 500, 500 and
    // 100 rank 1, 1 and 3. A player's rank is thus one more than the number of players with a
    // higher score.
    Report(_server, ben, board, 500, 1);
    Report(_server, anna, board, 500, 1);  // reached later: listed after Ben, same rank
    Report(_server, cleo, board, 100, 3);
    EXPECT_EQ(Report(_server, anna, board, 400, 1), 500) << "a lower report keeps the best";

    // Cleo asks for two entries and stands third, so her own entry can reach her only through the
    // separate own field.
    const BoardStanding top2 = Board(_server, cleo, board, 2);
    ASSERT_EQ(top2.top.size(), 2u);
    EXPECT_EQ(top2.top[0], (BoardEntry{1, 500, ben.playerId}));
    EXPECT_EQ(top2.top[1], (BoardEntry{1, 500, anna.playerId}));
    ASSERT_TRUE(top2.own.has_value());
    EXPECT_EQ(*top2.own, (BoardEntry{3, 100, cleo.playerId})) << "own place below the top it asked for";

    // With 600 Cleo moves to rank 1 and both 500s drop to rank 2. Ben stays ahead of Anna, whose
    // later report of 400 changed neither her score nor her place in the tie.
    Report(_server, cleo, board, 600, 1);
    const BoardStanding all = Board(_server, anna, board, 10);
    ASSERT_EQ(all.top.size(), 3u);
    EXPECT_EQ(all.top[0], (BoardEntry{1, 600, cleo.playerId}));
    EXPECT_EQ(all.top[1], (BoardEntry{2, 500, ben.playerId}));
    EXPECT_EQ(all.top[2], (BoardEntry{2, 500, anna.playerId}));
    // The own entry is filled in even when the player is already in the top list.
    EXPECT_EQ(all.own, (BoardEntry{2, 500, anna.playerId}));

    const Device newcomer = Register(_server, "Dan", 8);
    EXPECT_FALSE(Board(_server, newcomer, board, 10).own.has_value()) << "no entry before a first score";
}

TEST_F(ServerApi, ProfilesComeInTheAskedOrderWithUnknownIdsNameless) {
    ASSERT_TRUE(_server.Running()) << _server.Output();
    const Device anna = Register(_server, "Anna", 9);
    const Device ben = Register(_server, "Ben", 10);
    // The ids are asked for in a different order from the registrations, with an unknown one in
    // the middle, so an answer sorted by registration or one that leaves out unknown ids would
    // fail.
    const std::string query = PlayersQuery({ben.playerId, "987654321", anna.playerId});
    const auto profiles = Read<PlayerProfiles>(_server.Client().Get(std::string(PLAYERS_PATH) + "?" + query, Auth(anna)));
    const std::vector<PlayerProfile> expected = {{ben.playerId, "Ben"}, {"987654321", ""}, {anna.playerId, "Anna"}};
    EXPECT_EQ(profiles.players, expected);
}

TEST_F(ServerApi, RefusalsAnswerTheirStatusWithAnErrorAndStoreNothing) {
    ASSERT_TRUE(_server.Running()) << _server.Output();
    const Device anna = Register(_server, "Anna", 11);
    const std::string scores = BoardScoresPath("pathwell.easy");
    const std::string save = SavePath("GameSave");
    // Each row is one request and the status it must get; what labels the failure messages.
    struct Case {
        const char* what;
        std::string method;
        std::string path;
        std::string body;
        int status;
    };
    // Bodies and queries that cannot be read as the expected message get 400, and values that can
    // be read but break a rule get 422, such as 181 points on pathwell.easy. The text with NUL is
    // built with an explicit length of 3, because a string made from the bare literal would end
    // after the "a".
    const Case cases[] = {
        {"a forged score above the maximum", "POST", scores, Encode(ScoreReport{181}), 422},
        {"a negative score", "POST", scores, Encode(ScoreReport{-1}), 422},
        {"a score that is not a whole number", "POST", scores, R"({"value": 12.5})", 400},
        {"a malformed body", "POST", scores, R"({"value": )", 400},
        {"a body that is not an object", "PUT", save, R"(["text"])", 400},
        {"a body over the limit", "PUT", save, Encode(SavedGame{std::string(9000, 'x')}), 413},
        {"a saved game holding NUL", "PUT", save, Encode(SavedGame{std::string("a\0b", 3)}), 422},
        {"an unknown board", "POST", BoardScoresPath("pathwell.unknown"), Encode(ScoreReport{1}), 404},
        {"a board id the game cannot send", "GET", BoardPath("Pathwell.EASY"), "", 422},
        {"a save name the game cannot send", "PUT", SavePath("Game%20Save"), Encode(SavedGame{"x"}), 422},
        {"a count out of range", "GET", BoardPath("pathwell.easy") + "?count=101", "", 400},
        {"ids that are not ids", "GET", std::string(PLAYERS_PATH) + "?ids=1,x", "", 400},
        {"no ids", "GET", std::string(PLAYERS_PATH), "", 400},
        {"a name breaking the rule", "PUT", std::string(ME_PATH), Encode(RenameRequest{" Anna"}), 422},
        {"an emoji name", "PUT", std::string(ME_PATH), Encode(RenameRequest{"Anna \xf0\x9f\x98\x80"}), 422},
        {"a 25 letter name", "PUT", std::string(ME_PATH), Encode(RenameRequest{std::string(25, 'a')}), 422},
        {"a method the address does not take", "DELETE", std::string(ME_PATH), "", 405},
        {"an unknown address", "GET", "/v1/nothing", "", 404},
    };
    for (const Case& c : cases) {
        httplib::Client client = _server.Client();
        const httplib::Headers headers = Auth(anna);
        // The method text picks the client call; anything other than GET, PUT or POST is sent as
        // DELETE.
        httplib::Result result = c.method == "GET"    ? client.Get(c.path, headers)
                                 : c.method == "PUT"  ? client.Put(c.path, headers, c.body, JSON)
                                 : c.method == "POST" ? client.Post(c.path, headers, c.body, JSON)
                                                      : client.Delete(c.path, headers);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what << ": " << result->body;
        ErrorReply error;
        // Even an unknown address and a wrong method must answer with the service's own JSON
        // error, so a client can decode every refusal in the same way.
        EXPECT_EQ(Decode(result->body, error), "") << c.what << ": " << result->body;
        EXPECT_FALSE(error.error.empty()) << c.what;
    }
    // These reads come after all the refused requests and check the score, the save and the name
    // that those requests tried to change.
    EXPECT_FALSE(Board(_server, anna, "pathwell.easy", 10).own.has_value()) << "no refused score was kept";
    EXPECT_EQ(_server.Client().Get(save, Auth(anna))->status, 404) << "no refused save was kept";
    EXPECT_EQ(Read<PlayerInfo>(_server.Client().Get(std::string(ME_PATH), Auth(anna))).name, "Anna");

    // The first two break the rule for names with a well-formed key; the last has a valid name and
    // a malformed key.
    const RegisterRequest badRegistrations[] = {{"", Key(12)}, {"Anna\n", Key(12)}, {"Anna", "short"}};
    for (const RegisterRequest& registration : badRegistrations) {
        const httplib::Result result = _server.Client().Post(std::string(PLAYERS_PATH), Encode(registration), JSON);
        ASSERT_TRUE(result);
        // The key's length tells the cases apart: with 64 characters the name is at fault and 422
        // is expected, while the short key gives 400.
        EXPECT_EQ(result->status, registration.deviceKey.size() == 64 ? 422 : 400) << registration.name;
    }
}

TEST(ServerProgram, TwoServersOnOneStoreServeTheSamePlayersAndBoards) {
    // The server keeps nothing between requests: any process on the store can answer any call,
    // as behind a load balancer, and a restarted server finds everything where it was.
    ServerProcess first;
    ASSERT_TRUE(first.Running()) << first.Output();
    // The second process is pointed at the first one's store, so anything it knows about Anna must
    // have come through there.
    ServerProcess second(false, {"--store", first.Store()});
    ASSERT_TRUE(second.Running()) << second.Output();
    const Device anna = Register(first, "Anna", 14);
    EXPECT_EQ(Read<PlayerInfo>(second.Client().Get(std::string(ME_PATH), Auth(anna))).name, "Anna");
    // The save is written through the second server and read through the first, the opposite
    // direction to the registration, so neither may answer from a copy of its own.
    ASSERT_EQ(second.Client().Put(SavePath("GameSave"), Auth(anna), Encode(SavedGame{"from the second"}), JSON)->status, 204);
    EXPECT_EQ(Read<SavedGame>(first.Client().Get(SavePath("GameSave"), Auth(anna))).text, "from the second");
    Report(second, anna, "shared.store", 42, 1);
    EXPECT_EQ(Board(first, anna, "shared.store", 10).own, (BoardEntry{1, 42, anna.playerId}));

    EXPECT_EQ(first.Stop(SIGTERM).exitCode, 0);
    EXPECT_EQ(second.Stop(SIGTERM).exitCode, 0);
    // Both earlier processes have exited by now, so what this one returns can come only from the
    // store.
    ServerProcess restarted(false, {"--store", first.Store()});
    ASSERT_TRUE(restarted.Running()) << restarted.Output();
    EXPECT_EQ(Read<SavedGame>(restarted.Client().Get(SavePath("GameSave"), Auth(anna))).text, "from the second");
    // Anna registered with Key(14), so this checks that a restarted server still tells a wrong key
    // from the right one.
    EXPECT_EQ(restarted.Client().Get(std::string(ME_PATH), Auth({anna.playerId, Key(15)}))->status, 401);
}

TEST(ServerProgram, AClientKeepingItsConnectionOpenHoldsNoWorker) {
    // A worker waits on an open connection for its next request: were connections kept, one
    // player's idle client would leave a one-worker server deaf to everybody else.
    ServerProcess server(false, {"--workers", "1"});
    ASSERT_TRUE(server.Running()) << server.Output();
    httplib::Client keeping = server.Client();
    // The client asks to keep its connection, so it is up to the server to end it; the Connection
    // header below shows that it does.
    keeping.set_keep_alive(true);
    const httplib::Result first = keeping.Post(std::string(PLAYERS_PATH), Encode(RegisterRequest{"Anna", Key(1)}), JSON);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 201);
    EXPECT_EQ(first->get_header_value("Connection"), "close") << "each answer ends its connection";

    httplib::Client other = server.Client();
    other.set_read_timeout(std::chrono::seconds(3));  // as long as the game waits for an answer
    // This request is made while the first client object is still alive. If the single worker were
    // waiting on that client's connection, the read would time out and the result would be empty.
    const httplib::Result second = other.Post(std::string(PLAYERS_PATH), Encode(RegisterRequest{"Ben", Key(2)}), JSON);
    ASSERT_TRUE(second) << "the other player was not answered while the first kept its client";
    EXPECT_EQ(second->status, 201);
    const httplib::Result again = keeping.Post(std::string(PLAYERS_PATH), Encode(RegisterRequest{"Cleo", Key(3)}), JSON);
    ASSERT_TRUE(again) << "a kept client connects again by itself";
    EXPECT_EQ(again->status, 201);
}

TEST(ServerProgram, UsesTheShippedBoardsLogsWithoutSecretsAndStopsCleanlyOnASignal) {
    // A separate server is started for each signal, and both must lead to the same orderly exit
    // with code 0.
    for (const int signal : {SIGTERM, SIGINT}) {
        ServerProcess server(true);
        ASSERT_TRUE(server.Running()) << server.Output();
        const Device anna = Register(server, "Anna", 13);
        const std::string board = "pathwell.total_stars";
        // The pair of scores pins down the limit of this board: 601 is refused and 600 is
        // accepted, so the maximum itself is allowed.
        EXPECT_EQ(server.Client().Post(BoardScoresPath(board), Auth(anna), Encode(ScoreReport{601}), JSON)->status, 422);
        EXPECT_EQ(Read<ScoreStanding>(server.Client().Post(BoardScoresPath(board), Auth(anna), Encode(ScoreReport{600}), JSON)).value,
                  600);
        // The answer is not looked at; the request is made so that the log holds a call with a
        // query for the checks below.
        server.Client().Get(BoardPath(board) + "?count=3", Auth(anna));

        // The log is examined after the process has ended, so it includes the lines written while
        // stopping.
        const TestSupport::ProgramResult ended = server.Stop(signal);
        EXPECT_EQ(ended.exitCode, 0) << ended.output;
        const char* database = std::getenv(ServerTests::TEST_STORE_VARIABLE);
        const std::string store = database && *database ? "store: PostgreSQL," : "store: SQLite file ";
        EXPECT_NE(ended.output.find(store), std::string::npos) << "the suite runs on the store it was given\n"
                                                               << ended.output;
        if (database) {
            EXPECT_EQ(ended.output.find(database), std::string::npos) << "a connection string stays out of the log";
        }
        // The status directly follows the path in the expected line, although the request had
        // "?count=3" after it.
        EXPECT_NE(ended.output.find("GET /v1/boards/pathwell.total_stars 200 "), std::string::npos) << ended.output;
        EXPECT_NE(ended.output.find("stopped"), std::string::npos) << ended.output;
        EXPECT_EQ(ended.output.find(anna.key), std::string::npos) << "the device key never reaches the log";
        EXPECT_EQ(ended.output.find("count="), std::string::npos) << "queries stay out of the log";
    }
}

TEST(ServerProgram, ExplainsItsOptionsAndRefusesUnknownOnes) {
    TestSupport::TempFolder folder;
    // The program runs in an empty temporary folder, so it finds no files there that could affect
    // the outcome.
    const TestSupport::ProgramResult help = TestSupport::RunProgram(PATHWELL_SERVER, {"--help"}, folder.Path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--store"), std::string::npos) << help.output;
    // In order: an unknown option, a port above the highest possible 65535, a listen address that
    // is not one, and an option without its value.
    const std::vector<std::string> wrong[] = {{"--bogus", "1"}, {"--port", "70000"}, {"--listen", "nowhere"}, {"--store"}};
    for (const std::vector<std::string>& arguments : wrong) {
        const TestSupport::ProgramResult refused = TestSupport::RunProgram(PATHWELL_SERVER, arguments, folder.Path());
        // Exit code 2 with the usage text stands for a wrong command line; a correct command line
        // whose start fails gives 1, as the board file case below shows.
        EXPECT_EQ(refused.exitCode, 2) << arguments[0] << ": " << refused.output;
        EXPECT_NE(refused.output.find("Usage"), std::string::npos) << refused.output;
    }
    // Port 0 lets the system choose a free port, so the missing board file is what stops the start
    // and not a port in use. The relative name is looked up in the temporary folder, where no such
    // file exists.
    const TestSupport::ProgramResult noBoards =
        TestSupport::RunProgram(PATHWELL_SERVER, {"--port", "0", "--boards", "missing.json"}, folder.Path());
    EXPECT_EQ(noBoards.exitCode, 1);
    EXPECT_NE(noBoards.output.find("cannot read the board file missing.json"), std::string::npos) << noBoards.output;
}

}  // namespace
