/*
 * Runs the life cycle of objects and components and the order of work within a frame. Objects sit
 * in numbered slots and are reached through handles whose generation must match, so a handle to a
 * freed object yields null. A build scope collects new objects and wakes them together when the
 * outermost scope ends; Step then starts and updates their components and carries out queued
 * destroys near its end. A destroyed component leaves a null in the update order that is squeezed
 * out later, so the indexed loops keep their place while hooks destroy things.
 */
#include "platform/core/World.h"

#include "platform/core/FrameWake.h"

#include <algorithm>
#include <cassert>

namespace Engine {
namespace {

World* g_current = nullptr;

// For hooks that may change the hierarchy while it is walked (OnEnable reparenting, say).
template <typename F>
void VisitTreeCopying(GameObject& object, bool includeInactive, const F& visit) {
    if (!includeInactive && !object.ActiveSelf()) return;
    visit(object);
    // Copied after the visit, so the hook's own changes to this list are seen, while changes made
    // during the loop do not shift it.
    const std::vector<GameObject*> children = object.Children();
    for (GameObject* child : children) VisitTreeCopying(*child, includeInactive, visit);
}

}  // namespace

World::World() {
    assert(g_current == nullptr && "only one World at a time");
    g_current = this;
}

World::~World() {
    // DestroyImmediate takes each root out of _sceneRoots, hence the copy. g_current is cleared
    // last because OnDisable and OnDestroy hooks may still ask for Current().
    const std::vector<GameObject*> roots = _sceneRoots;
    for (GameObject* root : roots) DestroyImmediate(*root);
    const std::vector<GameObject*> persistent = _persistentRoots;
    for (GameObject* root : persistent) DestroyImmediate(*root);
    g_current = nullptr;
}

World& World::Current() {
    assert(g_current && "no World exists");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

GameObject& World::CreateObject(std::string name, GameObject* parent, bool isUi) {
    uint32_t index;
    if (_freeSlots.empty()) {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        // The slot freed last is reused first. FreeTree has already raised its generation, so an
        // old handle {4, 1} does not reach the new object {4, 2}.
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Slot& slot = _slots[index];
    slot.object = std::make_unique<GameObject>(*this, ObjectHandle{index, slot.generation}, std::move(name), isUi);
    GameObject& object = *slot.object;
    object._parent = parent;
    if (parent) {
        parent->_children.push_back(&object);
    } else {
        _sceneRoots.push_back(&object);
    }
    if (IsBuilding()) _built.push_back(&object);
    return object;
}

GameObject* World::Get(ObjectHandle handle) const {
    if (handle.IsNull() || handle.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[handle.index];
    return slot.generation == handle.generation ? slot.object.get() : nullptr;
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& object) {
            // The walk cannot be stopped early, so the test on `found` keeps the first match.
            if (!found && object.Name() == name) found = &object;
        },
        false);
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& object) {
            if (!found && object.CompareTag(tag)) found = &object;
        },
        false);
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject(
        [&](GameObject& object) {
            if (object.CompareTag(tag)) found.push_back(&object);
        },
        false);
    return found;
}

void World::Destroy(GameObject& object) {
    if (object._destroyPending) return;
    // The flag keeps a second call from queueing the object again, and keeps StartAndUpdate from
    // starting it in the meantime.
    object._destroyPending = true;
    _pendingDestroy.push_back(object.Handle());
}

void World::Destroy(Component& component) {
    // The queue holds plain pointers, so a component may be listed only once: a second entry would
    // outlive it.
    if (std::find(_pendingComponentDestroy.begin(), _pendingComponentDestroy.end(), &component) ==
        _pendingComponentDestroy.end()) {
        _pendingComponentDestroy.push_back(&component);
    }
}

// Runs the OnDisable hooks and then the OnDestroy hooks over the whole tree before freeing any of
// it, so they can still reach parents and children. Only the top object is unlinked, since the
// child lists below it go with their owners.
void World::DestroyImmediate(GameObject& object) {
    if (object.ActiveInHierarchy()) DisableTree(object);
    DestroyTree(object);
    RemoveFromParentList(object);
    FreeTree(object);
}

void World::DestroyImmediate(Component& component) {
    if (component._destroyed) return;
    DisableComponent(component);
    // A component that never had its Awake gets no OnDestroy either.
    if (component._awoken) component.OnDestroy();
    _routines.StopAllOf(component);
    component._destroyed = true;
    // Set to null instead of erased: the other components' indices stay right and a running update
    // loop skips the gap.
    _updateOrder[component._orderIndex] = nullptr;
    _updateOrderDirty = true;
    auto& list = component._owner->_components;
    _pendingComponentDestroy.erase(
        std::remove(_pendingComponentDestroy.begin(), _pendingComponentDestroy.end(), &component),
        _pendingComponentDestroy.end());
    // Comes last, because dropping the owner's pointer frees the component and ends the reference.
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }));
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) object.SetParent(nullptr, true);
    // The object is a root by now. One that is already persistent is not in _sceneRoots, and
    // erasing the end() that find returns would be undefined.
    if (IsPersistent(object)) return;
    _sceneRoots.erase(std::find(_sceneRoots.begin(), _sceneRoots.end(), &object));
    _persistentRoots.push_back(&object);
}

bool World::IsPersistent(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    // Only roots are listed, so a child counts as persistent through its topmost parent.
    return std::find(_persistentRoots.begin(), _persistentRoots.end(), root) != _persistentRoots.end();
}

std::vector<GameObject*>& World::RootListOf(const GameObject& object) {
    const bool persistent =
        std::find(_persistentRoots.begin(), _persistentRoots.end(), &object) != _persistentRoots.end();
    return persistent ? _persistentRoots : _sceneRoots;
}

void World::RemoveFromParentList(GameObject& object) {
    auto& siblings = object.MutableSiblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
}

// The mark limits a nested scope to its own share: begun with 5 objects recorded, it discards from
// index 5 on and leaves the first 5 to the outer scope.
World::BuildScope::BuildScope(World& world) : _world(world), _mark(world._built.size()) { ++_world._buildDepth; }

void World::BuildScope::Abandon() { _abandoned = true; }

World::BuildScope::~BuildScope() {
    --_world._buildDepth;
    if (_abandoned) {
        _world.DiscardBuiltSince(_mark);
        return;
    }
    // An inner scope that ends normally leaves its objects recorded; they wake or are discarded
    // with the outer one.
    if (_world._buildDepth == 0) _world.WakeBuilt();
}

void World::DiscardBuiltSince(size_t mark) {
    std::vector<ObjectHandle> built;
    // Destroying one object frees its children, which may be in this list too. Handles let Get
    // return null for those already gone.
    for (size_t i = mark; i < _built.size(); ++i) built.push_back(_built[i]->Handle());
    _built.resize(mark);
    auto wasBuilt = [&](const GameObject* object) {
        return object && std::find(built.begin(), built.end(), object->Handle()) != built.end();
    };
    for (ObjectHandle handle : built) {
        GameObject* object = Get(handle);
        // Only the topmost objects of the failed build: their children go with them.
        if (object && !wasBuilt(object->Parent())) DestroyImmediate(*object);
    }
}

void World::WakeBuilt() {
    std::vector<ObjectHandle> built;
    built.reserve(_built.size());
    // Awake may destroy objects further down the list or open another BuildScope. Handles deal
    // with the first, and emptying _built before the loop deals with the second.
    for (GameObject* object : _built) built.push_back(object->Handle());
    _built.clear();
    for (ObjectHandle handle : built) {
        GameObject* object = Get(handle);
        // Components of an inactive object stay asleep; EnableTree can still run their Awake
        // later.
        if (!object || !object->ActiveInHierarchy()) continue;
        // The size is read on each pass, so components added by an Awake are reached as well.
        for (size_t i = 0; i < object->_components.size(); ++i) WakeComponent(*object->_components[i]);
    }
}

uint64_t World::AddSystem(FramePhase phase, std::function<void()> system) {
    // Ids count up from 1, so 0 is not handed out.
    _systems.push_back(std::make_unique<System>(System{++_lastSystemId, phase, std::move(system)}));
    return _lastSystemId;
}

void World::RemoveSystem(uint64_t id) {
    for (const std::unique_ptr<System>& system : _systems) {
        // Only marked here, since RunSystems may be inside this very callable and erasing the
        // entry would destroy it while it runs.
        if (system->id == id) system->removed = true;
    }
    if (_systemsRunning == 0) DropRemovedSystems();
}

void World::DropRemovedSystems() {
    std::erase_if(_systems, [](const std::unique_ptr<System>& system) { return system->removed; });
}

void World::RunSystems(FramePhase phase) {
    // A system may add or remove systems while it runs: one added waits for the next phase, one
    // removed does not run again; the list is only tidied once no system runs.
    ++_systemsRunning;
    const size_t count = _systems.size();
    for (size_t i = 0; i < count; ++i) {
        System& system = *_systems[i];
        if (system.phase == phase && !system.removed) system.run();
    }
    // Calls can nest, and only the outermost may erase, or the loops around it would lose their
    // indices.
    if (--_systemsRunning == 0) DropRemovedSystems();
}

void World::RegisterComponent(Component& component) {
    // A component's _orderIndex must name its own entry, because destruction clears the entry
    // found through it.
    component._orderIndex = _updateOrder.size();
    _updateOrder.push_back(&component);
}

void World::WakeComponent(Component& component) {
    if (component._destroyed) return;
    if (!component._awoken) {
        // Set before the call, so a wake triggered from inside Awake does not run it a second
        // time.
        component._awoken = true;
        component.Awake();
    }
    // Tested after Awake, which may have switched the component or its object off.
    if (!component._destroyed && component._enabled && component._owner->ActiveInHierarchy()) {
        EnableComponent(component);
    }
}

void World::EnableComponent(Component& component) {
    if (component._onEnableCalled || component._destroyed) return;
    // This flag pairs the hooks: enabling twice calls OnEnable once, and OnDisable runs only after
    // an OnEnable.
    component._onEnableCalled = true;
    component.OnEnable();
}

void World::DisableComponent(Component& component) {
    if (!component._onEnableCalled) return;
    component._onEnableCalled = false;
    _routines.StopAllOf(component);
    component.OnDisable();
}

void World::EnableTree(GameObject& object) {
    VisitTreeCopying(object, false, [&](GameObject& node) {
        for (size_t i = 0; i < node._components.size(); ++i) WakeComponent(*node._components[i]);
    });
}

void World::DisableTree(GameObject& object) {
    // Enters inactive branches too, as the walk would otherwise end at a root whose own switch is
    // already off. DisableComponent passes over components that are not enabled.
    VisitTreeCopying(object, true, [&](GameObject& node) {
        for (size_t i = 0; i < node._components.size(); ++i) DisableComponent(*node._components[i]);
    });
}

void World::DestroyTree(GameObject& object) {
    // Set before any hook runs, so a Destroy call on this object from its own OnDestroy queues
    // nothing.
    object._destroyPending = true;
    const std::vector<GameObject*> children = object._children;
    for (GameObject* child : children) DestroyTree(*child);
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._destroyed) continue;
        if (component._awoken) component.OnDestroy();
        // DisableComponent stopped routines before OnDisable; this also ends those started by
        // OnDisable or OnDestroy.
        _routines.StopAllOf(component);
    }
}

void World::FreeTree(GameObject& object) {
    const std::vector<GameObject*> children = object._children;
    for (GameObject* child : children) FreeTree(*child);
    for (auto& component : object._components) {
        if (component->_destroyed) continue;
        component->_destroyed = true;
        _updateOrder[component->_orderIndex] = nullptr;
    }
    _updateOrderDirty = true;
    // The queue's pointers to this object's components have to go before the object frees them.
    _pendingComponentDestroy.erase(std::remove_if(_pendingComponentDestroy.begin(), _pendingComponentDestroy.end(),
                                                  [&](Component* c) { return &c->Owner() == &object; }),
                                   _pendingComponentDestroy.end());
    Slot& slot = _slots[object.Handle().index];
    // Raising the generation makes existing handles stale before the slot is offered for reuse.
    // The object is freed last, as its handle supplies the index.
    ++slot.generation;
    _freeSlots.push_back(object.Handle().index);
    slot.object.reset();
}

void World::StartAndUpdate() {
    // Fixed for both passes: a component created by a Start or an Update lands beyond the count
    // and starts in the next frame at the earliest.
    const size_t count = _updateOrder.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updateOrder[i];
        // An object destroyed before it started (a second copy of a long-lived object) never starts.
        if (component && !component->_started && !component->_owner->_destroyPending && component->IsActiveAndEnabled()) {
            component->_started = true;
            component->Start();
        }
    }
    // A separate pass, so this frame's Start calls are over before the first Update.
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updateOrder[i];
        if (component && component->_started && component->IsActiveAndEnabled()) component->Update();
    }
}

void World::LateUpdateAll() {
    const size_t count = _updateOrder.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updateOrder[i];
        // The count above includes components created during Update; the _started test keeps
        // LateUpdate from reaching them before their Start.
        if (component && component->_started && component->IsActiveAndEnabled()) component->LateUpdate();
    }
}

void World::Step(bool draw) {
    FrameWake::BeginFrame();
    RunSystems(FramePhase::Physics);
    StartAndUpdate();
    _routines.RunFrameStep();
    RunSystems(FramePhase::Animation);
    LateUpdateAll();
    // Without drawing, the rest of the frame still runs, end-of-frame routines included.
    if (draw) RunSystems(FramePhase::Draw);
    _routines.RunEndOfFrameStep();
    FlushDestroys();
    if (_frameEndHook) _frameEndHook();
    // Comes after the hook, so routines started or stopped there are taken into account.
    _routines.RequestWakes();
}

void World::FlushDestroys() {
    // Destroy hooks may queue more destroys: repeat until nothing is pending.
    while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
        // Hooks queue into a fresh list while this one is worked through. If a parent and its
        // child are both queued, the parent takes the child along and the child's handle then
        // yields null.
        const std::vector<ObjectHandle> objects = std::exchange(_pendingDestroy, {});
        for (ObjectHandle handle : objects) {
            if (GameObject* object = Get(handle)) DestroyImmediate(*object);
        }
        // Taken after the objects are gone, because FreeTree removes their components from this
        // queue.
        const std::vector<Component*> components = std::exchange(_pendingComponentDestroy, {});
        for (Component* component : components) DestroyImmediate(*component);
    }
    CompactUpdateOrder();
}

void World::CompactUpdateOrder() {
    if (!_updateOrderDirty) return;
    _updateOrder.erase(std::remove(_updateOrder.begin(), _updateOrder.end(), nullptr), _updateOrder.end());
    // Closing the gaps moves later entries forward, so each index is written again.
    for (size_t i = 0; i < _updateOrder.size(); ++i) _updateOrder[i]->_orderIndex = i;
    _updateOrderDirty = false;
}

void World::DestroySceneObjects() {
    const std::vector<GameObject*> roots = _sceneRoots;
    for (GameObject* root : roots) DestroyImmediate(*root);
    // Moves entries at once, so this must not be called from inside an update pass.
    CompactUpdateOrder();
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& call) {
    std::vector<ObjectHandle> handles;
    // Callbacks may change the hierarchy, which ForEachObject forbids, so handles are gathered
    // first. Objects created by a callback are not visited.
    ForEachObject([&](GameObject& object) { handles.push_back(object.Handle()); }, false);
    for (ObjectHandle handle : handles) {
        GameObject* object = Get(handle);
        if (!object) continue;
        for (Component* component : object->GetComponents<Component>()) {
            if (component->IsActiveAndEnabled()) call(*component);
        }
    }
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachActiveComponent([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    ForEachActiveComponent([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Engine
