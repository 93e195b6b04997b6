#include "platform/web/BrowserMainLoop.h"

#include <emscripten.h>

namespace Engine::BrowserMainLoop {

void Run(FrameFunction frame, void* state) {
    // 0 frames per second: the browser's own refresh (requestAnimationFrame), which stops while
    // the page is hidden. Simulating an endless loop keeps main's objects alive.
    emscripten_set_main_loop_arg(frame, state, 0, 1);
    __builtin_unreachable();
}

void Cancel() { emscripten_cancel_main_loop(); }

}  // namespace Engine::BrowserMainLoop
