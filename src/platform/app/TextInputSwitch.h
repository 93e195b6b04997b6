// Asks the platform for typed text while a text field is being edited: on a phone its
// on-screen keyboard shows, on a desktop the keyboard's input method turns on. The runner
// installs the platform's switch; without one (headless runs, tests) a request is only
// remembered, so the game runs the same with nothing to type on.
#pragma once

#include <functional>

namespace Engine {

class TextInputSwitch {
public:
    // Starts text input (a field began an edit).
    static void Start();
    // Stops it (the edit ended).
    static void Stop();
    // True between a Start and the next Stop.
    static bool IsOn() { return _on; }
    // The platform's way of turning text input on and off; empty for none.
    static void SetSwitch(std::function<void(bool on)> platformSwitch) { _switch = std::move(platformSwitch); }
    // Off, with no switch (tests).
    static void Reset();

private:
    static void Set(bool on);

    static inline bool _on = false;
    static inline std::function<void(bool)> _switch;
};

}  // namespace Engine
