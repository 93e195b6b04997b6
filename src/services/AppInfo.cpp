// The application record: its links, its leaderboard lookups and reading it from its asset.
#include "services/AppInfo.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace UITemplate {
namespace {

// Holds the application's identity values, builds store and social links from them and looks up
// leaderboard ids. FromJson starts from a record with its initial values and lets RecordReader
// overwrite one member at a time, so a missing or malformed member costs only itself. The link
// methods join a fixed prefix with a stored id as it stands, with no escaping and no check for an
// empty id. Leaderboard lookups fall back to the first entry when nothing matches.
constexpr const char* PLAY_STORE_WEB = "https://play.google.com";
constexpr const char* APP_STORE_WEB = "https://apps.apple.com";

// How the record names each platform.
constexpr std::pair<const char*, Platform> PLATFORM_NAMES[] = {
    {"GameCenter", Platform::GameCenter}, {"PlayGames", Platform::PlayGames}, {"Pathwell", Platform::Pathwell}};

// Reads one member of the record; a member of the wrong kind is logged and left as it was.
class RecordReader {
public:
    // Both arguments are kept as references, so the document and the file name must outlive the
    // reader; FromJson uses it only within its own call.
    RecordReader(const Engine::Json& document, const std::string& file) : _document(document), _file(file) {}

    void Text(const char* name, std::string& out) const {
        const auto it = _document.find(name);
        // An absent member is normal and keeps the initial value without a log line; only a wrong
        // kind is reported.
        if (it == _document.end()) return;
        if (it->is_string()) {
            out = it->get<std::string>();
        } else {
            Problem(name, "expected a string, keeping \"" + out + "\"");
        }
    }

    void Number(const char* name, int& out) const {
        const auto it = _document.find(name);
        if (it == _document.end()) return;
        // The kind is tested before the range. 250 is accepted, while 250.0, "250" and -1 are
        // logged and leave the old value. The upper limit also ensures that the value fits an int.
        if (it->is_number_integer() && *it >= 0 && *it <= 1000000) {
            out = it->get<int>();
        } else {
            Problem(name, "expected a whole number from 0 to 1000000, keeping " + std::to_string(out));
        }
    }

    void Boards(const char* name, std::vector<LeaderBoardsInPlatform>& out) const {
        const auto it = _document.find(name);
        if (it == _document.end()) return;
        // Entries are collected here and moved to the result only after all of them have been
        // read. If the third of three is malformed, the first two are dropped as well and the
        // caller's list stays untouched.
        std::vector<LeaderBoardsInPlatform> entries;
        if (!it->is_array()) return Problem(name, "expected an array, keeping no leaderboards");
        for (const Engine::Json& entry : *it) {
            LeaderBoardsInPlatform read;
            if (!ReadEntry(entry, read)) {
                return Problem(name, "expected entries {\"Platform\": \"GameCenter\", \"PlayGames\" or "
                                     "\"Pathwell\", \"LeaderBoards\": [{\"Name\", \"Id\"}]}, keeping no leaderboards");
            }
            entries.push_back(std::move(read));
        }
        out = std::move(entries);
    }

private:
    // Checks each kind before get is called, because nlohmann::json throws when a value is read as
    // the wrong type. On false the output may be partly filled, so the caller must discard it.
    // Other members of the entry are ignored, and an empty board list is valid.
    static bool ReadEntry(const Engine::Json& entry, LeaderBoardsInPlatform& out) {
        if (!entry.is_object()) return false;
        const auto platform = entry.find("Platform");
        const auto boards = entry.find("LeaderBoards");
        if (platform == entry.end() || !platform->is_string() || boards == entry.end() || !boards->is_array()) return false;
        if (!ReadPlatform(platform->get<std::string>(), out.Platform)) return false;
        for (const Engine::Json& board : *boards) {
            if (!board.is_object()) return false;
            const auto boardName = board.find("Name");
            const auto id = board.find("Id");
            if (boardName == board.end() || !boardName->is_string() || id == board.end() || !id->is_string()) return false;
            out.LeaderBoards.push_back({boardName->get<std::string>(), id->get<std::string>()});
        }
        return true;
    }

    // The comparison is exact and case-sensitive, so "playgames" is refused. A further platform
    // needs a row in PLATFORM_NAMES before records can use it.
    static bool ReadPlatform(const std::string& text, Platform& out) {
        for (const auto& [platformName, platform] : PLATFORM_NAMES) {
            if (text == platformName) {
                out = platform;
                return true;
            }
        }
        return false;
    }

    void Problem(const char* name, const std::string& what) const {
        Engine::Log::Write(_file + ": /" + name + ": " + what);
    }

    const Engine::Json& _document;
    const std::string& _file;
};

}  // namespace

// The prefix and the short name are joined without a separator, so any space between them has to
// be part of one of the two.
std::string AppInfo::AppName() const { return MAKER_PREFIX + ShortAppName; }

// This scheme is handled by the store app on the device, while PlayStoreShareLink gives a web
// address that also opens in a browser.
std::string AppInfo::PlayStoreLink() const { return "market://details?id=" + BundleId; }

std::string AppInfo::PlayStoreShareLink() const {
    return std::string(PLAY_STORE_WEB) + "/store/apps/details?id=" + BundleId;
}

std::string AppInfo::PlayStoreHomepage() const {
    return std::string(PLAY_STORE_WEB) + "/store/apps/dev?id=" + PlayStorePublisherName;
}

// Uses the numeric store id rather than the bundle id, which the Play Store links use. As on that
// side, this form opens the store app and the share form is a web address.
std::string AppInfo::AppStoreLink() const { return "itms-apps://itunes.apple.com/app/id" + AppStoreId; }

std::string AppInfo::AppStoreShareLink() const { return std::string(APP_STORE_WEB) + "/app/id" + AppStoreId; }

std::string AppInfo::FacebookLink() const { return "https://www.facebook.com/" + FacebookId; }

std::string AppInfo::TwitterLink() const { return "https://twitter.com/" + TwitterName; }

LeaderBoardsInPlatform AppInfo::GetLeaderBoardsByPlatform(UITemplate::Platform platform) const {
    for (const LeaderBoardsInPlatform& entry : LeaderBoards) {
        if (entry.Platform == platform) return entry;
    }
    // A platform without an entry gets the first entry of the list, so a caller cannot tell from
    // the result alone that nothing matched, except by comparing its Platform. With no entries at
    // all the result is a default one without boards.
    return LeaderBoards.empty() ? LeaderBoardsInPlatform{} : LeaderBoards.front();
}

std::string AppInfo::GetLeaderBoardIdByName(UITemplate::Platform platform, const std::string& leaderBoardName) const {
    // The two fallbacks add up: an unlisted platform leads to the first entry, and an unknown name
    // there leads to that entry's first board.
    return GetLeaderBoardIdByName(GetLeaderBoardsByPlatform(platform), leaderBoardName);
}

std::string AppInfo::GetLeaderBoardIdByName(const LeaderBoardsInPlatform& entry, const std::string& leaderBoardName) {
    for (const LeaderBoard& board : entry.LeaderBoards) {
        if (board.Name == leaderBoardName) return board.Id;
    }
    // With boards Easy (id "a1") and Hard (id "b2"), asking for "Expert" returns "a1". An empty
    // string comes back only when the entry has no boards or the chosen board's id is itself
    // empty.
    return entry.LeaderBoards.empty() ? std::string() : entry.LeaderBoards.front().Id;
}

AppInfo AppInfo::FromJson(const Engine::Json& document, const std::string& file) {
    AppInfo info;
    // The order of the tests is needed: contains comes before the lookup because reading a missing
    // key of a constant document with [] is undefined in nlohmann::json. A different format number
    // rejects the whole record, so no member of it is read.
    if (!document.is_object() || !document.contains("format") || document["format"] != FORMAT) {
        Engine::Log::Write(file + ": expected an object with \"format\": " + std::to_string(FORMAT) +
                           ", using the initial values");
        return info;
    }
    const RecordReader read(document, file);
    read.Text("ShortAppName", info.ShortAppName);
    read.Text("BundleId", info.BundleId);
    read.Text("PlayStorePublisherName", info.PlayStorePublisherName);
    read.Text("AppStoreId", info.AppStoreId);
    read.Text("AppStoreHomepage", info.AppStoreHomepage);
    read.Text("SupportEmail", info.SupportEmail);
    read.Text("PrivacyPolicy", info.PrivacyPolicy);
    read.Text("FacebookId", info.FacebookId);
    read.Text("TwitterName", info.TwitterName);
    read.Number("RewardedVideoAmount", info.RewardedVideoAmount);
    read.Number("NumCoinForHint", info.NumCoinForHint);
    read.Number("NumCoinForSkipGame", info.NumCoinForSkipGame);
    read.Boards("LeaderBoards", info.LeaderBoards);
    return info;
}

}  // namespace UITemplate
