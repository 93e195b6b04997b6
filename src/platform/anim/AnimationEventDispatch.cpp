#include "platform/anim/AnimationEventDispatch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <vector>

namespace Engine {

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
    const bool hasArgument = !std::holds_alternative<std::monostate>(event.argument);
    int answered = 0;
    for (const Ref<Component>& reference : components) {
        if (!world.Get(handle)) break;
        Component* component = reference.Get();
        if (!component) continue;
        const bool called =
            (hasArgument && AnimationEventMethods::Instance().Invoke(*component, event.functionName, event.argument)) ||
            ComponentRegistry::Instance().Invoke(*component, event.functionName);
        if (called) ++answered;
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
