// Clip events: finding the method an event names on each component of the animated object.
#include "platform/anim/AnimationEventDispatch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <vector>

namespace Engine {
namespace {

// Calls the event's method on `component` with the event's argument, a whole number also as a
// decimal one; then, as a last resort, the method of that name taking nothing.
bool InvokeEventMethod(Component& component, const AnimationEvent& event) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const std::string_view name = event.functionName;
    if (const int* whole = std::get_if<int>(&event.argument)) {
        if (registry.Invoke(component, name, *whole) || registry.Invoke(component, name, static_cast<float>(*whole))) {
            return true;
        }
    } else if (const float* decimal = std::get_if<float>(&event.argument)) {
        if (registry.Invoke(component, name, *decimal)) return true;
    } else if (const std::string* text = std::get_if<std::string>(&event.argument)) {
        if (registry.Invoke(component, name, *text)) return true;
    }
    return registry.Invoke(component, name);
}

}  // namespace

int DispatchAnimationEvent(GameObject& object, const AnimationEvent& event) {
    const ObjectHandle handle = object.Handle();
    World& world = object.GetWorld();
    // A method may add or destroy components: visit the ones present now, each while it lives.
    std::vector<Ref<Component>> components;
    for (Component* component : object.GetComponents<Component>()) components.emplace_back(component);
    int answered = 0;
    for (const Ref<Component>& reference : components) {
        if (!world.Get(handle)) break;
        Component* component = reference.Get();
        if (component && InvokeEventMethod(*component, event)) ++answered;
    }
    return answered;
}

void DeliverAnimationEvents(Component& player, const std::vector<AnimationEvent>& due,
                            const std::function<void(Component& player, const AnimationEvent& event)>& unanswered) {
    const Ref<Component> self(&player);
    for (const AnimationEvent& event : due) {
        Component* live = self.Get();
        if (!live || !live->IsActiveAndEnabled()) return;
        if (DispatchAnimationEvent(live->Owner(), event) > 0) continue;
        if (Component* still = self.Get()) unanswered(*still, event);
    }
}

}  // namespace Engine
