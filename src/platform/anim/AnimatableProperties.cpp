/*
 * Maps a component type and a property name to a binder, which turns one object into a getter and
 * a setter for a single float. The constructor enters the core transform, rect and active-flag
 * properties, so they are there from the first use of Instance; Register adds more. Bind finds the
 * binder, runs it on the object and says in words why it could not. The transform and active-flag
 * bindings hold the object's handle, not a pointer, and look it up in the current world at each
 * access, so a binding may outlive its object: it then reads no value and ignores writes.
 */
#include "platform/anim/AnimatableProperties.h"

#include "platform/core/World.h"

namespace Engine {
namespace {

using TransformGetter = float (*)(const Transform&);
using TransformSetter = void (*)(Transform&, float);

// Binds a value of the object's transform; with `needsRect` only UI objects have it.
AnimatableProperties::Binder TransformBinder(TransformGetter get, TransformSetter set, bool needsRect) {
    // Two stages: TransformBinder fixes which value is meant, and the returned binder fixes the
    // object. The captures are by value because both outlive this call.
    return [get, set, needsRect](GameObject& object) -> std::optional<PropertyBinding> {
        // Refusing here is what makes the unchecked casts in AsRect valid: a getter or setter that
        // uses AsRect must be registered with `needsRect` true.
        if (needsRect && !object.GetRectTransform()) return std::nullopt;
        const ObjectHandle handle = object.Handle();
        const auto live = [handle]() -> GameObject* {
            return World::HasCurrent() ? World::Current().Get(handle) : nullptr;
        };
        return PropertyBinding{[live, get]() -> std::optional<float> {
                                   GameObject* target = live();
                                   // No value, as opposed to 0, tells the caller that the object
                                   // is gone.
                                   if (!target) return std::nullopt;
                                   return get(target->GetTransform());
                               },
                               [live, set](float value) {
                                   if (GameObject* target = live()) set(target->GetTransform(), value);
                               }};
    };
}

// An unchecked downcast, valid only for an object whose transform really is a RectTransform.
RectTransform& AsRect(Transform& transform) { return static_cast<RectTransform&>(transform); }
const RectTransform& AsRect(const Transform& transform) { return static_cast<const RectTransform&>(transform); }

// Works on a copy and returns it: {1, 2, 3} with axis 1 and value 9 gives {1, 9, 3}. Axis 0 is x,
// 1 is y, and anything else is z.
Vec3 WithAxis(Vec3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The axis is a template argument so that each instance is a plain function that fits
// TransformGetter; a lambda capturing the axis would not convert to a function pointer.
template <int AXIS>
float LocalPositionAxis(const Transform& t) {
    return Axis(t.LocalPosition(), AXIS);
}
template <int AXIS>
void SetLocalPositionAxis(Transform& t, float v) {
    // Reads the current position and replaces one axis, so separate bindings for x, y and z can
    // write in turn without undoing one another.
    t.SetLocalPosition(WithAxis(t.LocalPosition(), AXIS, v));
}
template <int AXIS>
float LocalScaleAxis(const Transform& t) {
    return Axis(t.LocalScale(), AXIS);
}
template <int AXIS>
void SetLocalScaleAxis(Transform& t, float v) {
    t.SetLocalScale(WithAxis(t.LocalScale(), AXIS, v));
}

template <int AXIS>
void RegisterAxis(AnimatableProperties& registry, const std::string& axis) {
    // With "x" this makes "localPosition.x" and "localScale.x". The template axis and the text
    // must agree; nothing here checks that they do.
    registry.Register("Transform", "localPosition." + axis,
                      TransformBinder(&LocalPositionAxis<AXIS>, &SetLocalPositionAxis<AXIS>, false));
    registry.Register("Transform", "localScale." + axis,
                      TransformBinder(&LocalScaleAxis<AXIS>, &SetLocalScaleAxis<AXIS>, false));
}

}  // namespace

AnimatableProperties& AnimatableProperties::Instance() {
    static AnimatableProperties registry;
    return registry;
}

// RegisterCore works on this object and must not go through Instance(), whose static is still
// being constructed on the first call.
AnimatableProperties::AnimatableProperties() { RegisterCore(); }

void AnimatableProperties::Register(const std::string& type, const std::string& property, Binder binder) {
    // Registering the same pair again replaces the earlier binder; bindings already made keep the
    // functions they were given.
    _binders[{type, property}] = std::move(binder);
}

std::optional<PropertyBinding> AnimatableProperties::Bind(GameObject& object, std::string_view type,
                                                          std::string_view property, std::string& whyNot) const {
    // The key holds strings, so both views are copied for the lookup. The match is exact,
    // including letter case.
    const auto it = _binders.find(std::pair<std::string, std::string>(type, property));
    if (it == _binders.end()) {
        whyNot = "no animatable property " + std::string(type) + " \"" + std::string(property) + "\"";
        return std::nullopt;
    }
    std::optional<PropertyBinding> binding = it->second(object);
    // The property is known here but the object does not have it, for example "anchoredPosition.x"
    // on an object without a RectTransform. `whyNot` is written only on failure, so after a
    // success it still holds what the caller put there.
    if (!binding)
        whyNot =
            "object \"" + object.Name() + "\" has no " + std::string(type) + " for \"" + std::string(property) + "\"";
    return binding;
}

void AnimatableProperties::RegisterCore() {
    // Local position, scale and rotation of any object. Only the z angle turns anything in 2D.
    RegisterAxis<0>(*this, "x");
    RegisterAxis<1>(*this, "y");
    RegisterAxis<2>(*this, "z");
    // The getter and the setter both start from LocalEulerRaw; the setter changes z and writes x
    // and y back as they were read.
    Register("Transform", "localEulerAngles.z",
             TransformBinder([](const Transform& t) { return t.LocalEulerRaw().z; },
                             [](Transform& t, float v) { t.SetLocalEulerAngles(WithAxis(t.LocalEulerRaw(), 2, v)); },
                             false));

    // The rect entries pass true for `needsRect`, since their functions cast with AsRect. They
    // write one field in place, so the other axis is untouched.
    Register("RectTransform", "anchoredPosition.x",
             TransformBinder([](const Transform& t) { return AsRect(t).anchoredPosition.x; },
                             [](Transform& t, float v) { AsRect(t).anchoredPosition.x = v; }, true));
    Register("RectTransform", "anchoredPosition.y",
             TransformBinder([](const Transform& t) { return AsRect(t).anchoredPosition.y; },
                             [](Transform& t, float v) { AsRect(t).anchoredPosition.y = v; }, true));
    Register("RectTransform", "sizeDelta.x",
             TransformBinder([](const Transform& t) { return AsRect(t).sizeDelta.x; },
                             [](Transform& t, float v) { AsRect(t).sizeDelta.x = v; }, true));
    Register("RectTransform", "sizeDelta.y",
             TransformBinder([](const Transform& t) { return AsRect(t).sizeDelta.y; },
                             [](Transform& t, float v) { AsRect(t).sizeDelta.y = v; }, true));

    // The object's own active flag: values above 0.5 activate it.
    Register("GameObject", "active", [](GameObject& object) -> std::optional<PropertyBinding> {
        const ObjectHandle handle = object.Handle();
        const auto live = [handle]() -> GameObject* {
            return World::HasCurrent() ? World::Current().Get(handle) : nullptr;
        };
        return PropertyBinding{[live]() -> std::optional<float> {
                                   GameObject* target = live();
                                   if (!target) return std::nullopt;
                                   // Reports the object's own flag, so an object that is on but
                                   // sits under an inactive parent still reads 1.
                                   return target->ActiveSelf() ? 1.0f : 0.0f;
                               },
                               [live](float value) {
                                   GameObject* target = live();
                                   const bool active = value > 0.5f;
                                   // An animated value arrives as a float: 0.5 itself counts as
                                   // inactive, 0.51 as active. SetActive is called only when the
                                   // flag changes, so writing the same state repeatedly does
                                   // nothing.
                                   if (target && target->ActiveSelf() != active) target->SetActive(active);
                               }};
    });
}

}  // namespace Engine
