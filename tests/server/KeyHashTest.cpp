// The stored form of device keys: the hash is SHA-256 over the salt's bytes and the key, salts
// are fresh each time, and comparing hashes tells equal from unequal whatever the lengths.
#include "api/KeyHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace PathwellServer;

const std::string KEY = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(KeyHash, HashesTheSaltBytesFollowedByTheKey) {
    // Reference values from another SHA-256 implementation over the same bytes.
    EXPECT_EQ(KeyHash("000102030405060708090a0b0c0d0e0f", KEY),
              "2fc13bdced4c1dc74ef419b1aabb0831f324e00bc9c685a0cb59e6125bf0252e");
    EXPECT_EQ(KeyHash("ffffffffffffffffffffffffffffffff", KEY),
              "a6e1a18b014515a9ace34812f003233d78c9e41de339a0c5b9ec531bec4b10c6");
    EXPECT_NE(KeyHash("000102030405060708090a0b0c0d0e0f", KEY), KeyHash("000102030405060708090a0b0c0d0e0e", KEY));
    for (const char* damagedSalt : {"zz", "000"}) {
        EXPECT_THROW(KeyHash(damagedSalt, KEY), std::runtime_error) << "a damaged stored salt is a store failure";
    }
}

TEST(KeyHash, SaltsAreFreshHex) {
    std::set<std::string> salts;
    for (int i = 0; i < 20; ++i) {
        const std::string salt = NewSalt();
        EXPECT_EQ(salt.size(), 32u);
        EXPECT_EQ(salt.find_first_not_of("0123456789abcdef"), std::string::npos) << salt;
        salts.insert(salt);
    }
    EXPECT_EQ(salts.size(), 20u) << "no salt repeats";
}

TEST(KeyHash, SameHashComparesWholeValues) {
    const std::string hash = KeyHash("000102030405060708090a0b0c0d0e0f", KEY);
    std::string lastDiffers = hash;
    lastDiffers.back() = lastDiffers.back() == '0' ? '1' : '0';
    EXPECT_TRUE(SameHash(hash, hash));
    EXPECT_FALSE(SameHash(hash, lastDiffers));
    EXPECT_FALSE(SameHash(hash, hash.substr(0, 63)));
    EXPECT_FALSE(SameHash(hash, ""));
    EXPECT_TRUE(SameHash("", ""));
}

}  // namespace
