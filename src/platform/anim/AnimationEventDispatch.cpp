// Clip events: finding the method an event names on each component of the animated object.
#include "platform/anim/AnimationEventDispatch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <vector>

namespace Engine {
namespace {

// Calls the registry's method `name` of `component` with the event's whole number or text, as
// a scene listener would give it; false for a float, which no such method takes.
bool InvokeListenerMethod(Component& component, std::string_view name, const EventArgument& argument) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    if (const int* whole = std::get_if<int>(&argument)) return registry.Invoke(component, name, *whole);
    if (const std::string* text = std::get_if<std::string>(&argument)) return registry.Invoke(component, name, *text);
    return false;
}

// Calls the event's method on `component`: one registered here for its argument, else the
// registry's method of that name taking the argument, else the registry's one taking none.
bool InvokeEventMethod(Component& component, const AnimationEvent& event) {
    if (!std::holds_alternative<std::monostate>(event.argument)) {
        if (AnimationEventMethods::Instance().Invoke(component, event.functionName, event.argument)) return true;
        if (InvokeListenerMethod(component, event.functionName, event.argument)) return true;
    }
    return ComponentRegistry::Instance().Invoke(component, event.functionName);
}

}  // namespace

AnimationEventMethods& AnimationEventMethods::Instance() {
    static AnimationEventMethods methods;
    return methods;
}

bool AnimationEventMethods::Invoke(Component& component, std::string_view name, const EventArgument& argument) const {
    const auto it = _methods.find(std::pair<std::string, std::string>(component.TypeName(), name));
    return it != _methods.end() && it->second(component, argument);
}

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
