// Delivers a clip event: the method it names is called on every component of the animated
// object that has one of that name. The methods are those scene listeners can bind
// (ComponentTypeBuilder::Method: none, a whole number or a text, given the event's argument of
// that kind), and those registered here with AnimationEventMethods::Register, which may also
// take a float. A method taking nothing also answers an event that carries an argument.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AnimationEventMethods {
public:
    static AnimationEventMethods& Instance();

    // Makes `method` of T callable by events that carry an argument: Register<T>("Show", &T::Show)
    // for void Show(int), Show(float) or Show(const std::string&).
    template <typename T, typename Arg>
    void Register(const std::string& name, void (T::*method)(Arg));

    // Calls `name` of `component` with `argument`; false when it has no such method or the
    // argument does not fit its parameter.
    bool Invoke(Component& component, std::string_view name, const EventArgument& argument) const;

private:
    using Call = std::function<bool(Component&, const EventArgument&)>;
    // An int argument also fills a float parameter; nothing else converts.
    template <typename Arg>
    static bool Convert(const EventArgument& argument, std::decay_t<Arg>& out);

    std::map<std::pair<std::string, std::string>, Call, std::less<>> _methods;
};

template <typename Arg>
bool AnimationEventMethods::Convert(const EventArgument& argument, std::decay_t<Arg>& out) {
    using Value = std::decay_t<Arg>;
    if (const Value* exact = std::get_if<Value>(&argument)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_same_v<Value, float>) {
        if (const int* whole = std::get_if<int>(&argument)) {
            out = static_cast<float>(*whole);
            return true;
        }
    }
    return false;
}

template <typename T, typename Arg>
void AnimationEventMethods::Register(const std::string& name, void (T::*method)(Arg)) {
    static_assert(std::is_same_v<std::decay_t<Arg>, int> || std::is_same_v<std::decay_t<Arg>, float> ||
                  std::is_same_v<std::decay_t<Arg>, std::string>);
    _methods[{std::string(T::TYPE_NAME), name}] = [method](Component& component, const EventArgument& argument) {
        std::decay_t<Arg> value{};
        if (!Convert<Arg>(argument, value)) return false;
        (static_cast<T&>(component).*method)(value);
        return true;
    };
}

// Calls the event's method on every component of `object` that has it, in component order,
// stopping if a call destroys the object. Returns how many components answered.
int DispatchAnimationEvent(GameObject& object, const AnimationEvent& event);

// Dispatches `due` in order on the object of `player` (an animator or clip player), stopping
// once a method disables or destroys the player. `unanswered` hears of each event no component
// answered, with the player (still alive).
void DeliverAnimationEvents(Component& player, const std::vector<AnimationEvent>& due,
                            const std::function<void(Component& player, const AnimationEvent& event)>& unanswered);

}  // namespace Engine
