// Opening the mixer's device off the game's thread. SDL keeps its subsystem counts without a lock,
// so everything that changes them (SDL_InitSubSystem, SDL_QuitSubSystem) stays on the game's
// thread; the opening thread calls only the mixer's open and, after a failure, SDL_AudioQuit,
// which stops the driver without touching the counts. The game's thread makes no audio call
// until the future has handed the outcome over, so the two threads never share audio state.
#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>

namespace Engine {
namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_BUFFER_FRAMES = 1024;

}  // namespace

MixerDevice::Outcome MixerDevice::Open(int channels) {
    if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_BUFFER_FRAMES) != 0) {
        Outcome failed{false, Mix_GetError()};  // SDL's error text is per thread: read it here
        SDL_AudioQuit();
        return failed;
    }
    // The mixer marks a paused channel with the tick count of the pause, and 0 means "not
    // paused": a pause in the first millisecond after SDL started would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_AllocateChannels(channels);
    // A game waiting for input wakes when the device arrives, so music asked for earlier starts.
    static const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != static_cast<Uint32>(-1)) {
        SDL_Event event{};
        event.type = wakeEvent;
        SDL_PushEvent(&event);
    }
    return {true, {}};
}

int MixerDevice::OpenOnThread(void* opening) {
    auto& job = *static_cast<Opening*>(opening);
    job.outcome.set_value(Open(job.channels));
    return 0;
}

MixerDevice::MixerDevice(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Adopt({false, SDL_GetError()});
        return;
    }
    _driverStarted = true;
#ifdef __EMSCRIPTEN__
    Adopt(Open(channels));  // no threads in the browser, and its device opens at once
#else
    _job = std::make_unique<Opening>();
    _job->channels = channels;
    _opening = _job->outcome.get_future();
    _thread = SDL_CreateThread(OpenOnThread, "SDLAudioOpen", _job.get());
    if (_thread == nullptr) {
        _opening = {};
        Adopt({false, std::string("no thread to open it on: ") + SDL_GetError()});
    }
#endif
}

MixerDevice::~MixerDevice() {
    const State state = Wait();
    if (_thread != nullptr) SDL_WaitThread(_thread, nullptr);  // it ended when it handed its outcome over
    if (state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    // After a failure the opening thread has stopped the driver already; this only counts down.
    if (_driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerDevice::State MixerDevice::Poll() {
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Adopt(_opening.get());
    }
    return _state;
}

MixerDevice::State MixerDevice::Wait() {
    if (_opening.valid()) Adopt(_opening.get());
    return _state;
}

void MixerDevice::Adopt(Outcome outcome) {
    _state = outcome.open ? State::Open : State::Failed;
    _problem = std::move(outcome.problem);
}

}  // namespace Engine
