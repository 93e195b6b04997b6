// The subscriptions a player holds on the sound bus's events while it is active: each Listen
// adds one, and Clear removes every one of them, so becoming inactive undoes exactly what
// becoming active did.
#pragma once

#include "platform/base/Event.h"

#include <functional>
#include <utility>
#include <vector>

namespace UITemplate {

class BusSubscriptions {
public:
    BusSubscriptions() = default;
    BusSubscriptions(const BusSubscriptions&) = delete;
    BusSubscriptions& operator=(const BusSubscriptions&) = delete;
    ~BusSubscriptions() { Clear(); }

    // Subscribes `handler` to `event` (a class-wide event that outlives this object).
    template <typename... Args, typename Handler>
    void Listen(Engine::Event<Args...>& event, Handler handler) {
        const Engine::SubscriptionId id = event.Subscribe(std::move(handler));
        _removers.push_back([&event, id] { event.Unsubscribe(id); });
    }

    // Removes every subscription made through Listen.
    void Clear() {
        for (const auto& remove : _removers) remove();
        _removers.clear();
    }

private:
    std::vector<std::function<void()>> _removers;
};

}  // namespace UITemplate
