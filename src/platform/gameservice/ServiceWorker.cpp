/*
 * Runs queued jobs one after another on a single background thread. Run appends under the mutex
 * and signals; Loop takes the front job under the same mutex but calls it unlocked, so callers can
 * queue more meanwhile. The destructor raises the stop flag, gives the loop its time limit if
 * there is an abort callback, and joins.
 */
#include "platform/gameservice/ServiceWorker.h"

namespace Engine {

ServiceWorker::ServiceWorker(Duration finishWithin, std::function<void()> abortRunning)
    : _finishWithin(finishWithin), _abortRunning(std::move(abortRunning)), _thread([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() {
    std::unique_lock lock(_mutex);
    _stopping = true;
    _stoppedAt = std::chrono::steady_clock::now();
    _wake.notify_one();
    if (_abortRunning && _finishWithin != UNLIMITED &&
        !_ended.wait_for(lock, _finishWithin, [this] { return _loopEnded; })) {
        // Loop needs the mutex to notice the stop, so joining with it still held would deadlock.
        lock.unlock();
        _abortRunning();  // the job still running gives up; no later one starts
    } else {
        lock.unlock();
    }
    _thread.join();
}

void ServiceWorker::Run(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void ServiceWorker::RunQueued() {}

void ServiceWorker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty() || !MayStartNext()) {  // stopping, and nothing left that may run
                _loopEnded = true;
                _ended.notify_all();
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

}  // namespace Engine
