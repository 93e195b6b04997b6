#include "platform/gameservice/CompletionQueue.h"

#include "platform/base/MainLoopWake.h"

namespace Engine {

void CompletionQueue::Post(std::function<void()> completion) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(completion));
    }
    MainLoopWake::Wake();  // a window asleep on a still screen runs the frame that takes it
}

void CompletionQueue::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(_mutex);
        ready.swap(_pending);
    }
    for (std::function<void()>& completion : ready) completion();
}

}  // namespace Engine
