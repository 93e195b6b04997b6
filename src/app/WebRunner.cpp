// The game in the browser: the page's frame callback drives the same windowed game as the
// desktop's loop, with the data folder kept in the page's storage, the browser's back gesture
// as the back key, and the hooks a page test reads the game through.
#include "app/RecentFrameTimes.h"
#include "app/Runners.h"
#include "app/ScreenPoints.h"
#include "app/WindowedGame.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/gameservice/GameService.h"
#include "platform/prefs/DurableWrites.h"
#include "platform/web/BrowserMainLoop.h"
#include "platform/web/BrowserPage.h"
#include "platform/web/BrowserStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace App {
namespace {

// The display's refreshes jitter: a callback this much before the game's next frame is due
// still runs it, so a 60 fps game on a 60 Hz display skips none.
constexpr double EARLY_FRAME_TOLERANCE_SECONDS = 0.004;

struct BrowserGame {
    explicit BrowserGame(const Options& options) : game(options, Engine::BrowserPage::OpenInNewTab) {}

    WindowedGame game;
    RecentFrameTimes work;  // milliseconds of each frame's work
    int64_t frames = 0;
    double firstFrameMs = -1.0;  // the page's clock when the first picture was shown
    int backPresses = 0;         // waiting for the next frame
};

// The running game, for the page's handlers and the test hooks; null before and after.
BrowserGame* running = nullptr;

bool FrameDue(BrowserGame& browser, double now) {
    const double since = now - browser.game.LastFrameStart();
    if (browser.game.Idle(now) && browser.backPresses == 0 && !browser.game.EventsPending()) {
        const std::optional<double> wake = browser.game.IdleWakeTime();
        return wake && now >= *wake;
    }
    const double frameTime = 1.0 / std::max(1, Engine::Time::TargetFrameRate());
    return since >= frameTime - EARLY_FRAME_TOLERANCE_SECONDS;
}

// The game closed (rare in a browser: the game's own quit): no more frames, everything saved
// and copied into the page's storage.
void Finish() {
    Engine::BrowserMainLoop::Cancel();
    delete running;
    running = nullptr;
    Engine::BrowserStorage::Sync();
}

void RunFrame(void* state) {
    BrowserGame& browser = *static_cast<BrowserGame*>(state);
    if (GameLoop::CloseRequested()) return Finish();
    Engine::BrowserPage::FollowPixelRatio();
    browser.backPresses += Engine::BrowserPage::TakeBackPresses();
    const double now = Engine::SdlPlatform::Now();
    if (!FrameDue(browser, now)) return;  // the browser idles until the next refresh
    const bool backPressed = browser.backPresses > 0;
    if (backPressed) Engine::Input::BackKey();
    browser.backPresses = 0;
    if (!browser.game.Frame(now, backPressed)) return Finish();
    browser.work.Add((Engine::SdlPlatform::Now() - now) * 1000.0);
    ++browser.frames;
    if (browser.firstFrameMs < 0.0 && browser.game.Host().FramePresented()) {
        browser.firstFrameMs = Engine::BrowserPage::NowMs();
    }
}

// Hidden pages get no frames and may be closed without another word: the game saves now (its
// pause), the cloud copy it asks for is written at once, and the folder goes into storage.
void PageHidden() {
    if (!running) return;
    running->game.Host().Loop().Pause(true);
    Engine::GameService::Current().Poll();
    Engine::BrowserStorage::Sync();
}

void PageShown() {
    if (running) running->game.Host().Loop().Pause(false);
}

// Screen pixels of the canvas's backing store to the CSS pixels the page measures in.
nlohmann::json PagePoint(Engine::Vec2 screen) {
    const Engine::SdlWindowRenderer& window = *running->game.Host().Window();
    const Engine::PixelSize points = window.WindowSizeInPoints();
    const Engine::PixelSize pixels = window.WindowSizeInPixels();
    const double scale = pixels.width > 0 ? static_cast<double>(points.width) / pixels.width : 1.0;
    return {{"x", screen.x * scale}, {"y", screen.y * scale}};
}

// The text a hook returns lives until the next call of any hook (the page copies it at once).
const char* HookAnswer(std::string answer) {
    static std::string text;
    text = std::move(answer);
    return text.c_str();
}

const char* HookAnswer(const nlohmann::json& answer) { return HookAnswer(answer.dump()); }

}  // namespace

int RunInBrowser(const Options& options) {
    if (Engine::BrowserPage::DataInUseElsewhere()) {
        Engine::BrowserPage::StopWithMessage(
            "Pathwell is already open in another tab of this browser. Close this tab and play there.");
    }
    Options browserOptions = options;
    if (browserOptions.dataDir.empty()) browserOptions.dataDir = Engine::BrowserStorage::DATA_DIR;
    // Every write that must last goes into the page's storage too.
    Engine::DurableWrites::SetListener(Engine::BrowserStorage::Sync);
    running = new BrowserGame(browserOptions);
    if (!running->game.Ok()) {
        delete running;
        running = nullptr;
        return 1;
    }
    Engine::BrowserPage::Watch(PageHidden, PageShown);
    Engine::BrowserMainLoop::Run(RunFrame, running);
}

}  // namespace App

// Test hooks the page's tests call (Module.ccall); each answers JSON, "{}" when it has nothing,
// and changes nothing in the game. `used` keeps them in the program and exports them to the page.
#define PAGE_HOOK extern "C" __attribute__((used))

// The state dump of the running game (see StateDump).
PAGE_HOOK const char* pathwell_state() {
    if (!App::running) return App::HookAnswer(nlohmann::json::object());
    return App::HookAnswer(App::running->game.Host().DumpText());
}

// {"x","y"}: the centre of the first active object named `name`, in CSS pixels of the canvas.
PAGE_HOOK const char* pathwell_locate(const char* name) {
    if (!App::running || !name) return App::HookAnswer(nlohmann::json::object());
    const std::optional<Engine::Vec2> centre = App::ObjectScreenCentre(name);
    return App::HookAnswer(centre ? App::PagePoint(*centre) : nlohmann::json::object());
}

// {"x","y"}: world point (x, y) in CSS pixels of the canvas.
PAGE_HOOK const char* pathwell_world_to_page(double x, double y) {
    if (!App::running) return App::HookAnswer(nlohmann::json::object());
    return App::HookAnswer(App::PagePoint(App::WorldToScreen({static_cast<float>(x), static_cast<float>(y)})));
}

// {"firstFrameMs", "frames", "workMs": {"median", "p95", "max"}}: when the first picture was
// shown (the page's clock; null before), the frames run so far and the work time in
// milliseconds of the recent ones.
PAGE_HOOK const char* pathwell_timing() {
    if (!App::running) return App::HookAnswer(nlohmann::json::object());
    const App::RecentFrameTimes& work = App::running->work;
    const double firstFrameMs = App::running->firstFrameMs;
    return App::HookAnswer({{"firstFrameMs", firstFrameMs < 0.0 ? nlohmann::json() : nlohmann::json(firstFrameMs)},
                            {"frames", App::running->frames},
                            {"workMs",
                             {{"median", work.Percentile(0.5)}, {"p95", work.Percentile(0.95)}, {"max", work.Percentile(1.0)}}}});
}
