/*
 * Runs the game at a fixed time step until the frame limit, the script's end or a close request.
 * The script is parsed before the platform and host exist, so a bad one stops the run early. Each
 * turn gets a plan from the script player, runs one host frame with it, then writes the files the
 * plan names. The exit code is 2 for a bad script, 1 for a failed start or output, 0 otherwise.
 */
#include "app/FrameTiming.h"
#include "app/GameHost.h"
#include "app/HostSetup.h"
#include "app/Runners.h"
#include "app/ScriptPlayer.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/SdlPlatform.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

#include <iostream>

namespace App {
namespace {

// An empty list means no script was asked for; nullopt means one failed to load.
std::optional<std::vector<ScriptCommand>> LoadScript(const std::string& file) {
    if (file.empty()) return std::vector<ScriptCommand>{};
    ScriptParse parsed = ReadScriptFile(file);
    if (!parsed.error.empty()) {
        std::cerr << "pathwell: " << parsed.error << '\n';
        return std::nullopt;
    }
    return std::move(parsed.commands);
}

// `&=` does not short-circuit, so one failed file does not keep the others from being written.
bool WriteOutputs(GameHost& host, const std::vector<std::string>& screenshots, const std::vector<std::string>& dumps) {
    bool ok = true;
    for (const std::string& file : screenshots) ok &= host.SaveScreenshot(file);
    for (const std::string& file : dumps) ok &= host.WriteDump(file);
    return ok;
}

}  // namespace

int RunHeadless(const Options& options) {
    FrameTiming timing;
    auto commands = LoadScript(options.script);
    if (!commands) return 2;
    const bool scripted = !commands->empty();
    // Without a script or a frame count a headless run shows one frame.
    const int64_t frameLimit = options.frames.value_or(scripted ? INT64_MAX : 1);
    const float dt = FixedFrameTime(options);

    Engine::SdlPlatform platform(true);
    if (!platform.Ok()) return 1;
    GameHost host(MakeHostSettings(options, true));
    if (!host.Ok()) return 1;
    if (!host.Start(FirstScene(options))) return 1;
    Engine::QuitSignals::GameRunning();

    ScriptPlayer player(std::move(*commands));
    bool ok = true;
    for (int64_t frame = 1; frame <= frameLimit && !GameLoop::CloseRequested(); ++frame) {
        // Frame advances the clock, so the script is given the time the coming frame will reach.
        ScriptPlayer::FramePlan plan = player.BeforeFrame(Engine::Time::UnscaledTime() + dt);
        const bool lastFrame = frame == frameLimit || plan.quit || (scripted && player.Finished());
        // Joins the plan before the frame runs, because that frame must be drawn to be captured.
        if (lastFrame && !options.screenshot.empty()) {
            plan.draw = true;
            plan.screenshots.push_back(options.screenshot);
        }
        if (lastFrame && !options.dump.empty()) plan.dumps.push_back(options.dump);

        const double frameStart = Engine::SdlPlatform::Now();
        host.Frame(dt, plan.draw);
        timing.FrameEnded(frameStart);

        ok &= WriteOutputs(host, plan.screenshots, plan.dumps);
        if (lastFrame) break;
    }
    if (options.timing) timing.Print();
    return ok ? 0 : 1;
}

}  // namespace App
