// The mixer's audio device, opened without holding up the game: SDL's sound driver starts on the
// calling thread (a few milliseconds), the device itself opens on a thread of its own, and when it
// cannot be opened that thread also stops the driver again (ALSA's device watcher alone takes up
// to 100 ms to stop). The game asks Poll each frame and plays once the device is Open. The browser
// has no threads: there the device opens in the constructor.
#pragma once

#include <future>
#include <memory>
#include <string>

struct SDL_Thread;

namespace Engine {

class MixerDevice {
public:
    enum class State { Opening, Open, Failed };

    // Starts SDL's audio driver and the opening of a 44100 Hz stereo device with `channels` mixer
    // channels. Make it on the thread that runs the game, once SDL, the window and the renderer
    // are set up: the opening thread reads SDL's hints, which SDL keeps without a lock, so none
    // may change (SDL_SetHint, or the hint watchers a window or renderer adds) while it runs.
    explicit MixerDevice(int channels);
    // Waits for an opening still under way, closes the device when it opened, stops the driver.
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Where the opening is; never waits. Once Open or Failed it stays so. Until it says Open no
    // Mix_ function may be called.
    State Poll();
    // Waits until the opening has ended (tests, and the teardown) and says how.
    State Wait();
    // Why the device could not be opened (when Failed).
    const std::string& Problem() const { return _problem; }

private:
    struct Outcome {
        bool open = false;
        std::string problem;
    };
    // What the opening thread is given; it hands its outcome back through the promise.
    struct Opening {
        int channels = 0;
        std::promise<Outcome> outcome;
    };
    static Outcome Open(int channels);
    static int OpenOnThread(void* opening);
    void Adopt(Outcome outcome);

    State _state = State::Opening;
    std::string _problem;
    bool _driverStarted = false;
    std::unique_ptr<Opening> _job;
    std::future<Outcome> _opening;  // valid while the opening thread has not been heard from
    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) only
    // for threads it made.
    SDL_Thread* _thread = nullptr;
};

}  // namespace Engine
