// The browser's service worker: no thread, the queued jobs run on the main thread when the
// service polls, and whatever is still queued when it stops runs before it goes (within the
// time the constructor allows), so a cloud copy written at quit is kept.
#include "platform/gameservice/ServiceWorker.h"

#include "platform/base/MainLoopWake.h"

namespace Engine {

ServiceWorker::ServiceWorker(Duration finishWithin, std::function<void()> abortRunning)
    : _finishWithin(finishWithin), _abortRunning(std::move(abortRunning)) {}

ServiceWorker::~ServiceWorker() {
    _stopping = true;
    _stoppedAt = std::chrono::steady_clock::now();
    RunQueued();
}

void ServiceWorker::Run(std::function<void()> job) {
    _jobs.push_back(std::move(job));
    MainLoopWake::Wake();  // a still page runs the frame whose poll does the job
}

void ServiceWorker::RunQueued() {
    for (size_t left = _jobs.size(); left > 0 && MayStartNext(); --left) {
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        job();
    }
}

}  // namespace Engine
