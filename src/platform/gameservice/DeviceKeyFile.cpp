/*
 * Keeps device credentials in one JSON file, with an entry per server address. Read and Write both
 * go through Load, which separates a missing file (an empty object) from an unusable one (no
 * object), so a damaged file is reported and not overwritten. Write changes one entry of the
 * loaded document and replaces the whole file. There is no lock around load and replace, so two
 * writers at once could lose one of the changes.
 */
#include "platform/gameservice/DeviceKeyFile.h"

#include "platform/base/FileText.h"
#include "platform/base/Log.h"
#include "platform/gameservice/AtomicFile.h"
#include "platform/serviceprotocol/Identifiers.h"

#include <nlohmann/json.hpp>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {
namespace {

using ServiceProtocol::DeviceCredentials;
using nlohmann::json;

constexpr const char* SERVERS = "servers";
constexpr const char* PLAYER_ID = "playerId";
constexpr const char* DEVICE_KEY = "deviceKey";
constexpr size_t KEY_BYTES = 32;

// The file's whole object: {"servers": {"<url>": {"playerId": "...", "deviceKey": "..."}}}; an
// empty object for a missing file, none (with `problem` set) when it exists but is not such an
// object.
std::optional<json> Load(const std::filesystem::path& file, std::string& problem) {
    const FileText text = ReadFileText(file, DeviceKeyFile::MAX_FILE_BYTES);
    if (text.missing) return json::object();
    if (!text.bytes) {
        problem = "it " + text.problem;
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON yields a discarded value, which fails the is_object
    // test below.
    json document = json::parse(*text.bytes, nullptr, false);
    // An object without "servers" is accepted and simply has no entries yet; a "servers" of
    // another type is refused, so later lookups can rely on an object.
    if (!document.is_object() || (document.contains(SERVERS) && !document[SERVERS].is_object())) {
        problem = "not a device key file";
        return std::nullopt;
    }
    return document;
}

}  // namespace

bool DeviceKeyFile::Read(const std::string& server, std::optional<DeviceCredentials>& out) const {
    // Cleared first, so a true result with an empty `out` means nothing is stored, and a false one
    // never leaves old credentials behind.
    out.reset();
    std::string problem;
    const std::optional<json> document = Load(_file, problem);
    if (!document) {
        Log::Write("The device key file " + _file.string() + " cannot be read (" + problem +
                   "); move it away to register anew");
        return false;
    }
    const auto servers = document->find(SERVERS);
    if (servers == document->end()) return true;
    const auto entry = servers->find(server);
    if (entry == servers->end()) return true;
    const auto id = entry->find(PLAYER_ID);
    const auto key = entry->find(DEVICE_KEY);
    // The order matters: get<std::string> throws on another type, so presence and type are tested
    // before the contents. An empty id passes, as it marks a key that is not registered yet.
    const bool wellFormed = entry->is_object() && id != entry->end() && id->is_string() && key != entry->end() &&
                            key->is_string() && ServiceProtocol::IsValidDeviceKey(key->get<std::string>()) &&
                            (id->get<std::string>().empty() || ServiceProtocol::IsValidPlayerId(id->get<std::string>()));
    if (!wellFormed) {
        Log::Write("The device key file " + _file.string() + " has a damaged entry for " + server +
                   "; move it away to register anew");
        return false;
    }
    out = DeviceCredentials{id->get<std::string>(), key->get<std::string>()};
    return true;
}

bool DeviceKeyFile::Write(const std::string& server, const DeviceCredentials& credentials) const {
    std::string problem;
    std::optional<json> loaded = Load(_file, problem);
    if (!loaded) {
        // Replacing it would lose the keys of every other server it may still hold.
        Log::Write("The device key file " + _file.string() + " cannot be read (" + problem +
                   "); it was left as it is and the new key was not kept");
        return false;
    }
    json document = std::move(*loaded);
    // Indexing creates "servers" and the server's entry when absent, and replaces an entry already
    // there.
    document[SERVERS][server] = {{PLAYER_ID, credentials.playerId}, {DEVICE_KEY, credentials.deviceKey}};
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    if (error || !ReplaceFileWhole(_file, document.dump(2) + "\n", 0600, problem)) {
        Log::Write("The device key file " + _file.string() + " cannot be written (" +
                   (error ? error.message() : problem) + ")");
        return false;
    }
    return true;
}

std::optional<std::string> DeviceKeyFile::MakeDeviceKey() {
    std::array<unsigned char, KEY_BYTES> bytes{};
    size_t filled = 0;
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from `filled` until all 32 are there.
    while (filled < bytes.size()) {
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Write(std::string("The system's random source failed (") + std::strerror(errno) +
                       "); no device key was made");
            return std::nullopt;
        }
        filled += static_cast<size_t>(n);
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string key;
    for (const unsigned char byte : bytes) {
        // High half first, two digits per byte: 0x3f becomes "3f", and 32 bytes make a key of 64
        // characters.
        key += HEX[byte >> 4];
        key += HEX[byte & 0x0f];
    }
    return key;
}

}  // namespace Engine
