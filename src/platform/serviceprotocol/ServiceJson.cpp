// The protocol's JSON on nlohmann's library. Reading walks the parsed document with small
// helpers that name the member they were asked for; the first problem ends the read and becomes
// the answer, so callers never see an exception.
#include "platform/serviceprotocol/ServiceJson.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <new>

namespace Engine::ServiceProtocol {
namespace {

using Json = nlohmann::ordered_json;

// The deepest nesting a protocol body has is three (a board: object, array, entry); anything far
// deeper is not ours and is refused before it is built.
constexpr int MAX_DEPTH = 8;

// The first problem found in a body; thrown inside this file only.
struct DecodeError {
    std::string message;
};

// Written compactly on one line, with non-ASCII text left as UTF-8 rather than escaped. The
// replace handler matters because the library's default one throws on invalid UTF-8, and Encode
// has no catch around it.
std::string Dump(const Json& document) { return document.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The document of `body`, which must be a JSON object.
Json ParseObject(std::string_view body) {
    bool tooDeep = false;
    // The outermost value opens at depth 0, so eight nested levels (depths 0 to 7) pass and a
    // ninth, opening at depth 8, sets the flag. Returning false only discards values and does not
    // stop the parser; since the flag stays set, everything after that point is discarded too.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= MAX_DEPTH) tooDeep = true;
        return !tooDeep;
    };
    Json document;
    try {
        // A syntax error later in an over-deep body still throws here, so it is reported instead
        // of the depth.
        document = Json::parse(body, limitDepth);
    } catch (const Json::parse_error& error) {
        // This handler has to come before the general one, because parse_error derives from
        // Json::exception.
        throw DecodeError{"the body is not valid JSON (at byte " + std::to_string(error.byte) + ")"};
    } catch (const Json::exception&) {
        // Reached by a number such as 1e999, which is well-formed JSON but overflows a double.
        throw DecodeError{"the body holds a number beyond the range JSON numbers are read in"};
    }
    // Tested before the object check: an over-deep document has been discarded, so is_object()
    // would fail and give a misleading reason.
    if (tooDeep) throw DecodeError{"the body is nested deeper than " + std::to_string(MAX_DEPTH) + " levels"};
    if (!document.is_object()) throw DecodeError{"the body must be a JSON object"};
    return document;
}

// Where a member sits, for messages: "rank", "top[2].rank".
std::string MemberPath(const std::string& parent, std::string_view key) {
    // An empty parent stands for the document itself, so no leading dot is written.
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

// Being noreturn lets the callers use a value right after their check, with no else branch.
[[noreturn]] void Refuse(const std::string& path, std::string_view problem) {
    throw DecodeError{"member \"" + path + "\" " + std::string(problem)};
}

// The result points into the parsed document, so it may be used only while that document lives;
// DecodeWith keeps it alive until `read` returns. A member holding null counts as present here.
const Json& Member(const Json& object, const std::string& parent, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) Refuse(MemberPath(parent, key), "is missing");
    return *found;
}

// Returns a copy, so the text outlives the document it was read from.
std::string ReadString(const Json& object, const std::string& parent, std::string_view key) {
    const Json& value = Member(object, parent, key);
    if (!value.is_string()) Refuse(MemberPath(parent, key), "must be a string");
    return value.get<std::string>();
}

int64_t ReadInteger(const Json& object, const std::string& parent, std::string_view key, int64_t lowest,
                    int64_t highest) {
    const Json& value = Member(object, parent, key);
    const std::string path = MemberPath(parent, key);
    // Judged by how the number was written: 3.0 is refused although its value is whole. Digits too
    // large even for uint64_t, such as 18446744073709551616, are read as floating point and so end
    // here as well.
    if (!value.is_number_integer()) Refuse(path, "must be a whole number");
    // The library keeps every number without a sign as unsigned, which may be past int64_t.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(highest) && value.get<int64_t>() >= lowest
                          : value.get<int64_t>() >= lowest && value.get<int64_t>() <= highest;
    // For an unsigned value the upper bound is compared first, as uint64_t, so 9223372036854775808
    // fails before it could be converted to a negative int64_t. That comparison needs `highest` to
    // be zero or more, which a new caller must respect.
    if (!fits) Refuse(path, "must be between " + std::to_string(lowest) + " and " + std::to_string(highest));
    return value.get<int64_t>();
}

int64_t ReadValue(const Json& object, const std::string& parent) {
    return ReadInteger(object, parent, "value", std::numeric_limits<int64_t>::min(),
                       std::numeric_limits<int64_t>::max());
}

int ReadRank(const Json& object, const std::string& parent) {
    // The upper bound is the largest int, so the cast cannot change the number. Rank 0 is refused
    // because ranks start at 1.
    return static_cast<int>(ReadInteger(object, parent, "rank", 1, std::numeric_limits<int>::max()));
}

const Json& ReadArray(const Json& object, std::string_view key) {
    // The empty parent means the array is looked up at the top level of the body.
    const Json& value = Member(object, {}, key);
    if (!value.is_array()) Refuse(std::string(key), "must be an array");
    return value;
}

// Without this check, find() on a value that is not an object would find nothing, and a body like
// {"top":[5]} would be told that "top[0].rank" is missing instead of that "top[0]" must be an
// object.
const Json& ExpectObject(const Json& value, const std::string& path) {
    if (!value.is_object()) Refuse(path, "must be an object");
    return value;
}

BoardEntry ReadEntry(const Json& value, const std::string& path) {
    const Json& entry = ExpectObject(value, path);
    // The braces fill BoardEntry by position, so this order must match its fields. They are also
    // evaluated left to right, so with several bad members the rank is the one reported.
    return {ReadRank(entry, path), ReadValue(entry, path), ReadString(entry, path, "playerId")};
}

Json EntryJson(const BoardEntry& entry) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object, its
    // members written in this order.
    return {{"rank", entry.rank}, {"value", entry.value}, {"playerId", entry.playerId}};
}

// Runs `read` on the object of `body` and stores its result in `message` when nothing failed.
template <typename Message, typename Read>
std::string DecodeWith(std::string_view body, Message& message, Read read) {
    try {
        const Json document = ParseObject(body);
        // The assignment happens only after `read` has returned a whole value, so a failure
        // halfway through a list leaves `message` untouched.
        message = read(document);
        // Empty text means success, which works because each DecodeError carries a non-empty
        // sentence.
        return {};
    } catch (const DecodeError& error) {
        return error.message;
    } catch (const std::bad_alloc&) {
        return "the body is too large to read";
    }
}

}  // namespace

std::string Encode(const RegisterRequest& message) {
    return Dump({{"name", message.name}, {"deviceKey", message.deviceKey}});
}

std::string Encode(const RegisterResponse& message) { return Dump({{"playerId", message.playerId}}); }

std::string Encode(const RenameRequest& message) { return Dump({{"name", message.name}}); }

std::string Encode(const PlayerInfo& message) {
    return Dump({{"playerId", message.playerId}, {"name", message.name}});
}

std::string Encode(const SavedGame& message) { return Dump({{"text", message.text}}); }

std::string Encode(const ScoreReport& message) { return Dump({{"value", message.value}}); }

std::string Encode(const ScoreStanding& message) {
    return Dump({{"rank", message.rank}, {"value", message.value}});
}

std::string Encode(const BoardStanding& message) {
    // Starts as an array so that a board without entries is written as [], which ReadArray
    // accepts; a default Json would be written as null and refused.
    Json top = Json::array();
    for (const BoardEntry& entry : message.top) top.push_back(EntryJson(entry));
    // A player without an entry is written as "own":null rather than left out, because Decode
    // treats a missing "own" as an error.
    return Dump({{"own", message.own ? EntryJson(*message.own) : Json(nullptr)}, {"top", std::move(top)}});
}

std::string Encode(const PlayerProfiles& message) {
    Json players = Json::array();
    for (const PlayerProfile& profile : message.players) players.push_back({{"id", profile.id}, {"name", profile.name}});
    return Dump({{"players", std::move(players)}});
}

std::string Encode(const ErrorReply& message) { return Dump({{"error", message.error}}); }

std::string Decode(std::string_view body, RegisterRequest& message) {
    return DecodeWith(body, message, [](const Json& document) {
        // Filled by position in the field order of RegisterRequest. Both are strings, so swapping
        // them would still compile.
        return RegisterRequest{ReadString(document, {}, "name"), ReadString(document, {}, "deviceKey")};
    });
}

std::string Decode(std::string_view body, RegisterResponse& message) {
    return DecodeWith(body, message,
                      [](const Json& document) { return RegisterResponse{ReadString(document, {}, "playerId")}; });
}

std::string Decode(std::string_view body, RenameRequest& message) {
    return DecodeWith(body, message,
                      [](const Json& document) { return RenameRequest{ReadString(document, {}, "name")}; });
}

std::string Decode(std::string_view body, PlayerInfo& message) {
    return DecodeWith(body, message, [](const Json& document) {
        return PlayerInfo{ReadString(document, {}, "playerId"), ReadString(document, {}, "name")};
    });
}

std::string Decode(std::string_view body, SavedGame& message) {
    return DecodeWith(body, message, [](const Json& document) { return SavedGame{ReadString(document, {}, "text")}; });
}

std::string Decode(std::string_view body, ScoreReport& message) {
    return DecodeWith(body, message, [](const Json& document) { return ScoreReport{ReadValue(document, {})}; });
}

std::string Decode(std::string_view body, ScoreStanding& message) {
    return DecodeWith(body, message, [](const Json& document) {
        return ScoreStanding{ReadRank(document, {}), ReadValue(document, {})};
    });
}

std::string Decode(std::string_view body, BoardStanding& message) {
    return DecodeWith(body, message, [](const Json& document) {
        BoardStanding standing;
        // Member is used directly because null is a legal value here, meaning no entry;
        // `standing.own` then stays empty.
        const Json& own = Member(document, {}, "own");
        if (!own.is_null()) {
            // Checked ahead of ReadEntry, whose own message would not mention that null is
            // allowed.
            if (!own.is_object()) Refuse("own", "must be an object or null");
            standing.own = ReadEntry(own, "own");
        }
        const Json& top = ReadArray(document, "top");
        // The index goes into the path, so a bad rank in the third entry is reported as
        // "top[2].rank". An empty array gives an empty list.
        for (size_t i = 0; i < top.size(); ++i) standing.top.push_back(ReadEntry(top[i], "top[" + std::to_string(i) + "]"));
        return standing;
    });
}

std::string Decode(std::string_view body, PlayerProfiles& message) {
    return DecodeWith(body, message, [](const Json& document) {
        PlayerProfiles profiles;
        const Json& players = ReadArray(document, "players");
        for (size_t i = 0; i < players.size(); ++i) {
            const std::string path = "players[" + std::to_string(i) + "]";
            // Refers into `document` through `players`, so no profile is copied before its strings
            // are read.
            const Json& profile = ExpectObject(players[i], path);
            profiles.players.push_back({ReadString(profile, path, "id"), ReadString(profile, path, "name")});
        }
        return profiles;
    });
}

std::string Decode(std::string_view body, ErrorReply& message) {
    // Only the kind is checked: an empty "error" string decodes successfully.
    return DecodeWith(body, message, [](const Json& document) { return ErrorReply{ReadString(document, {}, "error")}; });
}

}  // namespace Engine::ServiceProtocol
