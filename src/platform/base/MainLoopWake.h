// Wakes the main loop from another thread: a window that sleeps until the next event (nothing
// moves on screen) must run a frame when a worker finishes (a game service's answer waits on
// the main thread). The platform installs how its loop is woken (an event posted to it).
#pragma once

namespace Engine {

class MainLoopWake {
public:
    // Wakes a main loop waiting for events; does nothing when no waker is installed. Any thread.
    static void Wake();
    // How the loop is woken; null for none. Set before a thread that wakes it starts, and
    // cleared only after those threads ended.
    static void SetWaker(void (*waker)());
};

}  // namespace Engine
