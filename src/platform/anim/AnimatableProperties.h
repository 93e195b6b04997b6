// The properties clips can drive, by type name and property name ("Transform" "localScale.x"),
// each with a float getter and setter. The core ones (transform, rect transform, object active)
// are registered on first use; other modules add theirs (UI alpha and colours) through
// RegisterComponent, so the animation code never depends on them at compile time.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// A live connection to one float of one object, made when a clip is bound to the object. It
// outlives its target safely: once the target is gone, get answers nothing and set does nothing.
struct PropertyBinding {
    std::function<std::optional<float>()> get;
    std::function<void(float)> set;
};

class AnimatableProperties {
public:
    // Makes the binding for one object, or nothing when the object lacks the target (no such
    // component, not a UI object).
    using Binder = std::function<std::optional<PropertyBinding>(GameObject& object)>;

    // The registry of the process, with the core properties already in it.
    static AnimatableProperties& Instance();

    // Adds or replaces the property `property` of type name `type`.
    void Register(const std::string& type, const std::string& property, Binder binder);

    // A property of the first component of type T (or derived from it) on the bound object.
    template <typename T>
    void RegisterComponent(const std::string& type, const std::string& property, std::function<float(const T&)> get,
                           std::function<void(T&, float)> set);

    // Binds `property` of `type` on `object`; nothing, with the reason in `whyNot`, when the
    // property is unknown or the object has no such target.
    std::optional<PropertyBinding> Bind(GameObject& object, std::string_view type, std::string_view property,
                                        std::string& whyNot) const;

private:
    AnimatableProperties();
    void RegisterCore();

    std::map<std::pair<std::string, std::string>, Binder, std::less<>> _binders;
};

template <typename T>
void AnimatableProperties::RegisterComponent(const std::string& type, const std::string& property,
                                             std::function<float(const T&)> get, std::function<void(T&, float)> set) {
    Register(type, property, [get, set](GameObject& object) -> std::optional<PropertyBinding> {
        T* component = object.GetComponent<T>();
        if (!component) return std::nullopt;
        const Ref<T> target(component);
        return PropertyBinding{[target, get]() -> std::optional<float> {
                                   T* live = target.Get();
                                   if (!live) return std::nullopt;
                                   return get(*live);
                               },
                               [target, set](float value) {
                                   if (T* live = target.Get()) set(*live, value);
                               }};
    });
}

}  // namespace Engine
