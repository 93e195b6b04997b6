// The protocol's JSON: every message survives a round trip, and a body that is damaged, of the
// wrong shape or out of range is refused with a sentence naming the member at fault.
#include "platform/serviceprotocol/ServiceJson.h"

#include "platform/serviceprotocol/ServiceLimits.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace Engine::ServiceProtocol;

// Messages are encoded to text and decoded into a fresh object, and the tests compare the members
// that come back. Decode reports through its return value: an empty string means success, anything
// else is the sentence describing the refusal. Round trips alone can't show a misspelling shared
// by writer and reader, so other tests pin the exact JSON written and the exact error for
// hand-written bodies. The last tests cover what a refusal leaves behind and a body of the largest
// size.
template <typename Message>
Message RoundTrip(const Message& message) {
    // Value-initialised, so a member the decoder forgets to fill comes back empty or zero and the
    // caller's comparison fails, instead of reading an indeterminate value.
    Message back{};
    const std::string error = Decode(Encode(message), back);
    // EXPECT rather than ASSERT: a fatal assertion returns without a value and so compiles only in
    // functions returning void.
    EXPECT_EQ(error, "") << Encode(message);
    return back;
}

TEST(ServiceJson, EveryMessageReadsBackAsWritten) {
    const RegisterRequest registration = RoundTrip(RegisterRequest{"Ελένη", std::string(64, 'c')});
    EXPECT_EQ(registration.name, "Ελένη");
    EXPECT_EQ(registration.deviceKey, std::string(64, 'c'));
    EXPECT_EQ(RoundTrip(RegisterResponse{"42"}).playerId, "42");
    EXPECT_EQ(RoundTrip(RenameRequest{"O'Neil"}).name, "O'Neil");
    const PlayerInfo info = RoundTrip(PlayerInfo{"7", "Anna"});
    EXPECT_EQ(info.playerId, "7");
    EXPECT_EQ(info.name, "Anna");
    // The saved text is itself JSON, with quotes and backslashes that have to be escaped once more
    // inside the "text" member and come back unchanged.
    const std::string savedText = R"({"Stars":"1,2,3","Quote":"\"x\"\n"})";
    EXPECT_EQ(RoundTrip(SavedGame{savedText}).text, savedText);
    EXPECT_EQ(RoundTrip(ScoreReport{-3}).value, -3) << "the codec carries any value; the server judges it";
    // The largest int64_t lies above 2^53, so a detour through a double would change it.
    EXPECT_EQ(RoundTrip(ScoreReport{std::numeric_limits<int64_t>::max()}).value, std::numeric_limits<int64_t>::max());
    const ScoreStanding standing = RoundTrip(ScoreStanding{3, 120});
    EXPECT_EQ(standing.rank, 3);
    EXPECT_EQ(standing.value, 120);
    EXPECT_EQ(RoundTrip(ErrorReply{"no such board"}).error, "no such board");

    // Ranks 1, 1, 3 describe a tie, and the player's own entry may appear in the top list as well;
    // the codec carries both as given.
    const BoardStanding board = RoundTrip(BoardStanding{BoardEntry{11, 420, "9"}, {{1, 600, "3"}, {1, 600, "5"}, {3, 12, "9"}}});
    ASSERT_TRUE(board.own.has_value());
    EXPECT_EQ(*board.own, (BoardEntry{11, 420, "9"}));
    ASSERT_EQ(board.top.size(), 3u);
    EXPECT_EQ(board.top[1], (BoardEntry{1, 600, "5"}));
    EXPECT_EQ(board.top[2], (BoardEntry{3, 12, "9"}));
    const BoardStanding empty = RoundTrip(BoardStanding{});
    EXPECT_FALSE(empty.own.has_value());
    EXPECT_TRUE(empty.top.empty());

    // An empty name is no valid player name, yet it passes here: decoding checks shape and kind,
    // not the name rule.
    const PlayerProfiles profiles = RoundTrip(PlayerProfiles{{{"3", "Anna"}, {"99", ""}}});
    ASSERT_EQ(profiles.players.size(), 2u);
    EXPECT_EQ(profiles.players[0].name, "Anna");
    EXPECT_EQ(profiles.players[1].id, "99");
    EXPECT_EQ(profiles.players[1].name, "");
}

TEST(ServiceJson, WritesTheMemberNamesOfTheApi) {
    // Compared as whole strings, so the order of the members and the absence of spaces are fixed
    // along with their names.
    EXPECT_EQ(Encode(RegisterRequest{"A", "k"}), R"({"name":"A","deviceKey":"k"})");
    // A missing own entry is written as null, not left out. The reader depends on this, as it
    // refuses a body without "own".
    EXPECT_EQ(Encode(BoardStanding{std::nullopt, {{1, 5, "2"}}}), R"({"own":null,"top":[{"rank":1,"value":5,"playerId":"2"}]})");
    EXPECT_EQ(Encode(PlayerProfiles{{{"2", "B"}}}), R"({"players":[{"id":"2","name":"B"}]})");
}

TEST(ServiceJson, WritingTextThatIsNotUtf8ReplacesTheBadBytesInsteadOfFailing) {
    SavedGame back;
    // The byte \xff can't occur in UTF-8, so it becomes U+FFFD, the three bytes EF BF BD. The
    // literal is split because "c" is a hex digit and would join the escape.
    ASSERT_EQ(Decode(Encode(SavedGame{"ab\xff" "c"}), back), "");
    EXPECT_EQ(back.text, "ab\xef\xbf\xbd" "c");
}

TEST(ServiceJson, RefusesBodiesOfTheWrongShapeNamingTheMember) {
    struct Case {
        const char* what;
        std::string body;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // fixes the message type, which selects the Decode overload its rows run through.
        std::string (*decode)(std::string_view);
        std::string error;
    };
    const auto score = [](std::string_view body) {
        ScoreReport message;
        return Decode(body, message);
    };
    const auto registration = [](std::string_view body) {
        RegisterRequest message;
        return Decode(body, message);
    };
    const auto board = [](std::string_view body) {
        BoardStanding message;
        return Decode(body, message);
    };
    const auto profiles = [](std::string_view body) {
        PlayerProfiles message;
        return Decode(body, message);
    };
    // Byte positions count from 1 and point at where reading failed: {"value": 1 has 11 bytes, so
    // the missing brace is reported at byte 12. After "Jos" the byte \xe9 is the 14th and opens a
    // longer sequence; the quote at byte 15 can't continue it. 18446744073709551615 fits an
    // unsigned 64-bit number but must be refused, not wrapped to -1. Member paths count from 0, so
    // "top[1].rank" is the second entry. The deep nesting sits in an unknown member and still
    // counts.
    const Case cases[] = {
        {"damaged JSON", R"({"value": 1)", score, "the body is not valid JSON (at byte 12)"},
        {"empty body", "", score, "the body is not valid JSON (at byte 1)"},
        {"two documents", R"({"value":1}{})", score, "the body is not valid JSON (at byte 12)"},
        {"an array", "[1]", score, "the body must be a JSON object"},
        {"a bare number", "5", score, "the body must be a JSON object"},
        {"missing member", R"({"score": 5})", score, R"(member "value" is missing)"},
        {"string for a number", R"({"value": "5"})", score, R"(member "value" must be a whole number)"},
        {"fraction", R"({"value": 5.5})", score, R"(member "value" must be a whole number)"},
        {"a whole fraction", R"({"value": 5.0})", score, R"(member "value" must be a whole number)"},
        {"beyond a double", R"({"value": 1e400})", score,
         "the body holds a number beyond the range JSON numbers are read in"},
        {"beyond 64 bits", R"({"value": 18446744073709551615})", score,
         R"(member "value" must be between -9223372036854775808 and 9223372036854775807)"},
        {"null for a string", R"({"name": null, "deviceKey": "k"})", registration, R"(member "name" must be a string)"},
        {"number for a string", R"({"name": "A", "deviceKey": 5})", registration,
         R"(member "deviceKey" must be a string)"},
        {"invalid UTF-8 in a string", "{\"name\": \"Jos\xe9\", \"deviceKey\": \"k\"}", registration,
         "the body is not valid JSON (at byte 15)"},
        {"own of the wrong kind", R"({"own": 3, "top": []})", board, R"(member "own" must be an object or null)"},
        {"own missing", R"({"top": []})", board, R"(member "own" is missing)"},
        {"top not an array", R"({"own": null, "top": {}})", board, R"(member "top" must be an array)"},
        {"an entry not an object", R"({"own": null, "top": [1]})", board, R"(member "top[0]" must be an object)"},
        {"rank zero in the second entry", R"({"own": null, "top": [{"rank":1,"value":1,"playerId":"1"},{"rank":0,"value":1,"playerId":"2"}]})",
         board, R"(member "top[1].rank" must be between 1 and 2147483647)"},
        {"own without a player", R"({"own": {"rank": 1, "value": 2}, "top": []})", board,
         R"(member "own.playerId" is missing)"},
        {"a profile without a name", R"({"players": [{"id": "1"}]})", profiles, R"(member "players[0].name" is missing)"},
        {"nested far too deep", R"({"value": 1, "x": [[[[[[[[[[1]]]]]]]]]]})", score,
         "the body is nested deeper than 8 levels"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.decode(c.body), c.error) << c.what;
}

TEST(ServiceJson, IgnoresUnknownMembersAndLeavesTheMessageAloneOnARefusal) {
    // Starts at 77 so that the 12 read next is known to come from the body.
    ScoreReport report{77};
    EXPECT_EQ(Decode(R"({"value": 12, "comment": "from the future"})", report), "");
    EXPECT_EQ(report.value, 12);
    EXPECT_NE(Decode(R"({"value": "13"})", report), "");
    // Still 12 after the refused body, so a caller may keep using its old message when Decode
    // returns an error.
    EXPECT_EQ(report.value, 12);
}

TEST(ServiceJson, ASavedGameThatFillsTheBodyLimitStillReads) {
    // Encoding an empty message measures the JSON around the text. An "x" needs no escaping and
    // adds one byte, so this length brings the body to the limit exactly.
    const std::string text(MAX_BODY_BYTES - Encode(SavedGame{}).size(), 'x');
    const std::string body = Encode(SavedGame{text});
    EXPECT_EQ(body.size(), MAX_BODY_BYTES);
    SavedGame back;
    ASSERT_EQ(Decode(body, back), "");
    EXPECT_EQ(back.text, text);
}

}  // namespace
