// The client of the game's server against a stand-in server on loopback: the first sign-in
// registers with a new device key kept in a 0600 file, later ones only check it; every call has
// the agreed shape and carries the device's credentials; refusals, a 401 on a kept player, a 500,
// a server that never answers and one that cannot be reached all fail cleanly, on the main thread.
#include "platform/gameservice/HttpGameService.h"

#include "FakeGameServer.h"
#include "support/ServiceCalls.h"
#include "platform/gameservice/DeviceKeyFile.h"
#include "platform/serviceprotocol/Identifiers.h"
#include "platform/serviceprotocol/ServiceJson.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

namespace {

using Engine::DeviceKeyFile;
using Engine::HttpGameService;
using Engine::HttpServiceSettings;
using Engine::ServiceBoard;
using Engine::ServiceUserProfile;
using TestSupport::FakeGameServer;
using namespace TestSupport;
namespace Protocol = Engine::ServiceProtocol;
namespace fs = std::filesystem;

// Sixteen hex digits four times over, 64 characters in all: a well-formed device key, unlike the
// "short" used for a damaged file below.
constexpr const char* KEY = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Returns the whole file as text, so a test can show that a failed sign-in or write left it
// unchanged to the character.
std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HttpGameServiceTest : public ::testing::Test {
protected:
    // Each call gives the same server address and key file, so two services built from it in one
    // test act as the same device. The time-out is a parameter for the tests that need a stalled
    // request to end soon or not at all.
    HttpServiceSettings Settings(int transferTimeoutMs = 3000) const {
        HttpServiceSettings settings;
        settings.url = server.Url();
        settings.keyFile = folder.Path() / DeviceKeyFile::FILE_NAME;
        settings.playerName = "Ann";
        settings.connectTimeoutMs = 1000;
        settings.transferTimeoutMs = transferTimeoutMs;
        return settings;
    }
    // The device already has player 42 on the server, which knows it.
    void KeepPlayer42() {
        // The kept entry belongs to one server address, so it is written under the same URL that
        // Settings() hands to the service. With a player id in it, signing in takes a single GET
        // /v1/me and no registration, which the request counts below rely on.
        ASSERT_TRUE(DeviceKeyFile(Settings().keyFile).Write(server.Url(), {"42", KEY}));
        server.Answer("GET", "/v1/me", 200, R"({"playerId":"42","name":"Ann"})");
    }

    // Each test gets a new fixture, so it starts with an empty folder, no kept key and a server
    // that has recorded nothing.
    TempFolder folder;
    FakeGameServer server;
};

// The first service finds no key file, makes a key, registers it and then checks it with GET
// /v1/me. It is closed by its own scope before a second one reads the same file, which must lead
// to the check alone.
TEST_F(HttpGameServiceTest, TheFirstSignInRegistersANewKeyAndLaterOnesOnlyCheckIt) {
    server.Answer("POST", "/v1/players", 201, R"({"playerId":"42"})");
    server.Answer("GET", "/v1/me", 200, R"({"playerId":"42","name":"Ann"})");
    {
        HttpGameService service(Settings());
        ASSERT_TRUE(SignIn(service));
        EXPECT_TRUE(service.IsAuthenticated());
        EXPECT_EQ(service.LocalPlayer().id, "42");
        EXPECT_EQ(service.LocalPlayer().userName, "Ann");
    }
    const std::vector<FakeGameServer::Request> first = server.Requests();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].method + " " + first[0].target, "POST /v1/players");
    EXPECT_EQ(first[0].authorization, "") << "registration has no credentials yet";
    Protocol::RegisterRequest registration;
    // Decode returns the reason for a failure, so an empty string means that the body was read.
    ASSERT_EQ(Protocol::Decode(first[0].body, registration), "");
    EXPECT_EQ(registration.name, "Ann");
    EXPECT_TRUE(Protocol::IsValidDeviceKey(registration.deviceKey));
    EXPECT_EQ(first[1].method + " " + first[1].target, "GET /v1/me");
    // The credentials join the id the server gave with the key the device made: "Device 42:" and
    // then the key sent in the registration.
    EXPECT_EQ(first[1].authorization, "Device 42:" + registration.deviceKey);

    const fs::path keyFile = Settings().keyFile;
    struct stat info {};
    ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "only the owner may read the key";
    std::optional<Protocol::DeviceCredentials> kept;
    ASSERT_TRUE(DeviceKeyFile(keyFile).Read(server.Url(), kept));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->playerId, "42");
    EXPECT_EQ(kept->deviceKey, registration.deviceKey);

    HttpServiceSettings sameServer = Settings();
    // Kept keys are found by server address. If the slash made this a different address, no key
    // would be found and the third request would be a POST instead of a GET.
    sameServer.url += "/";  // the same address written with a closing slash
    HttpGameService again(sameServer);
    ASSERT_TRUE(SignIn(again));
    const std::vector<FakeGameServer::Request> later = server.Requests();
    ASSERT_EQ(later.size(), 3u) << "no second registration";
    EXPECT_EQ(later[2].method + " " + later[2].target, "GET /v1/me");
    EXPECT_EQ(later[2].authorization, "Device 42:" + registration.deviceKey);
}

TEST_F(HttpGameServiceTest, ARegistrationCutShortIsRetriedWithTheKeptKey) {
    // An entry with a key but an empty player id stands for a registration whose answer did not
    // arrive. The sign-in has to register again with that key instead of making a new one.
    ASSERT_TRUE(DeviceKeyFile(Settings().keyFile).Write(server.Url(), {"", KEY}));  // made, never answered
    server.Answer("POST", "/v1/players", 201, R"({"playerId":"42"})");
    server.Answer("GET", "/v1/me", 200, R"({"playerId":"42","name":"Ann"})");
    HttpGameService service(Settings());
    ASSERT_TRUE(SignIn(service));
    Protocol::RegisterRequest registration;
    ASSERT_EQ(Protocol::Decode(server.Requests().at(0).body, registration), "");
    EXPECT_EQ(registration.deviceKey, KEY);
}

TEST_F(HttpGameServiceTest, ADamagedKeyFileFailsTheSignInAndIsLeftAsItIs) {
    const std::vector<std::string> damaged = {
        "not json",
        R"({"servers": []})",
        R"({"servers": {"URL": {"playerId": "42", "deviceKey": "short"}}})",
    };
    for (std::string text : damaged) {
        // The third text gets the real address in place of URL, so the entry is found for this
        // server and it is the key "short" that makes it unusable. The loop takes each text by
        // value because of this replacement.
        if (const size_t at = text.find("URL"); at != std::string::npos) text.replace(at, 3, server.Url());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the service reads it.
        std::ofstream(Settings().keyFile, std::ios::trunc) << text;
        LogGuard log;
        log.Expect("The device key file " + Settings().keyFile.string());
        HttpGameService service(Settings());
        EXPECT_FALSE(SignIn(service)) << text;
        EXPECT_EQ(FileText(Settings().keyFile), text) << "the player's identity may still be in it";
    }
    {
        // Keeping a key for another server must not replace the file either.
        std::ofstream(Settings().keyFile, std::ios::trunc) << damaged.front();
        LogGuard log;
        log.Expect("cannot be read (not a device key file); it was left as it is and the new key was not kept");
        // The file holds entries for several servers, so adding one means reading the others
        // first. When that fails, Write returns false and leaves the file alone rather than
        // dropping what might be in it.
        EXPECT_FALSE(DeviceKeyFile(Settings().keyFile).Write("http://other.example", {"7", KEY}));
        EXPECT_EQ(FileText(Settings().keyFile), damaged.front());
    }
    EXPECT_TRUE(server.Requests().empty());
}

// A key file that is no file at all fails at once, where reading it used to wait on a FIFO for
// ever or read /dev/zero until memory ran out.
TEST_F(HttpGameServiceTest, AKeyFileThatIsNoFileFailsTheSignInAtOnce) {
    // Each case pairs a name for the failure trace with a function that puts something other than
    // a regular file at the key file's path.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Clears what the previous case made, a folder included. For a symbolic link it removes
        // the link and not its target, and on the first pass, with nothing there, it does nothing.
        fs::remove_all(Settings().keyFile);
        make(Settings().keyFile);
        LogGuard log;
        log.Expect("The device key file " + Settings().keyFile.string() + " cannot be read (it is not a regular file)");
        HttpGameService service(Settings());
        EXPECT_FALSE(SignIn(service));
        // symlink_status looks at the link itself instead of following it, so this shows that the
        // refused entry is still in place.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Settings().keyFile)));
    }
    EXPECT_TRUE(server.Requests().empty());
}

// Makes one call of each kind after a sign-in, checks what the caller gets back, and then compares
// the recorded requests with a table in the same order. A call added or moved here needs the same
// change in that table.
TEST_F(HttpGameServiceTest, EveryCallHasItsShapeAndTheDevicesCredentials) {
    KeepPlayer42();
    // Replies are keyed by method and path without the query, so the board and player lookups
    // below match whatever count or ids they send.
    server.Answer("POST", "/v1/boards/pathwell.easy/scores", 200, R"({"rank":2,"value":7})");
    server.Answer("GET", "/v1/boards/pathwell.easy", 200,
                  R"({"own":{"rank":2,"value":7,"playerId":"42"},)"
                  R"("top":[{"rank":1,"value":9,"playerId":"43"},{"rank":2,"value":7,"playerId":"42"}]})");
    server.Answer("GET", "/v1/boards/pathwell.hard", 200, R"({"own":null,"top":[]})");
    server.Answer("GET", "/v1/players", 200, R"({"players":[{"id":"43","name":"Bob"},{"id":"42","name":"Ann"}]})");
    server.Answer("PUT", "/v1/saves/GameSave", 204);
    // The saved game is itself JSON carried as a string, so its quotes are escaped on the wire.
    // The caller gets {"Coins":5} back, the same text that WriteCopy was given.
    server.Answer("GET", "/v1/saves/GameSave", 200, R"({"text":"{\"Coins\":5}"})");
    server.Answer("PUT", "/v1/me", 200, R"({"playerId":"42","name":"Annie"})");
    HttpGameService service(Settings());
    ASSERT_TRUE(SignIn(service));

    EXPECT_TRUE(Report(service, "pathwell.easy", 7));
    const BoardResult easy = Scores(service, "pathwell.easy", 5);
    ASSERT_TRUE(easy.ok);
    ASSERT_TRUE(easy.board.own.has_value());
    EXPECT_EQ(easy.board.own->rank, 2);
    EXPECT_EQ(easy.board.own->value, 7);
    EXPECT_EQ(easy.board.own->userId, "42");
    ASSERT_EQ(easy.board.top.size(), 2u);
    EXPECT_EQ(easy.board.top[0].userId, "43");
    EXPECT_EQ(easy.board.top[0].value, 9);
    const BoardResult hard = Scores(service, "pathwell.hard", 500);
    EXPECT_TRUE(hard.ok);
    EXPECT_FALSE(hard.board.own.has_value());
    const std::vector<ServiceUserProfile> users = Users(service, {"43", "42"});
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].userName, "Bob");
    EXPECT_TRUE(WriteCopy(service, "GameSave", R"({"Coins":5})"));
    const TextResult copy = ReadCopy(service, "GameSave");
    EXPECT_TRUE(copy.ok);
    EXPECT_EQ(copy.text, R"({"Coins":5})");
    EXPECT_TRUE(Rename(service, "Annie"));
    EXPECT_EQ(service.LocalPlayer().userName, "Annie");

    struct Shape {
        const char* request;
        const char* body;  // nullptr: no body to check
    };
    // Row i describes request i. The sign-in comes first, as one GET because the player is already
    // kept, followed by the seven calls above.
    const Shape shapes[] = {
        {"GET /v1/me", nullptr},
        {"POST /v1/boards/pathwell.easy/scores", R"({"value":7})"},
        {"GET /v1/boards/pathwell.easy?count=5", nullptr},
        {"GET /v1/boards/pathwell.hard?count=100", nullptr},  // asked for more than a board gives
        {"GET /v1/players?ids=43,42", nullptr},
        {"PUT /v1/saves/GameSave", R"({"text":"{\"Coins\":5}"})"},
        {"GET /v1/saves/GameSave", nullptr},
        {"PUT /v1/me", R"({"name":"Annie"})"},
    };
    const std::vector<FakeGameServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), std::size(shapes));
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method + " " + requests[i].target, shapes[i].request);
        EXPECT_EQ(requests[i].authorization, std::string("Device 42:") + KEY) << shapes[i].request;
        if (shapes[i].body) {
            EXPECT_EQ(requests[i].body, shapes[i].body) << shapes[i].request;
        }
        EXPECT_EQ(requests[i].target.find(KEY), std::string::npos) << "the key never goes in an address";
    }
}

TEST_F(HttpGameServiceTest, AMissingCloudCopyIsAnEmptyOne) {
    KeepPlayer42();
    HttpGameService service(Settings());
    ASSERT_TRUE(SignIn(service));
    // A 404 for a saved game counts as success with empty text, which lets the caller tell a
    // player without a copy from a read that failed.
    const TextResult copy = ReadCopy(service, "GameSave");  // the stand-in has no copy: 404
    EXPECT_TRUE(copy.ok);
    EXPECT_EQ(copy.text, "");
}

TEST_F(HttpGameServiceTest, AServerThatNoLongerKnowsTheKeptPlayerFailsTheSignIn) {
    ASSERT_TRUE(DeviceKeyFile(Settings().keyFile).Write(server.Url(), {"42", KEY}));
    const std::string keptText = FileText(Settings().keyFile);
    server.Answer("GET", "/v1/me", 401, R"({"error":"unknown player or wrong key"})");
    // With this reply ready, a client that fell back to registering would succeed as player 77.
    // The single request and the unchanged key file below show that it does not.
    server.Answer("POST", "/v1/players", 201, R"({"playerId":"77"})");
    LogGuard log;
    log.Expect("does not accept the player 42 this device keeps in " + Settings().keyFile.string());
    HttpGameService service(Settings());
    EXPECT_FALSE(SignIn(service));
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.LocalPlayer().id, "");
    ASSERT_EQ(server.Requests().size(), 1u) << "no new player made behind the player's back";
    EXPECT_EQ(FileText(Settings().keyFile), keptText);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(KEY), std::string::npos) << "the key is never logged";
}

// The server's error text must reach the log along with the status, and the call must fail. Each
// case signs in with a new service, since /v1/me still answers normally and only the two board
// addresses change.
TEST_F(HttpGameServiceTest, RefusalsFailTheCallWithTheServersReason) {
    KeepPlayer42();
    struct Case {
        int status;
        const char* body;
        const char* logged;
    };
    const Case cases[] = {
        {500, R"({"error":"the store failed"})", "with 500: the store failed"},
        {422, R"({"error":"value above the board's maximum"})", "with 422: value above the board's maximum"},
        {200, "not json", "sent an unreadable answer"},
    };
    for (const Case& c : cases) {
        // Answer replaces the reply of the previous case for the same method and path.
        server.Answer("POST", "/v1/boards/pathwell.easy/scores", c.status, c.body);
        server.Answer("GET", "/v1/boards/pathwell.easy", c.status, c.body);
        LogGuard log;
        log.Expect(c.logged);
        HttpGameService service(Settings());
        ASSERT_TRUE(SignIn(service));
        // With status 200 and an unreadable body only the board read is checked, as its result has
        // to come out of that body.
        if (c.status != 200) {
            EXPECT_FALSE(Report(service, "pathwell.easy", 7)) << c.status;
        }
        EXPECT_FALSE(Scores(service, "pathwell.easy", 10).ok) << c.status;
    }
}

// The first half calls a service that has not signed in, and the second gives a signed-in one
// arguments it must turn down. Both are judged by the server's record: no request at first, then
// the sign-in alone.
TEST_F(HttpGameServiceTest, RefusesWithoutAskingTheServerWhatItCannotSend) {
    HttpGameService notSignedIn(Settings());
    EXPECT_FALSE(Report(notSignedIn, "pathwell.easy", 1));
    EXPECT_FALSE(Scores(notSignedIn, "pathwell.easy", 10).ok);
    EXPECT_FALSE(WriteCopy(notSignedIn, "GameSave", "{}"));
    EXPECT_FALSE(ReadCopy(notSignedIn, "GameSave").ok);
    EXPECT_TRUE(server.Requests().empty());

    KeepPlayer42();
    HttpGameService service(Settings());
    ASSERT_TRUE(SignIn(service));
    // Each of these calls has one unacceptable argument: a board id with slashes and capitals, a
    // negative score, a board id that would change the request's path, a save name with a space,
    // and a player name with spaces around it.
    EXPECT_FALSE(Report(service, "Not/A/Board", 1));
    EXPECT_FALSE(Report(service, "pathwell.easy", -1));
    EXPECT_FALSE(Scores(service, "../v1/me", 10).ok);
    EXPECT_FALSE(WriteCopy(service, "Game Save", "{}"));
    EXPECT_FALSE(Rename(service, " padded "));
    {
        LogGuard log;
        log.Expect("more than the 8192 the game service takes");
        // 9000 characters are over the limit of 8192, so the copy is turned down before anything
        // is sent. Unlike the refusals above, this one is expected in the log, hence the guard in
        // its own scope.
        EXPECT_FALSE(WriteCopy(service, "GameSave", std::string(9000, 'x')));
    }
    EXPECT_EQ(server.Requests().size(), 1u) << "only the sign-in reached the server";
}

TEST_F(HttpGameServiceTest, AServerThatNeverAnswersFailsTheSignInAfterTheTimeoutOnTheMainThread) {
    // With a player already kept, the request left hanging is the GET /v1/me of the sign-in and
    // not a registration.
    ASSERT_TRUE(DeviceKeyFile(Settings().keyFile).Write(server.Url(), {"42", KEY}));
    server.Stall();
    LogGuard log;
    log.Expect("did not answer GET /v1/me");
    // 200 ms lets the stalled request time out quickly, while leaving room for the Poll below to
    // run before that happens.
    HttpGameService service(Settings(200));
    std::optional<bool> signedIn;
    std::thread::id completedOn;
    // The callback only notes the result and its thread. It has to run inside a later Poll on this
    // thread, not on whichever thread waited for the server.
    service.Authenticate([&](bool ok) {
        signedIn = ok;
        completedOn = std::this_thread::get_id();
    });
    service.Poll();  // the request is in flight: Poll only looks, it never waits for it
    EXPECT_FALSE(signedIn.has_value());
    ASSERT_TRUE(PollUntil(service, [&] { return signedIn.has_value(); }));
    EXPECT_FALSE(*signedIn);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_FALSE(service.IsAuthenticated());
}

// Nothing polls between the two calls and the end of the scope, so it is the service's destructor
// that has to see both requests out.
TEST_F(HttpGameServiceTest, ClosingStillSendsWhatWasAskedFor) {
    KeepPlayer42();
    server.Answer("POST", "/v1/boards/pathwell.easy/scores", 200, R"({"rank":1,"value":3})");
    server.Answer("PUT", "/v1/saves/GameSave", 204);
    {
        HttpGameService service(Settings());
        ASSERT_TRUE(SignIn(service));
        service.ReportScore("pathwell.easy", 3, [](bool) {});
        service.WriteSavedGame("GameSave", "{}", [](bool) {});
    }  // the game closes before the next frame
    const std::vector<FakeGameServer::Request> requests = server.Requests();
    // The sign-in and the two calls, in the order they were asked for. They can be counted at once
    // because the server records a request before answering it and the destructor has already
    // returned.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].method + " " + requests[1].target, "POST /v1/boards/pathwell.easy/scores");
    EXPECT_EQ(requests[2].method + " " + requests[2].target, "PUT /v1/saves/GameSave");
}

TEST_F(HttpGameServiceTest, ClosingOnAStalledServerGivesUpOnWhatIsStillQueued) {
    KeepPlayer42();
    // Ten minutes, far longer than the test may take, so only the limit on closing can end the
    // stalled request.
    HttpServiceSettings settings = Settings(600000);  // no time-out would end the stalled request
    settings.closeWithinMs = 100;                      // the close cuts it short instead
    // Held by pointer so that the test picks the moment of closing, while the server and the log
    // guard are still there.
    auto service = std::make_unique<HttpGameService>(settings);
    ASSERT_TRUE(SignIn(*service));
    // Stalled only after the sign-in, which needs its answer.
    server.Stall();
    LogGuard log;
    log.Expect("did not answer POST /v1/boards/pathwell.easy/scores");
    constexpr int REPORTS = 20;
    for (int i = 0; i < REPORTS; ++i) {
        // The service sends one request at a time: the first report hangs on the stalled server
        // and the other 19 wait behind it. A completion that ran after the close would reach code
        // that may be gone, so here it fails the test.
        service->ReportScore("pathwell.easy", i, [](bool) { ADD_FAILURE() << "no completion runs after the close"; });
    }
    while (server.Requests().size() < 2) std::this_thread::yield();  // the first report reached the server
    service.reset();
    // The sign-in and the first report. A close that went on to the queued reports would have
    // raised this count, since the server records even the requests it holds.
    EXPECT_EQ(server.Requests().size(), 2u) << "the close gave up on the queued reports";
}

// A loopback port held by a socket that never listens: a connection to it is refused, and no
// other test's server can take the port while this one runs (as it could a port just closed).
class RefusingPort {
public:
    RefusingPort() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The port in the address is still zero, which asks the system to pick a free one;
        // getsockname then reads back which one it was. The checks run left to right, so bind is
        // not tried on a socket that failed to open.
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback port to hold";
            return;
        }
        // The port comes back in network byte order and has to be converted before it can go into
        // a URL.
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        if (_socket >= 0) ::close(_socket);
    }
    // The destructor closes the socket, so a copy would close the same descriptor a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

TEST(HttpGameServiceAddress, AnUnreachableOrUnusableServerFailsTheSignIn) {
    // Declared outside the loop so that the port stays held until the last case is done.
    const RefusingPort refusing;
    const int freePort = refusing.Port();
    struct Case {
        std::string url;
        const char* logged;
    };
    // The first address is well formed but refuses the connection, so the failure shows up as an
    // unanswered request. The other two, one with another scheme and one with none, are turned
    // down for the address itself.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(freePort), "did not answer POST /v1/players"},
        {"ftp://127.0.0.1:21", "is not an http:// or https:// address"},
        {"127.0.0.1", "is not an http:// or https:// address"},
    };
    for (const Case& c : cases) {
        // A new folder for each case means no kept key, which is why the request that goes
        // unanswered in the first case is the registration.
        TempFolder folder;
        LogGuard log;
        log.Expect(c.logged);
        HttpServiceSettings settings;
        settings.url = c.url;
        settings.keyFile = folder.Path() / DeviceKeyFile::FILE_NAME;
        settings.playerName = "Ann";
        HttpGameService service(settings);
        EXPECT_FALSE(SignIn(service)) << c.url;
    }
}

}  // namespace
