// The options of the `pathwell` program and their parsing. Bug reports and tests rely on these
// flags, so `--help` documents every one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// The most rounds `--repeat` plays.
constexpr int MAX_AUTOPLAY_ROUNDS = 1000;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool timing = false;
    std::string dataDir;            // empty: the platform's user data folder
    std::string cacheDir;           // empty: the platform's cache folder in a window, none headless
    int width = 0;                  // 0: the runner's default (headless 1080x1920)
    int height = 0;
    std::optional<float> dt;        // the fixed frame time in seconds (see FixedFrameTime)
    std::optional<uint64_t> seed;
    std::string scene;              // empty: the start-up scene
    std::string lang;               // empty: the system's language
    std::optional<int64_t> frames;  // stop after this many frames
    std::string script;
    std::string screenshot;
    std::string dump;
    std::string autoplay;
    std::optional<int> rounds;          // how many times the bot plays the autoplay list (once)
    std::optional<double> adLoadDelay;  // seconds the house ads take to load
    std::string adFail;                 // "load", "show" or empty: which house-ad step fails
    std::string cloudDir;               // empty: the "CloudFolder" preference or <data-dir>/cloud
    std::string gameServiceUrl;         // empty: the "GameServiceUrl" preference or the local service
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

// The frame time of a headless run and of the bot, in seconds: --dt, else 1/60. A run in a window
// takes the time that really passed.
inline float FixedFrameTime(const Options& options) { return options.dt.value_or(1.0f / 60.0f); }
std::string HelpText();

}  // namespace App
