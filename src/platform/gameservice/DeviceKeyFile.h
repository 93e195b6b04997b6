// The file in the data folder that keeps this device's secret for the game's server: per server
// address, the device key (32 random bytes as hex, made on first use) and the player id the
// server gave for it. Only the owner may read it (mode 0600); the key is never logged.
#pragma once

#include "platform/serviceprotocol/DeviceAuthorization.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class DeviceKeyFile {
public:
    // The file's name in the data folder.
    static constexpr const char* FILE_NAME = "game-service-key";
    // Largest file read, in bytes: an entry per server takes about 150; a larger file is refused
    // as unreadable and left in place.
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024;

    explicit DeviceKeyFile(std::filesystem::path file) : _file(std::move(file)) {}

    // What the file keeps for `server`: none when the file or its entry does not exist yet; an
    // empty player id when the key was made but the server has not given an id for it. False
    // (one line logged) when the file exists but cannot be read.
    bool Read(const std::string& server, std::optional<ServiceProtocol::DeviceCredentials>& out) const;
    // Keeps `credentials` for `server` beside the other servers' entries; false (one line
    // logged) when the file cannot be written.
    bool Write(const std::string& server, const ServiceProtocol::DeviceCredentials& credentials) const;

    // A new device key from the system's cryptographic random source; none (logged) when the
    // source fails.
    static std::optional<std::string> MakeDeviceKey();

private:
    std::filesystem::path _file;
};

}  // namespace Engine
