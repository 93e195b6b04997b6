// Class-wide state (the clock, the screen-state machine, the loaded language, a level's play
// state, event buses, ...) lives as long as the process. Each module that keeps such state adds
// a hook here that puts it back as a fresh process has it; a new game and every test case start
// by running them all, so nothing carries over from one to the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class ResetHooks {
public:
    // Adds `reset` under `name`; adding a name again replaces its hook. Returns true, so the file
    // that owns the state can add its hook while the program starts:
    // `const bool registered = ResetHooks::Add("scores", [] { ... });`
    static bool Add(std::string name, std::function<void()> reset);
    // Runs every hook, in the order they were added.
    static void RunAll();
    // The names of the hooks added so far, in order.
    static std::vector<std::string> Names();
};

}  // namespace Engine
