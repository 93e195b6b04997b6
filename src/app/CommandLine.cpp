/*
 * Turns the program's arguments into an Options value or one line of error text. ParseCommandLine
 * walks the arguments from left to right: plain switches set a bool at once, while a flag that
 * takes a value is looked up in the ValueFlags table, whose handler checks the next argument,
 * stores it and answers with an error text, empty for success. The first error ends the walk.
 * After a walk without errors CombinationError checks the options against each other, which has to
 * wait until then because flags may come in any order.
 */
#include "app/CommandLine.h"

#include "app/NumberText.h"

#include <functional>
#include <map>

namespace App {
namespace {

// Splits at the first 'x', so "1080x1920" gives 1080 and 1920; both sides must lie from 1 to 8192.
// The results are written only after both have passed, so a refused text leaves width and height
// as they were.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const std::optional<int> w = ParseWholeNumber<int>(std::string_view(text).substr(0, x));
    const std::optional<int> h = ParseWholeNumber<int>(std::string_view(text).substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0 || *w > 8192 || *h > 8192) return false;
    width = *w;
    height = *h;
    return true;
}

// A finite number from `low` to `high`; nothing for anything else.
std::optional<double> NumberFromTo(const std::string& text, double low, double high) {
    const std::optional<double> number = ParseFiniteNumber(text);
    if (!number || *number < low || *number > high) return std::nullopt;
    return number;
}

// "http://host[:port]" or "https://...", as the game's server is reached.
bool IsServerAddress(const std::string& text) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (text.rfind(scheme, 0) == 0 && text.size() > scheme.size()) return true;
    }
    return false;
}

using ValueHandler = std::function<std::string(Options&, const std::string&)>;

// An option whose value is a name or a path. An empty value is refused: taken as given it would
// quietly mean the option's default, which is not what whoever wrote the option asked for.
ValueHandler TextOption(std::string Options::*field, const std::string& flag, const std::string& what) {
    // The captures must be copies: the handler stays in the static table of ValueFlags, long after
    // the strings that `flag` and `what` refer to are gone. `field` selects the member of Options
    // to fill, so one function serves many flags.
    return [=](Options& o, const std::string& v) {
        if (v.empty()) return flag + " expects " + what + ", not an empty value";
        o.*field = v;
        return std::string();
    };
}

// The table is built on the first call and shared afterwards, which lets the caller compare an
// iterator from one call with end() from another. A handler returns an empty string once it has
// stored the value, otherwise the message to show. Lambdas with several return statements wrap
// bare literals in std::string because their return type is deduced and all returns must agree.
const std::map<std::string, ValueHandler>& ValueFlags() {
    static const std::map<std::string, ValueHandler> flags = {
        {"--data-dir", TextOption(&Options::dataDir, "--data-dir", "a folder")},
        {"--cache-dir", TextOption(&Options::cacheDir, "--cache-dir", "a folder")},
        {"--size",
         [](Options& o, const std::string& v) {
             return ParseSize(v, o.width, o.height) ? std::string() : "--size expects WxH, for example 1080x1920";
         }},
        {"--dt",
         [](Options& o, const std::string& v) {
             // Below a ten-thousandth of a second a frame moves nothing the game can show.
             const std::optional<double> dt = NumberFromTo(v, 0.0001, 1.0);
             if (!dt) return std::string("--dt expects seconds from 0.0001 to 1 (1/60 is 0.0166667)");
             o.dt = static_cast<float>(*dt);
             return std::string();
         }},
        {"--seed",
         [](Options& o, const std::string& v) {
             // The optional is tested for holding a value, not for being non-zero, so seed 0 is
             // accepted. The delay of --ad-delay works the same way.
             o.seed = ParseWholeNumber<uint64_t>(v);
             return o.seed ? std::string() : "--seed expects a whole number from 0 to 18446744073709551615";
         }},
        {"--scene", TextOption(&Options::scene, "--scene", "a scene name")},
        {"--lang", TextOption(&Options::lang, "--lang", "a language code")},
        {"--frames",
         [](Options& o, const std::string& v) {
             const std::optional<int64_t> frames = ParseWholeNumber<int64_t>(v);
             if (!frames || *frames < 1) return std::string("--frames expects a whole number above 0");
             o.frames = frames;
             return std::string();
         }},
        {"--script", TextOption(&Options::script, "--script", "a file")},
        {"--screenshot", TextOption(&Options::screenshot, "--screenshot", "a file")},
        {"--dump", TextOption(&Options::dump, "--dump", "a file")},
        {"--autoplay", TextOption(&Options::autoplay, "--autoplay", "a level, a pack, a mode or all")},
        {"--repeat",
         [](Options& o, const std::string& v) {
             const std::optional<int> rounds = ParseWholeNumber<int>(v);
             if (!rounds || *rounds < 1 || *rounds > MAX_AUTOPLAY_ROUNDS) {
                 return "--repeat expects a number of rounds from 1 to " + std::to_string(MAX_AUTOPLAY_ROUNDS);
             }
             o.rounds = rounds;
             return std::string();
         }},
        {"--ad-delay",
         [](Options& o, const std::string& v) {
             o.adLoadDelay = NumberFromTo(v, 0.0, 600.0);
             return o.adLoadDelay ? std::string() : "--ad-delay expects seconds from 0 to 600";
         }},
        {"--ad-fail",
         [](Options& o, const std::string& v) {
             if (v != "load" && v != "show") return std::string("--ad-fail expects load or show");
             o.adFail = v;
             return std::string();
         }},
        {"--cloud-dir", TextOption(&Options::cloudDir, "--cloud-dir", "a folder")},
        {"--game-service",
         [](Options& o, const std::string& v) {
             if (!IsServerAddress(v)) return std::string("--game-service expects an http:// or https:// address");
             o.gameServiceUrl = v;
             return std::string();
         }},
    };
    return flags;
}

// A value that is itself an option ("--dump --frames 3") means the value was left out.
bool LooksLikeAnOption(const std::string& value) { return value.starts_with("--"); }

// Rules between options, checked once the whole line is read: an option the chosen run would
// not use is refused rather than quietly dropped.
std::string CombinationError(const Options& options) {
    // An empty string can stand for "not given" here because TextOption refuses empty values.
    const bool autoplay = !options.autoplay.empty();
    if (options.rounds && !autoplay) return "--repeat needs --autoplay";
    if (!autoplay && !options.headless) {
        if (options.dt) return "--dt needs --headless or --autoplay (a window runs in real time)";
        // A width above 0 means --size was given, since the default is 0 and ParseSize refuses
        // anything below 1.
        if (options.width > 0) return "--size needs --headless or --autoplay (a window keeps the size the player gave it)";
    }
    const struct {
        bool given;
        const char* flag;
    } headlessOnly[] = {
        {!options.script.empty(), "--script"},
        {!options.screenshot.empty(), "--screenshot"},
        {!options.dump.empty(), "--dump"},
    };
    // Reports the first given flag in table order. The --autoplay test comes before the --headless
    // one, so `--autoplay LP3 --headless --dump f` is refused as well.
    for (const auto& option : headlessOnly) {
        if (!option.given) continue;
        if (autoplay) return std::string(option.flag) + " cannot be used with --autoplay (the bot plays its own input)";
        if (!options.headless) return std::string(option.flag) + " needs --headless";
    }
    if (autoplay && (options.frames || !options.scene.empty() || options.timing)) {
        return "--autoplay chooses its own scenes and frames: leave out --scene, --frames and --timing";
    }
    return {};
}

}  // namespace

// A flag given twice keeps the later value, as its handler overwrites the field. On an error the
// options read so far stay in the result, so callers have to look at `error` first.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Neither --help nor --version ends the walk, so a mistake later on the line is still
        // reported.
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--timing") {
            options.timing = true;
        } else if (const auto it = ValueFlags().find(flag); it != ValueFlags().end()) {
            // The bounds test has to come first, as it keeps a flag at the end of the line from
            // reading past the last argument. A value with a single dash is let through to the
            // handler: `--ad-delay -1` is refused there, with a message that names the range.
            if (i + 1 >= arguments.size() || LooksLikeAnOption(arguments[i + 1])) {
                result.error = flag + " needs a value";
                return result;
            }
            // The ++i here consumes the value, and the loop's own ++i then moves to the next flag:
            // in `--seed 7 --headless`, index 0 takes the value at 1 and the walk goes on at 2.
            result.error = it->second(options, arguments[++i]);
            if (!result.error.empty()) return result;
        } else {
            result.error = "unknown option " + flag + " (see --help)";
            return result;
        }
    }
    result.error = CombinationError(options);
    return result;
}

std::string HelpText() {
    return R"(Usage: pathwell [options]

Pathwell, a sliding-track puzzle game. Without options it opens the game window.

  --help              show this text and exit
  --version           print the version and exit
  --data-dir DIR      where preferences, saves, screenshots and the local cloud live
                      (default: $XDG_DATA_HOME/pathwell or ~/.local/share/pathwell)
  --cache-dir DIR     where the art rasterised at the window's size is kept between runs
                      (default: $XDG_CACHE_HOME/pathwell or ~/.cache/pathwell; headless and
                      --autoplay runs keep none unless given one)
  --headless          no window: dummy video and audio, software renderer, fixed time step
  --size WxH          screen size in pixels (headless default 1080x1920)
  --dt SECONDS        fixed frame time, 0.0001 to 1 (headless default 1/60)
  --seed N            random seed
  --scene NAME        start in this scene instead of the start-up scene
  --lang CODE         system language to report, as a device would (en, de, ru, ...)
  --frames N          stop after N frames (a still window then runs 4 a second)
  --script FILE       play scripted input (see docs/scripts.md)
  --screenshot FILE   write a PNG of the last frame
  --dump FILE         write the state of the last frame as JSON (see docs/dump.md)
  --autoplay LIST     let the bot solve levels through pointer input: a level (LP1_level-1),
                      a pack (LP3), a mode (RP) or all; prints one line per level
  --repeat N          with --autoplay: play the list N times in one process (1 to 1000),
                      with a summary and the resident memory after each round
  --timing            print how long start-up and frames took
  --ad-delay SECONDS  how long the house advertisements take to load (default 1)
  --ad-fail STEP      make every house advertisement fail to load or to show (load, show)
  --cloud-dir DIR     the local game service's cloud folder for this run: cloud copies and
                      leaderboards (default: the CloudFolder setting, else DATA-DIR/cloud)
  --game-service URL  use the game's server at URL (http://host:port) for this run instead of
                      the local game service (default: the GameServiceUrl setting)
)";
}

}  // namespace App
