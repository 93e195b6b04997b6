// The house ads' delays and the object that runs them.
#include "platform/ads/HouseAdsTimer.h"

#include "platform/base/ResetHooks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace Engine {
namespace {

// Carries the routines of the house ads; lives on a persistent object created on first use.
class HouseAdsRoutines : public Component {
    ENGINE_COMPONENT(HouseAdsRoutines)
public:
    static HouseAdsRoutines& Get() {
        if (!_instance) {
            World& world = World::Current();
            GameObject& object = world.CreateObject("HouseAds");
            world.DontDestroyOnLoad(object);
            _instance = object.AddComponent<HouseAdsRoutines>();
        }
        return *_instance;
    }
    void OnDestroy() override {
        // Clears the pointer only if it still refers to this component: after a Reset a newer one
        // may have taken its place, and the old one's destruction must not forget it.
        if (_instance == this) _instance = nullptr;
    }
    static void Reset() { _instance = nullptr; }

private:
    static inline HouseAdsRoutines* _instance = nullptr;
};

// The parameters are taken by value because a coroutine outlives the call that started it;
// references could dangle by the time the wait ends. The weak pointer lets the routine notice that
// its timer has been cancelled or dropped.
Routine RunAfter(double realSeconds, std::weak_ptr<bool> live, std::function<void()> action) {
    co_await WaitRealSeconds(realSeconds);
    const std::shared_ptr<bool> stillLive = live.lock();
    if (!stillLive || !*stillLive) co_return;
    *stillLive = false;
    // The flag is cleared before this call, so Pending is already false inside the action and the
    // action may start the timer again. Nothing of the timer is touched afterwards, so the action
    // may also destroy it.
    action();
}

const bool registered = ResetHooks::Add("house ads routines", HouseAdsRoutines::Reset);

}  // namespace

void HouseAdsTimer::Start(double realSeconds, std::function<void()> action) {
    Cancel();
    // Each start gets a flag of its own, so an older routine cannot mistake the new delay for its
    // own. With Start(1.0) and then Start(2.0) half a second later, the first routine wakes at 1.0
    // and ends silently; the second acts at about 2.5.
    _live = std::make_shared<bool>(true);
    HouseAdsRoutines::Get().StartCoroutine(RunAfter(realSeconds, _live, std::move(action)));
}

void HouseAdsTimer::Cancel() {
    if (_live) *_live = false;
    _live.reset();
}

}  // namespace Engine
