// Salts and hashes on OpenSSL's libcrypto.
#include "api/KeyHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace PathwellServer {
namespace {

// Bytes takes any even number of digits, so salts already stored stay readable if this number
// changes.
constexpr size_t SALT_BYTES = 16;
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// The high half of each byte comes first: 0x3F becomes "3f". Stored hashes are compared as text,
// so the digits must keep one letter case.
std::string Hex(const unsigned char* bytes, size_t count) {
    std::string text;
    text.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        text += HEX_DIGITS[bytes[i] >> 4];
        text += HEX_DIGITS[bytes[i] & 0x0F];
    }
    return text;
}

// Returns -1 for anything Hex does not write, upper-case letters included.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

// Undoes Hex: "3f" gives 3 << 4 | 15, which is 63. Odd lengths and foreign characters throw, so a
// damaged salt stops the call instead of yielding a different hash.
std::vector<unsigned char> Bytes(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::runtime_error("a stored salt is not hex");
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) throw std::runtime_error("a stored salt is not hex");
        bytes.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return bytes;
}

}  // namespace

std::string NewSalt() {
    std::array<unsigned char, SALT_BYTES> salt{};
    // RAND_bytes reports success as 1 and failure as 0 or -1, so a plain truth test would let -1
    // through.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        throw std::runtime_error("the system's random generator failed");
    }
    return Hex(salt.data(), salt.size());
}

std::string KeyHash(std::string_view saltHex, std::string_view deviceKey) {
    std::vector<unsigned char> input = Bytes(saltHex);
    // The key is appended as its characters, not decoded like the salt. With a salt of 16 bytes
    // and a key of 64 digits, 80 bytes are hashed.
    input.insert(input.end(), deviceKey.begin(), deviceKey.end());
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    // The array has room for OpenSSL's largest digest; `length` is what SHA-256 filled, 32 bytes,
    // so the text has 64 digits.
    return Hex(digest.data(), length);
}

bool SameHash(std::string_view a, std::string_view b) {
    // The lengths are the same for every stored hash, so comparing them first leaks nothing.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace PathwellServer
