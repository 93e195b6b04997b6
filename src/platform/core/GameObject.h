// A node of the scene: a name, a tag, an active flag, a transform (a RectTransform for UI
// objects), an ordered list of components and ordered children. Objects are created and owned
// by the World; code outside the frame that keeps one should keep its ObjectHandle.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class World;

class GameObject {
public:
    GameObject(World& world, ObjectHandle handle, std::string name, bool isUi);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& GetWorld() const { return _world; }
    ObjectHandle Handle() const { return _handle; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Activates or deactivates; components of objects whose activity in the hierarchy changes
    // get OnEnable (after Awake the first time) or OnDisable.
    void SetActive(bool active);
    // Marked to survive scene loads (DontDestroyOnLoad); only roots can be.
    bool IsPersistent() const;

    Transform& GetTransform() const { return *_transform; }
    RectTransform* GetRectTransform() const { return _isUi ? static_cast<RectTransform*>(_transform.get()) : nullptr; }

    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    // Moves under `parent` (null: a root). With keepWorldPosition the world position, z angle
    // and scale stay; otherwise the local values stay.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingsOf().size()) - 1); }
    // A direct child by name, or a path of names "a/b/c" below this object.
    GameObject* FindChild(std::string_view path) const;

    // Adds a component of type T; it wakes at once unless a scene or prefab is being built.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;

    const std::vector<GameObject*>& SiblingsOf() const;
    std::vector<GameObject*>& MutableSiblings();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World& _world;
    ObjectHandle _handle;
    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _isUi = false;
    bool _destroyPending = false;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
};

}  // namespace Engine

#include "platform/core/Component.h"

namespace Engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->_destroyed) continue;
        if (T* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (component->_destroyed) continue;
        if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* component : GetComponents<T>()) {
        out.push_back(component);
        if (firstOnly) return;
    }
    for (const GameObject* child : _children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (T* component = object->GetComponent<T>()) return component;
    }
    return nullptr;
}

}  // namespace Engine
