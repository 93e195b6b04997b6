#include "app/CommandLine.h"

#include "platform/base/FloatText.h"

#include <charconv>
#include <functional>
#include <map>
#include <type_traits>

namespace App {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = Engine::FloatFromChars(text.data(), end, out);
    } else {
        result = std::from_chars(text.data(), end, out);
    }
    const auto [ptr, ec] = result;
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 8192 && height <= 8192;
}

// "http://host[:port]" or "https://...", as the game's server is reached.
bool IsServerAddress(const std::string& text) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (text.rfind(scheme, 0) == 0 && text.size() > scheme.size()) return true;
    }
    return false;
}

using ValueHandler = std::function<std::string(Options&, const std::string&)>;

const std::map<std::string, ValueHandler>& ValueFlags() {
    static const std::map<std::string, ValueHandler> flags = {
        {"--data-dir", [](Options& o, const std::string& v) { o.dataDir = v; return std::string(); }},
        {"--size",
         [](Options& o, const std::string& v) {
             return ParseSize(v, o.width, o.height) ? std::string() : "--size expects WxH, for example 1080x1920";
         }},
        {"--dt",
         [](Options& o, const std::string& v) {
             double dt = 0;
             if (!ParseNumber(v, dt) || dt <= 0.0 || dt > 1.0) return std::string("--dt expects seconds between 0 and 1");
             o.dt = static_cast<float>(dt);
             return std::string();
         }},
        {"--seed",
         [](Options& o, const std::string& v) {
             uint64_t seed = 0;
             if (!ParseNumber(v, seed)) return std::string("--seed expects a whole number");
             o.seed = seed;
             return std::string();
         }},
        {"--scene", [](Options& o, const std::string& v) { o.scene = v; return std::string(); }},
        {"--lang", [](Options& o, const std::string& v) { o.lang = v; return std::string(); }},
        {"--frames",
         [](Options& o, const std::string& v) {
             int64_t frames = 0;
             if (!ParseNumber(v, frames) || frames < 1) return std::string("--frames expects a number above 0");
             o.frames = frames;
             return std::string();
         }},
        {"--script", [](Options& o, const std::string& v) { o.script = v; return std::string(); }},
        {"--screenshot", [](Options& o, const std::string& v) { o.screenshot = v; return std::string(); }},
        {"--dump", [](Options& o, const std::string& v) { o.dump = v; return std::string(); }},
        {"--autoplay", [](Options& o, const std::string& v) { o.autoplay = v; return std::string(); }},
        {"--ad-delay",
         [](Options& o, const std::string& v) {
             double seconds = 0;
             if (!ParseNumber(v, seconds) || seconds < 0.0 || seconds > 600.0) {
                 return std::string("--ad-delay expects seconds from 0 to 600");
             }
             o.adLoadDelay = seconds;
             return std::string();
         }},
        {"--ad-fail",
         [](Options& o, const std::string& v) {
             if (v != "load" && v != "show") return std::string("--ad-fail expects load or show");
             o.adFail = v;
             return std::string();
         }},
        {"--cloud-dir", [](Options& o, const std::string& v) { o.cloudDir = v; return std::string(); }},
        {"--game-service",
         [](Options& o, const std::string& v) {
             if (!IsServerAddress(v)) return std::string("--game-service expects an http:// or https:// address");
             o.gameServiceUrl = v;
             return std::string();
         }},
    };
    return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--timing") {
            options.timing = true;
        } else if (const auto it = ValueFlags().find(flag); it != ValueFlags().end()) {
            if (i + 1 >= arguments.size()) {
                result.error = flag + " needs a value";
                return result;
            }
            result.error = it->second(options, arguments[++i]);
            if (!result.error.empty()) return result;
        } else {
            result.error = "unknown option " + flag + " (see --help)";
            return result;
        }
    }
    return result;
}

std::string HelpText() {
    return R"(Usage: pathwell [options]

Pathwell, a sliding-track puzzle game. Without options it opens the game window.

  --help              show this text and exit
  --version           print the version and exit
  --data-dir DIR      where preferences, saves, screenshots and the local cloud live
                      (default: $XDG_DATA_HOME/pathwell or ~/.local/share/pathwell)
  --headless          no window: dummy video and audio, software renderer, fixed time step
  --size WxH          screen size in pixels (headless default 1080x1920)
  --dt SECONDS        fixed frame time (headless default 1/60)
  --seed N            random seed
  --scene NAME        start in this scene instead of the start-up scene
  --lang CODE         system language to report, as a device would (en, de, ru, ...)
  --frames N          stop after N frames
  --script FILE       play scripted input (see docs/scripts.md)
  --screenshot FILE   write a PNG of the last frame
  --dump FILE         write the state of the last frame as JSON (see docs/dump.md)
  --autoplay LIST     let the bot solve levels through pointer input: a level (LP1_level-1),
                      a pack (LP3), a mode (RP) or all; prints one line per level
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
