#include "app/GameHost.h"
#include "app/HostSetup.h"
#include "app/Runners.h"
#include "app/ScriptPlayer.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/SdlPlatform.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace App {
namespace {

std::optional<std::vector<ScriptCommand>> LoadScript(const std::string& file) {
    if (file.empty()) return std::vector<ScriptCommand>{};
    std::ifstream in(file);
    if (!in) {
        std::cerr << "pathwell: cannot read script " << file << '\n';
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScriptParse parsed = ParseScript(text.str());
    if (!parsed.error.empty()) {
        std::cerr << "pathwell: " << file << ": " << parsed.error << '\n';
        return std::nullopt;
    }
    return std::move(parsed.commands);
}

// How long a headless run took, printed with --timing.
struct Timing {
    double start = 0.0;
    double firstFrame = 0.0;
    double framesTotal = 0.0;
    double slowest = 0.0;
    int64_t frames = 0;

    void Print() const {
        std::printf("timing: start-up to first frame %.2f ms, %lld frames, mean %.3f ms, slowest %.3f ms\n",
                    firstFrame * 1000.0, static_cast<long long>(frames),
                    frames ? framesTotal / frames * 1000.0 : 0.0, slowest * 1000.0);
    }
};

bool WriteOutputs(GameHost& host, const std::vector<std::string>& screenshots, const std::vector<std::string>& dumps) {
    bool ok = true;
    for (const std::string& file : screenshots) ok &= host.SaveScreenshot(file);
    for (const std::string& file : dumps) ok &= host.WriteDump(file);
    return ok;
}

}  // namespace

int RunHeadless(const Options& options) {
    Timing timing;
    timing.start = Engine::SdlPlatform::Now();
    auto commands = LoadScript(options.script);
    if (!commands) return 2;
    const bool scripted = !commands->empty();
    // Without a script or a frame count a headless run shows one frame.
    const int64_t frameLimit = options.frames.value_or(scripted ? INT64_MAX : 1);

    Engine::SdlPlatform platform(true);
    if (!platform.Ok()) return 1;
    GameHost host(MakeHostSettings(options, true));
    if (!host.Ok()) return 1;
    if (!host.Start(FirstScene(options))) return 1;
    Engine::QuitSignals::GameRunning();

    ScriptPlayer player(std::move(*commands));
    bool ok = true;
    for (int64_t frame = 1; frame <= frameLimit && !GameLoop::CloseRequested(); ++frame) {
        ScriptPlayer::FramePlan plan = player.BeforeFrame(Engine::Time::UnscaledTime() + options.dt);
        const bool lastFrame = frame == frameLimit || plan.quit || (scripted && player.Finished());
        if (lastFrame && !options.screenshot.empty()) {
            plan.draw = true;
            plan.screenshots.push_back(options.screenshot);
        }
        if (lastFrame && !options.dump.empty()) plan.dumps.push_back(options.dump);

        const double before = Engine::SdlPlatform::Now();
        host.Frame(options.dt, plan.draw);
        const double took = Engine::SdlPlatform::Now() - before;
        if (frame == 1) timing.firstFrame = Engine::SdlPlatform::Now() - timing.start;
        timing.framesTotal += took;
        timing.slowest = std::max(timing.slowest, took);
        timing.frames = frame;

        ok &= WriteOutputs(host, plan.screenshots, plan.dumps);
        if (lastFrame) break;
    }
    if (options.timing) timing.Print();
    return ok ? 0 : 1;
}

}  // namespace App
