// The one thread a game service does its slow work on (disk, network), one job at a time in the
// order they were given, so the main thread never waits for it. A job hands its result back
// through the service's CompletionQueue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class ServiceWorker {
public:
    // What stopping does with the jobs that have not started: run them (short local work that
    // must not be lost, such as a cloud copy written at quit) or drop them (network requests,
    // so closing the game waits for at most the request in flight).
    enum class OnStop { FinishQueued, DropQueued };

    explicit ServiceWorker(OnStop onStop);
    // Stops the thread as `onStop` says and joins it.
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Queues `job` to run on the worker thread after the jobs given before it.
    void Run(std::function<void()> job);

private:
    void Loop();

    const OnStop _onStop;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;  // last: it starts once the members above exist
};

}  // namespace Engine
