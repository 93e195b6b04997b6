// Writing and reading the Device authorization value.
#include "platform/serviceprotocol/DeviceAuthorization.h"

#include "platform/serviceprotocol/Identifiers.h"

namespace Engine::ServiceProtocol {
namespace {

// Joins a player id and device key into one header value and takes such a value apart again. Only
// reading validates the two parts; writing joins them as given.
constexpr std::string_view SCHEME = "Device ";

}  // namespace

std::string AuthorizationValue(const DeviceCredentials& credentials) {
    return std::string(SCHEME) + credentials.playerId + ":" + credentials.deviceKey;
}

std::optional<DeviceCredentials> ParseAuthorization(std::string_view value) {
    if (!value.starts_with(SCHEME)) return std::nullopt;
    value.remove_prefix(SCHEME.size());
    // The first colon divides the parts. A second one would fall into the key and fail its hex
    // check.
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    DeviceCredentials credentials{std::string(value.substr(0, colon)), std::string(value.substr(colon + 1))};
    if (!IsValidPlayerId(credentials.playerId) || !IsValidDeviceKey(credentials.deviceKey)) return std::nullopt;
    return credentials;
}

}  // namespace Engine::ServiceProtocol
