// Multicast event: a list of handlers called synchronously in subscription order.
// An event starts out holding one handler that does nothing, so raising needs no check.
// Subscribing and unsubscribing replace the list as a whole: a raise in progress keeps
// the list it started with. A handler subscribed twice runs twice; each Subscribe returns
// its own id, and Unsubscribe(id) removes exactly that one subscription.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _handlers(std::make_shared<const List>(List{{0, [](Args...) {}}})) {}

    // Adds `handler` at the end of the list; returns the id that removes it again.
    SubscriptionId Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*_handlers);
        const SubscriptionId id = ++_lastId;
        next->push_back({id, std::move(handler)});
        _handlers = std::move(next);
        return id;
    }

    // Removes the subscription `id`; an unknown id changes nothing.
    void Unsubscribe(SubscriptionId id) {
        if (id == 0) return;
        auto next = std::make_shared<List>(*_handlers);
        for (auto it = next->begin(); it != next->end(); ++it) {
            if (it->first == id) {
                next->erase(it);
                _handlers = std::move(next);
                return;
            }
        }
    }

    // Calls every handler of the list as it stands now, in subscription order.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _handlers;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

    // Number of handlers including the do-nothing one.
    size_t HandlerCount() const { return _handlers->size(); }

private:
    using List = std::vector<std::pair<SubscriptionId, Handler>>;
    std::shared_ptr<const List> _handlers;
    SubscriptionId _lastId = 0;
};

}  // namespace Engine
