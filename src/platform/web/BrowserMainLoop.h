// The browser's frame callback: the page calls the game once per display refresh (no loop of
// its own, which would freeze the page) until the game cancels it. Web build only.
#pragma once

namespace Engine::BrowserMainLoop {

using FrameFunction = void (*)(void* state);

// Hands `frame` to the browser, called with `state` before each display refresh from now on.
// Does not return: the browser owns the main thread from here (main's stack stays in place).
[[noreturn]] void Run(FrameFunction frame, void* state);
// No more frame calls after the current one.
void Cancel();

}  // namespace Engine::BrowserMainLoop
