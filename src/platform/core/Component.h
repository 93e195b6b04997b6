// Base of every behaviour attached to a game object. The world calls the lifecycle hooks in a
// fixed order: Awake and OnEnable when the object first becomes active (for a loaded scene or
// prefab: for all its objects before any Start), Start once before the first Update, then
// Update and LateUpdate every frame in creation order; OnDisable and OnDestroy mirror them.
#pragma once

#include "platform/core/PointerEvent.h"
#include "platform/core/Routine.h"

#include <string_view>

namespace Engine {

class Collider2D;
class GameObject;
class Transform;
class World;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    // A disabled component keeps its object but gets no Update, LateUpdate or routines.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait and stops
    // when the component is disabled, its object deactivated, or either destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // The registered type name (as written in scene files).
    virtual std::string_view TypeName() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    size_t _orderIndex = 0;  // position in the world's update order
};

}  // namespace Engine

#include "platform/core/GameObject.h"

namespace Engine {

template <typename T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace Engine
