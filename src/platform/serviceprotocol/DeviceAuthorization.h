// The credentials a device signs every call with: the `Authorization` header's value
// "Device <playerId>:<deviceKey>". The key is a secret: it goes only into this header, never
// into a URL, a body other than registration's, or a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::ServiceProtocol {

inline constexpr std::string_view AUTHORIZATION_HEADER = "Authorization";

struct DeviceCredentials {
    std::string playerId;
    std::string deviceKey;
};

// "Device <playerId>:<deviceKey>".
std::string AuthorizationValue(const DeviceCredentials& credentials);

// The credentials of an `Authorization` value, or none when it is not the Device form with a
// valid player id and a valid device key.
std::optional<DeviceCredentials> ParseAuthorization(std::string_view value);

}  // namespace Engine::ServiceProtocol
