/*
 * Keeps one process-wide function pointer, loaded once per wake so the null check and call agree.
 */
#include "platform/base/MainLoopWake.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<void (*)()> installedWaker{nullptr};

}  // namespace

void MainLoopWake::Wake() {
    if (void (*wake)() = installedWaker.load()) wake();
}

void MainLoopWake::SetWaker(void (*waker)()) { installedWaker.store(waker); }

}  // namespace Engine
