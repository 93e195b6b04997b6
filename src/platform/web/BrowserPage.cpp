/*
 * Connects the game to the page's JavaScript functions. Watch keeps the game's two callbacks in
 * one process-wide Handlers object and gives the page plain functions that look them up, since a C
 * interface cannot carry a std::function. The other calls mostly pass straight through; the link
 * check and the last known pixel ratio are kept on this side.
 */
#include "platform/web/BrowserPage.h"

#include "platform/base/Log.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

// The page's side, in pathwell-library.js.
extern "C" {
void pathwell_watch_page(void (*onHidden)(), void (*onShown)());
int pathwell_take_back_presses();
void pathwell_open_in_new_tab(const char* url);
int pathwell_data_in_use_elsewhere();
[[noreturn]] void pathwell_stop_with_message(const char* message);
void pathwell_resize_canvas();
}

namespace Engine::BrowserPage {
namespace {

struct Handlers {
    std::function<void()> hidden;
    std::function<void()> shown;
};

Handlers& PageHandlers() {
    static Handlers handlers;
    return handlers;
}

void PageHidden() {
    // Calling an empty std::function would throw, so a handler that was not given is skipped.
    if (PageHandlers().hidden) PageHandlers().hidden();
}

void PageShown() {
    if (PageHandlers().shown) PageHandlers().shown();
}

// The comparison is case-sensitive and looks at the start only, so a scheme in capitals or after a
// leading space is refused.
bool IsLinkScheme(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"}) {
        if (url.starts_with(scheme)) return true;
    }
    return false;
}

}  // namespace

void Watch(std::function<void()> onHidden, std::function<void()> onShown) {
    // Stored before the page is told to watch, so an early notification already finds its handler.
    PageHandlers() = {std::move(onHidden), std::move(onShown)};
    pathwell_watch_page(PageHidden, PageShown);
}

int TakeBackPresses() { return pathwell_take_back_presses(); }

void FollowPixelRatio() {
    // Set on the first call, which therefore never resizes. A later change from 1 to 2 resizes
    // once, and 2 becomes the known ratio.
    static double known = emscripten_get_device_pixel_ratio();
    const double ratio = emscripten_get_device_pixel_ratio();
    if (ratio == known) return;
    known = ratio;
    pathwell_resize_canvas();
}

void OpenInNewTab(const std::string& url) {
    if (!IsLinkScheme(url)) {
        Log::Write("Not a link the game opens: " + url);
        return;
    }
    pathwell_open_in_new_tab(url.c_str());
}

bool DataInUseElsewhere() { return pathwell_data_in_use_elsewhere() != 0; }

void StopWithMessage(const std::string& message) { pathwell_stop_with_message(message.c_str()); }

double NowMs() { return emscripten_get_now(); }

}  // namespace Engine::BrowserPage
