// Owns every game object of the running game: the objects of the loaded scene and the
// persistent ones, the update order of components, deferred destroys, the routine scheduler and
// the per-frame systems that other engine modules plug in (physics, animation, UI, drawing).
// One World exists at a time; World::Current() reaches it from the object-model helpers.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where a system runs within a frame (see Step).
enum class FramePhase { Physics, Animation, Draw };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that exists now (asserts there is one).
    static World& Current();
    static bool HasCurrent();

    // Creates an active object (a UI object when `isUi`), as a root or under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool isUi = false);
    GameObject* Get(ObjectHandle handle) const;
    bool IsAlive(ObjectHandle handle) const { return Get(handle) != nullptr; }

    // Root objects of the scene and the persistent roots, each in order.
    const std::vector<GameObject*>& SceneRoots() const { return _sceneRoots; }
    const std::vector<GameObject*>& PersistentRoots() const { return _persistentRoots; }
    // Visits every object in hierarchy order: scene roots, then persistent roots, depth first.
    // The visitor (any callable taking a GameObject&) must not add, remove or reparent objects.
    template <typename Visitor>
    void ForEachObject(const Visitor& visit, bool includeInactive) const;

    // The first active object with this name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;

    // Removes an object (with its children) at the end of the frame / now.
    void Destroy(GameObject& object);
    void DestroyImmediate(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(Component& component);
    // Keeps a root object (moved to the roots if needed) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    bool IsPersistent(const GameObject& object) const;

    // While a BuildScope lives, new components do not wake; when the outermost one ends, every
    // object created in it wakes (Awake and OnEnable per object, in hierarchy order).
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        // Throws away what was built instead of waking it (a failed load).
        void Abandon();

    private:
        World& _world;
        size_t _mark;  // objects built before this scope began
        bool _abandoned = false;
    };
    bool IsBuilding() const { return _buildDepth > 0; }

    // Adds a per-frame system; returns its id for RemoveSystem.
    uint64_t AddSystem(FramePhase phase, std::function<void()> system);
    void RemoveSystem(uint64_t id);

    // Runs one frame after platform events were taken and Time advanced: physics systems;
    // Start of new components, then Update; routines; animation systems, then LateUpdate; draw
    // systems (when `draw`); end-of-frame routines; deferred destroys; then the frame-end hook;
    // last the routines' waits go to FrameWake (whose requests start afresh with each frame).
    // Update and LateUpdate run in component creation order (scene file order, depth first).
    void Step(bool draw);
    // Called after deferred destroys at the end of each frame (the scene manager loads here).
    void SetFrameEndHook(std::function<void()> hook) { _frameEndHook = std::move(hook); }

    // Destroys every object that is not persistent, now.
    void DestroySceneObjects();

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    RoutineScheduler& Routines() { return _routines; }

private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    struct System {
        uint64_t id;
        FramePhase phase;
        std::function<void()> run;
        bool removed = false;  // removed while systems ran; dropped when they are done
    };

    // Walks the tree in place: a visitor only reads the hierarchy.
    template <typename Visitor>
    static void VisitTree(GameObject& object, bool includeInactive, const Visitor& visit);

    void RegisterComponent(Component& component);
    void WakeComponent(Component& component);
    void WakeTree(GameObject& object);
    void EnableTree(GameObject& object);
    void DisableTree(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyTree(GameObject& object);
    void FreeTree(GameObject& object);
    void RemoveFromParentList(GameObject& object);
    std::vector<GameObject*>& RootListOf(const GameObject& object);
    void DiscardBuiltSince(size_t mark);
    void WakeBuilt();
    void ForEachActiveComponent(const std::function<void(Component&)>& call);
    void RunSystems(FramePhase phase);
    void DropRemovedSystems();
    void StartAndUpdate();
    void LateUpdateAll();
    void FlushDestroys();
    void CompactUpdateOrder();

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<GameObject*> _sceneRoots;
    std::vector<GameObject*> _persistentRoots;
    std::vector<Component*> _updateOrder;
    bool _updateOrderDirty = false;
    std::vector<ObjectHandle> _pendingDestroy;
    std::vector<Component*> _pendingComponentDestroy;
    std::vector<GameObject*> _built;
    int _buildDepth = 0;
    // Each system lives on its own, so one added while another runs moves no running callable.
    std::vector<std::unique_ptr<System>> _systems;
    int _systemsRunning = 0;  // depth of RunSystems calls under way
    uint64_t _lastSystemId = 0;
    std::function<void()> _frameEndHook;
    RoutineScheduler _routines;
};

template <typename Visitor>
void World::VisitTree(GameObject& object, bool includeInactive, const Visitor& visit) {
    if (!includeInactive && !object.ActiveSelf()) return;
    visit(object);
    const std::vector<GameObject*>& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i) VisitTree(*children[i], includeInactive, visit);
}

template <typename Visitor>
void World::ForEachObject(const Visitor& visit, bool includeInactive) const {
    for (size_t i = 0; i < _sceneRoots.size(); ++i) VisitTree(*_sceneRoots[i], includeInactive, visit);
    for (size_t i = 0; i < _persistentRoots.size(); ++i) VisitTree(*_persistentRoots[i], includeInactive, visit);
}

template <typename T>
T* World::FindObjectOfType() const {
    T* found = nullptr;
    ForEachObject(
        [&](GameObject& object) {
            if (!found) found = object.GetComponent<T>();
        },
        false);
    return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachObject(
        [&](GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
        },
        false);
    return found;
}

}  // namespace Engine
