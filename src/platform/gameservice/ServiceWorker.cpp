#include "platform/gameservice/ServiceWorker.h"

namespace Engine {

ServiceWorker::ServiceWorker(OnStop onStop) : _onStop(onStop), _thread([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        if (_onStop == OnStop::DropQueued) _jobs.clear();
    }
    _wake.notify_one();
    _thread.join();
}

void ServiceWorker::Run(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void ServiceWorker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;  // stopping, and nothing left that should run
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

}  // namespace Engine
