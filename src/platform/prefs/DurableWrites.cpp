/*
 * Keeps one listener in a function-local static, built on first use.
 */
#include "platform/prefs/DurableWrites.h"

#include <utility>

namespace Engine::DurableWrites {
namespace {

std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void SetListener(std::function<void()> listener) { Listener() = std::move(listener); }

void Written() {
    // Calling an empty std::function would throw.
    if (Listener()) Listener()();
}

}  // namespace Engine::DurableWrites
