// SIGTERM and SIGINT ask the game to close as the window's close button does: the runner sees the
// request at its next frame, the profile is saved and the program exits normally. While the game
// is still starting (for example blocked opening its store) there is nothing to save yet, so the
// signal ends the program at once; a second signal while it closes does too.
#pragma once

namespace Engine {

class QuitSignals {
public:
    // Installs the handlers; call first thing in main, before SDL starts.
    static void Install();
    // The game is set up and its frames run: from now on a signal only asks to quit.
    static void GameRunning();
    // True once SIGTERM or SIGINT arrived while the game was running.
    static bool Received();
};

}  // namespace Engine
