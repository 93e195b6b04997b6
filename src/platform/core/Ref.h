// A reference from one component to an object or to a component of an object, as scene files
// author them. It holds a generation-checked handle, so Get() answers null once the object (or
// the component) is gone instead of dangling.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Engine {

template <typename T = GameObject>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Set(target); }  // NOLINT: implicit, so refs assign like pointers

    void Set(T* target);
    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    ObjectHandle Handle() const { return _object; }

private:
    ObjectHandle _object;
    T* _component = nullptr;  // unused for GameObject refs
};

template <typename T>
void Ref<T>::Set(T* target) {
    if (!target) {
        _object = {};
        _component = nullptr;
        return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        _object = target->Handle();
    } else {
        _object = target->Owner().Handle();
        _component = target;
    }
}

template <typename T>
T* Ref<T>::Get() const {
    if (_object.IsNull() || !World::HasCurrent()) return nullptr;
    GameObject* object = World::Current().Get(_object);
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        const auto& list = object->Components();
        const bool present = std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.get() == _component; });
        return present ? _component : nullptr;
    }
}

}  // namespace Engine
