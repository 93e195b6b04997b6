// The server's command line: what each option sets, and the mistakes it refuses with a reason.
#include "program/ServerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PathwellServer::ParseServerOptions;
using PathwellServer::ServerOptions;

// Feeds command lines to ParseServerOptions as lists of strings and checks both of its outcomes. A
// good line gives a filled ServerOptions, and an empty list gives loopback on port 8420 with no
// store named. A bad line gives an empty optional and puts the reason, with the option and its
// value, into `error`. Arguments take effect in order, so a later option can replace part of what
// an earlier one set.
TEST(ServerOptions, EachOptionSetsItsValueAndTheRestKeepTheirDefaults) {
    std::string error;
    const std::optional<ServerOptions> defaults = ParseServerOptions({}, error);
    ASSERT_TRUE(defaults.has_value()) << error;
    EXPECT_EQ(defaults->host, "127.0.0.1");
    EXPECT_EQ(defaults->port, 8420);
    EXPECT_TRUE(defaults->store.empty());

    const std::optional<ServerOptions> set = ParseServerOptions(
        {"--listen", "0.0.0.0:9000", "--store", "postgresql://db/pathwell", "--boards", "b.json", "--workers", "3"}, error);
    ASSERT_TRUE(set.has_value()) << error;
    EXPECT_EQ(set->host, "0.0.0.0");
    EXPECT_EQ(set->port, 9000);
    EXPECT_EQ(set->store, "postgresql://db/pathwell");
    EXPECT_EQ(set->boards, "b.json");
    EXPECT_EQ(set->workers, 3);

    // The brackets keep the colons of an IPv6 address apart from the one before the port, and they
    // are dropped from the host. Port 0 is a legal value here, though 65536 is not.
    const std::optional<ServerOptions> portAfterListen = ParseServerOptions({"--listen", "[::1]:9000", "--port", "0"}, error);
    ASSERT_TRUE(portAfterListen.has_value()) << error;
    EXPECT_EQ(portAfterListen->host, "::1");
    EXPECT_EQ(portAfterListen->port, 0) << "--port replaces the port of --listen";
    EXPECT_TRUE(ParseServerOptions({"--help"}, error)->help);
}

TEST(ServerOptions, RefusesMistakesNamingThem) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // 65536 is one past the largest port. "80x" would pass a parser that stops at the first
    // character that is no digit. An empty store is refused when given, although it is the default
    // when the option is left out.
    const Case cases[] = {
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"stray"}, "unknown argument stray"},
        {{"--store"}, "--store needs a value"},
        {{"--port", "65536"}, "bad value for --port: 65536"},
        {{"--port", "-1"}, "bad value for --port: -1"},
        {{"--port", "80x"}, "bad value for --port: 80x"},
        {{"--listen", "localhost"}, "bad value for --listen: localhost"},
        {{"--listen", ":80"}, "bad value for --listen: :80"},
        {{"--listen", "host:"}, "bad value for --listen: host:"},
        {{"--workers", "0"}, "bad value for --workers: 0"},
        {{"--store", ""}, "bad value for --store: "},
    };
    for (const Case& c : cases) {
        std::string error;
        // The failure message reads the first argument, so a row needs at least one.
        EXPECT_FALSE(ParseServerOptions(c.arguments, error).has_value()) << c.arguments[0];
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
