// The listener list of a UI control (a button's onClick, a toggle's onValueChanged): bindings
// from the scene file, called first in file order, then listeners added at run time, in the
// order they were added. Adding or removing during an Invoke affects the next one only.
#pragma once

#include "platform/base/Event.h"
#include "platform/ui/MethodBinding.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Engine {

template <typename... Args>
class UiEvent {
public:
    // Bindings read from the scene file; each calls its method with the argument the file gives
    // it (if any), never with the event's own arguments.
    std::vector<MethodBinding> persistent;

    // Adds a run-time listener; the id removes it again.
    SubscriptionId AddListener(std::function<void(Args...)> listener) {
        const SubscriptionId id = _listeners.Subscribe(std::move(listener));
        _ids.push_back(id);
        return id;
    }
    void RemoveListener(SubscriptionId id) {
        _listeners.Unsubscribe(id);
        _ids.erase(std::remove(_ids.begin(), _ids.end(), id), _ids.end());
    }
    // Removes every run-time listener; the scene file's bindings stay.
    void RemoveAllListeners() {
        for (SubscriptionId id : _ids) _listeners.Unsubscribe(id);
        _ids.clear();
    }

    // Calls the bindings, then the run-time listeners with `args`.
    void Invoke(Args... args) const {
        for (const MethodBinding& binding : persistent) binding.Invoke();
        _listeners.Raise(args...);
    }

private:
    Event<Args...> _listeners;
    std::vector<SubscriptionId> _ids;
};

template <typename... Args>
struct FieldCodec<UiEvent<Args...>> {
    static bool Read(UiEvent<Args...>& out, const Json& j, LoadContext& context, std::string& error) {
        return ReadMethodBindings(out.persistent, j, context, error);
    }
    static void Write(const UiEvent<Args...>& v, Json& out) { WriteMethodBindings(v.persistent, out); }
};

}  // namespace Engine
