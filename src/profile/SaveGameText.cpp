// Writing and reading the saved-game text. Reading checks every known member first and only
// then applies them, so a text that cannot be read leaves no half-applied switches behind.
// The text comes from the data folder or the cloud, so it is parsed by the stored-JSON reader.

#include "profile/SaveGameText.h"

#include "platform/base/Log.h"
#include "platform/core/StoredJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace UITemplate::SaveGameText {
namespace {

using Json = nlohmann::ordered_json;

struct Member {
    const char* name;
    const char* expected;  // what the value must be, for the log line
    bool (*accepts)(const Json& value);
    void (*apply)(GameScores& profile, const Json& value);
};

bool IsBool(const Json& value) { return value.is_boolean(); }

bool IsDateText(const Json& value) {
    return value.is_string() && DateTime::Parse(value.get_ref<const std::string&>()).has_value();
}

bool IsInt32(const Json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const int64_t number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool IsNull(const Json& value) { return value.is_null(); }

bool IsStringOrNull(const Json& value) { return value.is_string() || value.is_null(); }

// The members of the text in the order they are written.
const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        {"LastSaveDate", "a date-time text", IsDateText,
         [](GameScores& p, const Json& v) { p.LastSaveDate = *DateTime::Parse(v.get_ref<const std::string&>()); }},
        {"BestScore", "a whole number", IsInt32, [](GameScores& p, const Json& v) { p.BestScore = v.get<int>(); }},
        // No kind of snapshot exists, so the only readable value is null.
        {"GamePlaySave", "null", IsNull, [](GameScores& p, const Json&) { p.ClearSave(); }},
        {"FromSave", "true or false", IsBool, [](GameScores& p, const Json& v) { p.FromSave = v.get<bool>(); }},
        {"HasNewHighScore", "true or false", IsBool,
         [](GameScores& p, const Json& v) { p.HasNewHighScore = v.get<bool>(); }},
        // null names no language: the current one stays.
        {"Language", "a language code or null", IsStringOrNull,
         [](GameScores& p, const Json& v) {
             if (v.is_string()) p.SetLanguage(v.get<std::string>());
         }},
        {"IsSound", "true or false", IsBool, [](GameScores& p, const Json& v) { p.SetIsSound(v.get<bool>()); }},
        {"IsPersonalized", "true or false", IsBool,
         [](GameScores& p, const Json& v) { p.SetIsPersonalized(v.get<bool>()); }},
        {"IsMusic", "true or false", IsBool, [](GameScores& p, const Json& v) { p.SetIsMusic(v.get<bool>()); }},
    };
    return members;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The member a key names: the exact name first, then the name ignoring letter case.
const Member* FindMember(std::string_view key) {
    for (const Member& member : Members()) {
        if (key == member.name) return &member;
    }
    for (const Member& member : Members()) {
        if (EqualsIgnoringCase(key, member.name)) return &member;
    }
    return nullptr;
}

// Known members with their values (pointing into the parsed document), in text order.
using FoundMembers = std::vector<std::pair<const Member*, const Json*>>;

// Why `text` cannot be read, or empty when every known member has a value it accepts (then
// `found` holds them).
std::string CheckText(std::string_view text, Json& document, FoundMembers& found) {
    if (std::string problem = Engine::ParseStoredJson(text, document); !problem.empty()) return problem;
    if (!document.is_object()) return "expected a JSON object, got " + Engine::QuoteJsonPrefix(document);
    for (const auto& [key, value] : document.items()) {
        const Member* member = FindMember(key);
        if (!member) continue;
        if (!member->accepts(value)) {
            // The key matched a member's name, so it is short and printable.
            return "/" + key + ": expected " + member->expected + ", got " + Engine::QuoteJsonPrefix(value);
        }
        found.emplace_back(member, &value);
    }
    return {};
}

}  // namespace

std::string Write(const GameScores& profile) {
    Json text = Json::object();
    text["LastSaveDate"] = profile.LastSaveDate.ToIsoString();
    text["BestScore"] = profile.BestScore;
    text["GamePlaySave"] = nullptr;
    text["FromSave"] = profile.FromSave;
    text["HasNewHighScore"] = profile.HasNewHighScore;
    text["Language"] = profile.Language();
    text["IsSound"] = profile.IsSound();
    text["IsPersonalized"] = profile.IsPersonalized();
    text["IsMusic"] = profile.IsMusic();
    return text.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ReadResult Read(std::string_view text, std::string_view source) {
    ReadResult result{std::make_unique<GameScores>(), {}};
    Json document;
    FoundMembers found;
    result.problem = CheckText(text, document, found);
    if (!result.problem.empty()) {
        Engine::Log::Write(std::string(source) + ": " + result.problem + "; starting from the initial values");
        return result;
    }
    for (const auto& [member, value] : found) member->apply(*result.profile, *value);
    return result;
}

std::optional<DateTime> ReadSaveDate(std::string_view text, std::string& problem) {
    Json document;
    FoundMembers found;
    problem = CheckText(text, document, found);
    if (!problem.empty()) return std::nullopt;
    DateTime date = DateTime::MinValue();
    for (const auto& [member, value] : found) {
        if (std::string_view(member->name) == "LastSaveDate") date = *DateTime::Parse(value->get_ref<const std::string&>());
    }
    return date;
}

}  // namespace UITemplate::SaveGameText
