// How the server keeps device keys: never the key itself, only a random salt per player and
// SHA-256(salt bytes || key text), both as lower-case hex, compared in constant time.
#pragma once

#include <string>
#include <string_view>

namespace PathwellServer {

// 16 fresh random bytes from the system's generator, as 32 hex digits. Throws
// std::runtime_error when the generator fails (no salt is better than a guessable one).
std::string NewSalt();

// The hex SHA-256 of the bytes of `saltHex` followed by `deviceKey`.
std::string KeyHash(std::string_view saltHex, std::string_view deviceKey);

// True when the two hashes are equal; takes the same time wherever they differ.
bool SameHash(std::string_view a, std::string_view b);

}  // namespace PathwellServer
