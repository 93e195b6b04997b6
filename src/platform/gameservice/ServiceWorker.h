// The one thread a game service does its slow work on (disk, network), one job at a time in the
// order they were given, so the main thread never waits for it. A job hands its result back
// through the service's CompletionQueue. In the browser, which gives the game no threads, the
// jobs wait in the queue until the service's Poll runs them on the main thread (RunQueued).
#pragma once

#include "platform/gameservice/CompletionQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class ServiceWorker {
public:
    using Duration = std::chrono::steady_clock::duration;
    // No limit: stopping runs every queued job.
    static constexpr Duration UNLIMITED = Duration::max();

    // When it stops, the jobs already queued still start during `finishWithin` (a cloud copy
    // or a score sent at quit is not lost); the ones left after that are dropped. A job still
    // running then is cut short with `abortRunning` (when given), so closing the game waits for
    // little more than `finishWithin`.
    explicit ServiceWorker(Duration finishWithin, std::function<void()> abortRunning = {});
    // Stops the thread as the constructor says and joins it.
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Queues `job` to run on the worker thread after the jobs given before it.
    void Run(std::function<void()> job);
    // Where there is no worker thread (the browser): runs the jobs queued before this call, in
    // order, on the calling thread; jobs they queue wait for the next call. With a thread it does
    // nothing: the thread runs them.
    void RunQueued();
    // Queues `work` the same way and posts `done` with its result to `completions` (which must
    // outlive the worker), so `done` runs on the main thread.
    template <typename Result>
    void Run(CompletionQueue& completions, std::function<Result()> work, std::function<void(Result)> done) {
        Run([work = std::move(work), &completions, done = std::move(done)]() mutable {
            Result result = work();
            completions.Post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        });
    }

private:
    void Loop();
    // True when the next queued job may still start (called with `_mutex` held where there is a
    // thread).
    bool MayStartNext() const {
        if (!_stopping || _finishWithin == UNLIMITED) return true;
        return std::chrono::steady_clock::now() - _stoppedAt < _finishWithin;
    }

    const Duration _finishWithin;
    const std::function<void()> _abortRunning;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _ended;
    bool _loopEnded = false;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::chrono::steady_clock::time_point _stoppedAt;
    std::thread _thread;  // last: it starts once the members above exist
};

}  // namespace Engine
