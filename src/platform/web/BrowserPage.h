// The page the game runs in: it being hidden and shown again (another tab, the phone's home
// screen, a reload), the browser's back gesture, the pixel ratio of the screen the page is on,
// links opened in a new tab, and whether another tab already holds the game's data. Web build
// only; main thread only.
#pragma once

#include <functional>
#include <string>

namespace Engine::BrowserPage {

// From now on `onHidden` runs when the page is hidden or left and `onShown` when it is back,
// each once per change, while the browser still lets the page work (the game saves there). Also
// keeps an entry of the game's own on top of the history, so the back gesture stays on the page
// and is counted (TakeBackPresses). Call once.
void Watch(std::function<void()> onHidden, std::function<void()> onShown);
// The back gestures since the last call.
int TakeBackPresses();
// Lets SDL resize the canvas when the device pixel ratio changed since the last call (the page
// moved to another screen, the zoom changed) and the browser sent no resize for it. Cheap: call
// every frame.
void FollowPixelRatio();
// Opens an http(s) or mailto link in a new tab that cannot reach back into the game's page;
// anything else is refused with a log line.
void OpenInNewTab(const std::string& url);
// True when another tab of this browser has the game open (the first one keeps the data).
bool DataInUseElsewhere();
// Stops the page's program and has the page show `message` in place of the game.
[[noreturn]] void StopWithMessage(const std::string& message);
// Milliseconds of the page's clock (performance.now(): since the page started loading).
double NowMs();

}  // namespace Engine::BrowserPage
