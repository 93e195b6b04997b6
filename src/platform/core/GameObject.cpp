/*
 * Keeps an object's place in the tree: its active flag, parent, sibling order and components.
 * Activity depends on the whole chain of parents, so SetActive and SetParent compare it before and
 * after a change and have the world enable or disable the subtree only when it differs. While the
 * world is building, those calls and the waking of added components are skipped. Sibling lists
 * belong to the parent, or to the world for a root.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

#include <algorithm>
#include <cassert>

namespace Engine {

GameObject::GameObject(World& world, ObjectHandle handle, std::string name, bool isUi)
    : _world(world),
      _handle(handle),
      _name(std::move(name)),
      _isUi(isUi),
      _transform(isUi ? std::make_unique<RectTransform>(*this) : std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!object->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    const bool isActive = ActiveInHierarchy();
    // Below an inactive parent both values are false, so the new flag is only stored.
    if (wasActive == isActive || _world.IsBuilding()) return;
    if (isActive) {
        _world.EnableTree(*this);
    } else {
        _world.DisableTree(*this);
    }
}

bool GameObject::IsPersistent() const { return _world.IsPersistent(*this); }

const std::vector<GameObject*>& GameObject::SiblingsOf() const {
    return _parent ? _parent->_children : _world.RootListOf(*this);
}

std::vector<GameObject*>& GameObject::MutableSiblings() {
    return _parent ? _parent->_children : _world.RootListOf(*this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    assert(parent != this);
    if (parent == _parent) return;
    // Read under the old parent, because the relinking below changes what the local values amount
    // to in the world.
    const Vec3 worldPosition = _transform->Position();
    const float worldAngle = _transform->AngleZ();
    const Vec3 worldScale = _transform->LossyScale();
    const bool wasActive = ActiveInHierarchy();

    _world.RemoveFromParentList(*this);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        _world._sceneRoots.push_back(this);
    }

    if (keepWorldPosition) {
        _transform->SetPosition(worldPosition);
        const Vec3 euler = _transform->LocalEulerRaw();
        // Only the z angle is restored to its world value; x and y keep their raw local angles.
        _transform->SetEulerAngles({euler.x, euler.y, worldAngle});
        const Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. A parent scale of
        // 0 gives 0 instead of a division by zero.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        _transform->SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                   divide(worldScale.z, parentScale.z)});
    }

    // Compared last, so hooks that run from here see the new parent and the final transform.
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive && !_world.IsBuilding()) {
        if (isActive) {
            _world.EnableTree(*this);
        } else {
            _world.DisableTree(*this);
        }
    }
}

int GameObject::SiblingIndex() const {
    const auto& siblings = SiblingsOf();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = MutableSiblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the largest index is the end of the shortened list. Moving A
    // in [A, B, C] to 2 leaves [B, C] and then gives [B, C, A]; an index of 9 ends the same way.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* child : _children) {
        if (child->_name != first) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: for "a/b", a first child "a" without a "b" does not end the
        // search, and the next "a" is tried.
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    // The raw pointer stays valid after the move, since growing the list moves only the owning
    // pointers and not the component.
    Component* added = component.get();
    // Set before the world sees the component, whose own methods reach the world through _owner.
    added->_owner = this;
    _components.push_back(std::move(component));
    _world.RegisterComponent(*added);
    if (!_world.IsBuilding() && ActiveInHierarchy()) _world.WakeComponent(*added);
    return added;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& component : _components) {
        // A component marked destroyed can still be in the list, so it is passed over. Names must
        // be equal: a derived type is not found under its base's name.
        if (!component->_destroyed && component->TypeName() == typeName) return component.get();
    }
    return nullptr;
}

}  // namespace Engine
