// The API over a store that fails: the caller gets a 500 with a generic sentence, and the log
// line with the reason quotes the path the caller sent without letting it forge a line.
#include "api/ServiceApi.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace PathwellServer;

// A store whose every call fails as a lost database connection does.
class BrokenStore final : public Store {
public:
    int64_t CreatePlayer(const std::string&, const std::string&, const std::string&) override { Fail(); }
    std::optional<PlayerRecord> FindPlayer(int64_t) override { Fail(); }
    void RenamePlayer(int64_t, const std::string&) override { Fail(); }
    std::vector<std::pair<int64_t, std::string>> PlayerNames(const std::vector<int64_t>&) override { Fail(); }
    void WriteSave(int64_t, const std::string&, const std::string&) override { Fail(); }
    std::optional<std::string> ReadSave(int64_t, const std::string&) override { Fail(); }
    void ReportScore(const std::string&, int64_t, int64_t) override { Fail(); }
    std::optional<RankedScore> OwnScore(const std::string&, int64_t) override { Fail(); }
    std::vector<RankedScore> TopScores(const std::string&, int) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw StoreError("server closed the connection unexpectedly"); }
};

TEST(ServiceApiOnAFailingStore, AnswersAGenericErrorAndLogsTheReasonOnOneLine) {
    BrokenStore store;
    std::string error;
    std::optional<BoardTable> boards = BoardTable::Parse(R"({"version": 1, "boards": []})", "test", error);
    ASSERT_TRUE(boards) << error;
    const ServiceApi api(store, std::move(*boards));
    TestSupport::LogGuard log;
    log.Expect("Store failure on GET /v1/saves/x?stopped: server closed the connection");

    ApiRequest request;
    request.method = "GET";
    request.path = "/v1/saves/x\nstopped";  // a line the scripts that watch the log read as the end
    request.authorization = "Device 1:" + std::string(64, 'a');
    const ApiResponse answer = api.Handle(request);

    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body.find("connection"), std::string::npos) << "the reason stays on the server: " << answer.body;
    EXPECT_TRUE(std::none_of(log.Lines().begin(), log.Lines().end(),
                             [](const std::string& line) { return line.find('\n') != std::string::npos; }))
        << "a path from outside never breaks a log line";
}

}  // namespace
