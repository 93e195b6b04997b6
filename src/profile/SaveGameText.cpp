// Writing and reading the saved-game text. Reading checks every known member first and only
// then applies them, so a text that cannot be read leaves no half-applied switches behind.

#include "profile/SaveGameText.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UITemplate::SaveGameText {
namespace {

using Json = nlohmann::ordered_json;

// Longest piece of a bad value quoted in a log line.
constexpr size_t QUOTED_VALUE_LENGTH = 40;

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

std::string Quote(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > QUOTED_VALUE_LENGTH) text = text.substr(0, QUOTED_VALUE_LENGTH) + "...";
    return text;
}

void LogUnreadable(std::string_view source, const std::string& problem) {
    Engine::Log::Write(std::string(source) + ": " + problem + "; starting from the initial values");
}

std::optional<Json> ParseObject(std::string_view text, std::string_view source) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        LogUnreadable(source, "damaged text at byte " + std::to_string(error.byte));
        return std::nullopt;
    }
    if (!document.is_object()) {
        LogUnreadable(source, "expected a JSON object, got " + Quote(document));
        return std::nullopt;
    }
    return document;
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

std::unique_ptr<GameScores> Read(std::string_view text, std::string_view source) {
    auto profile = std::make_unique<GameScores>();
    const std::optional<Json> document = ParseObject(text, source);
    if (!document) return profile;

    std::vector<std::pair<const Member*, const Json*>> found;
    for (const auto& [key, value] : document->items()) {
        const Member* member = FindMember(key);
        if (!member) continue;
        if (!member->accepts(value)) {
            LogUnreadable(source, "/" + key + ": expected " + member->expected + ", got " + Quote(value));
            return profile;
        }
        found.emplace_back(member, &value);
    }
    for (const auto& [member, value] : found) member->apply(*profile, *value);
    return profile;
}

}  // namespace UITemplate::SaveGameText
