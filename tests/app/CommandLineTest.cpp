// Reading the command line: the values each option accepts, and the lines refused with the
// message the player sees, so that no value is quietly misread or dropped for a default.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using App::Options;
using App::ParseCommandLine;

// Parses each row on its own, then lets the row's reader check the fields it is about. Several
// rows sit on the edge of a range, with the value just past it in the next test: 8192x1 here,
// 8193x10 there.
TEST(CommandLine, AcceptedValuesReachTheOptions) {
    struct Case {
        std::vector<std::string> arguments;
        // A predicate rather than an expected value, since the fields differ in type and some may
        // be unset: *o.dt needs a value to be present, while o.dt == 1.0f is simply false without
        // one.
        std::function<bool(const Options&)> read;
    };
    // Options tied to a kind of run come with --headless or --autoplay, as they are refused alone.
    // The seed is 2^64-1 and the frame count 2^63-1, the largest their types hold. A single
    // leading dash, as in "-data", still makes a value.
    const Case cases[] = {
        {{"--headless", "--dt", "0.0001"}, [](const Options& o) { return std::abs(*o.dt - 0.0001f) < 1e-9f; }},
        {{"--headless", "--dt", "1"}, [](const Options& o) { return o.dt == 1.0f; }},
        {{"--autoplay", "LP1", "--dt", "0.05"}, [](const Options& o) { return o.dt == 0.05f; }},
        {{"--headless"}, [](const Options& o) { return App::FixedFrameTime(o) == 1.0f / 60.0f; }},
        {{"--ad-delay", "0"}, [](const Options& o) { return o.adLoadDelay == 0.0; }},
        {{"--ad-delay", "2.5"}, [](const Options& o) { return o.adLoadDelay == 2.5; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == UINT64_MAX; }},
        {{"--frames", "9223372036854775807"}, [](const Options& o) { return o.frames == INT64_MAX; }},
        {{"--headless", "--size", "8192x1"}, [](const Options& o) { return o.width == 8192 && o.height == 1; }},
        {{"--autoplay", "RP", "--size", "720x1280"}, [](const Options& o) { return o.width == 720 && o.height == 1280; }},
        {{"--autoplay", "LP1", "--repeat", "3"}, [](const Options& o) { return o.autoplay == "LP1" && o.rounds == 3; }},
        {{"--repeat", "1000", "--autoplay", "all"}, [](const Options& o) { return o.rounds == 1000; }},
        {{"--autoplay", "all"}, [](const Options& o) { return !o.rounds; }},
        {{"--headless", "--script", "s.txt", "--dump", "d.json", "--screenshot", "s.png"},
         [](const Options& o) { return o.script == "s.txt" && o.dump == "d.json" && o.screenshot == "s.png"; }},
        {{"--data-dir", "-data"}, [](const Options& o) { return o.dataDir == "-data"; }},
    };
    for (const Case& c : cases) {
        const App::ParseResult parsed = ParseCommandLine(c.arguments);
        const std::string line = ::testing::PrintToString(c.arguments);
        // Fatal, because a reader may dereference an optional that a refused line left unset. It
        // ends the whole test, so rows after the first refused one are not tried.
        ASSERT_EQ(parsed.error, "") << line;
        EXPECT_TRUE(c.read(parsed.options)) << line;
    }
}

// Rows such as --dt nan carry no --headless and still expect the range message, so a bad value
// must be reported before the check that the option fits the run. With the valid value 0.01, --dt
// alone gets "--dt needs --headless or --autoplay" in the next test.
TEST(CommandLine, AValueThatCannotBeMeantIsRefusedSayingWhatIsAccepted) {
    const std::string dt = "--dt expects seconds from 0.0001 to 1 (1/60 is 0.0166667)";
    const std::string delay = "--ad-delay expects seconds from 0 to 600";
    // The upper end is inclusive: 1000 passes in the test above, 1001 is refused below.
    const std::string repeat = "--repeat expects a number of rounds from 1 to 1000";
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // NaN compares false with both bounds, so a plain below-or-above check would let it through.
    // 1e400 is too large for a double, 0.1s has text after the number, and 18446744073709551616 is
    // 2^64, one more than the seed can hold. A seed of -1 must not wrap round to the largest
    // unsigned value.
    const Case cases[] = {
        {{"--dt", "nan"}, dt},
        {{"--dt", "inf"}, dt},
        {{"--dt", "1e-300"}, dt},
        {{"--dt", "0"}, dt},
        {{"--dt", "-0.01"}, dt},
        {{"--dt", "1.5"}, dt},
        {{"--dt", "1e400"}, dt},
        {{"--dt", "0.1s"}, dt},
        {{"--dt", ""}, dt},
        {{"--ad-delay", "nan"}, delay},
        {{"--ad-delay", "-inf"}, delay},
        {{"--ad-delay", "601"}, delay},
        {{"--frames", "0"}, "--frames expects a whole number above 0"},
        {{"--frames", "99999999999999999999"}, "--frames expects a whole number above 0"},
        {{"--frames", "2.5"}, "--frames expects a whole number above 0"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed expects a whole number from 0 to 18446744073709551615"},
        {{"--size", "99999999999x10"}, "--size expects WxH, for example 1080x1920"},
        {{"--size", "8193x10"}, "--size expects WxH, for example 1080x1920"},
        {{"--size", "+10x10"}, "--size expects WxH, for example 1080x1920"},
        {{"--autoplay", "all", "--repeat", "0"}, repeat},
        {{"--autoplay", "all", "--repeat", "1001"}, repeat},
        {{"--autoplay", "all", "--repeat", "99999999999999999999"}, repeat},
        {{"--autoplay", "all", "--repeat", "nan"}, repeat},
        // An empty value would silently mean the option's default.
        {{"--data-dir", ""}, "--data-dir expects a folder, not an empty value"},
        {{"--cloud-dir", ""}, "--cloud-dir expects a folder, not an empty value"},
        {{"--scene", ""}, "--scene expects a scene name, not an empty value"},
        {{"--lang", ""}, "--lang expects a language code, not an empty value"},
        {{"--headless", "--script", ""}, "--script expects a file, not an empty value"},
        {{"--headless", "--screenshot", ""}, "--screenshot expects a file, not an empty value"},
        {{"--headless", "--dump", ""}, "--dump expects a file, not an empty value"},
        {{"--autoplay", ""}, "--autoplay expects a level, a pack, a mode or all, not an empty value"},
        // A value left out: the next option is not taken as the value.
        {{"--headless", "--dump", "--frames", "3"}, "--dump needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
    };
    for (const Case& c : cases) {
        // Compares the full text, so a message reworded in the parser has to be reworded here too.
        // The check is not fatal, so one run lists each failing row with its arguments.
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << ::testing::PrintToString(c.arguments);
    }
}

// The values here are well formed, so the errors come from how the options combine. Some rows also
// pin which option is blamed: for --size with --frames in a window it is --size, and adding
// --headless does not make --dump usable beside --autoplay.
TEST(CommandLine, AnOptionTheChosenRunWouldNotUseIsRefused) {
    const std::string autoplayOwnsTheRun = "--autoplay chooses its own scenes and frames: leave out --scene, --frames and --timing";
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--repeat", "3"}, "--repeat needs --autoplay"},
        {{"--dt", "0.01"}, "--dt needs --headless or --autoplay (a window runs in real time)"},
        {{"--size", "720x1280", "--frames", "3"}, "--size needs --headless or --autoplay (a window keeps the size the player gave it)"},
        {{"--headless", "--repeat", "1"}, "--repeat needs --autoplay"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--screenshot", "s.png"}, "--screenshot needs --headless"},
        {{"--frames", "3", "--dump", "d.json"}, "--dump needs --headless"},
        {{"--autoplay", "LP1", "--script", "s.txt"}, "--script cannot be used with --autoplay (the bot plays its own input)"},
        {{"--headless", "--autoplay", "LP1", "--dump", "d.json"}, "--dump cannot be used with --autoplay (the bot plays its own input)"},
        {{"--autoplay", "LP1", "--frames", "10"}, autoplayOwnsTheRun},
        {{"--autoplay", "LP1", "--scene", "Home"}, autoplayOwnsTheRun},
        {{"--autoplay", "LP1", "--timing"}, autoplayOwnsTheRun},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << ::testing::PrintToString(c.arguments);
    }
}

// Looks for fragments, so the help around them can be reworded freely. The range is the one quoted
// in the --dt refusal, which keeps both texts in step.
TEST(CommandLine, HelpNamesTheRepeatAndTheRangeOfTheFrameTime) {
    for (const char* text : {"--repeat N", "0.0001 to 1"}) {
        EXPECT_NE(App::HelpText().find(text), std::string::npos) << text;
    }
}

}  // namespace
