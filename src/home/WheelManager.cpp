// The free wheel's spin, its sector and the snap.
#include "home/WheelManager.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

namespace UITemplate {

void WheelManager::Spin() {
    StartCoroutine(Turn(Engine::Random::Global().Range(MIN_SPIN_SECONDS, MAX_SPIN_SECONDS)));
}

// The cast drops the fraction, so 100 degrees / 45 = 2.2 falls in sector 2. Exactly 360 would give
// 8, one past the table, and the clamp brings it back to 7.
int WheelManager::SectorAt(float degrees) {
    const int sector = static_cast<int>(degrees / SECTOR_DEGREES);
    return std::clamp(sector, 0, static_cast<int>(_sectors.size()) - 1);
}

// Advances the wheel once per frame by speed times frame time, so the pace does not depend on the
// frame rate. The last frame's time is applied whole, so the turn can run up to a frame past
// `seconds`.
Engine::Routine WheelManager::Turn(float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        const float delta = Engine::Time::DeltaTime();
        elapsed += delta;
        if (Engine::GameObject* wheel = _wheelTransform.Get()) {
            Engine::Transform& transform = wheel->GetTransform();
            const Engine::Vec3 euler = transform.LocalEulerRaw();
            transform.SetLocalEulerAngles({euler.x + _rotateSpeed.x * delta, euler.y + _rotateSpeed.y * delta,
                                           euler.z + _rotateSpeed.z * delta});
        }
        co_await Engine::NextFrame();
    }
    // The snap starts only once the free turn is over, because it reads the wheel's angle at its
    // own start as the place where the wheel stopped.
    StartCoroutine(SnapToSector());
}

Engine::Routine WheelManager::SnapToSector() {
    Engine::GameObject* wheel = _wheelTransform.Get();
    if (!wheel) co_return;
    const float start = wheel->GetTransform().LocalEulerAngles().z;
    const int sector = SectorAt(start);
    Engine::Log::Write("Sector " + std::to_string(sector));
    Engine::Log::Write(std::to_string(_sectors[static_cast<size_t>(sector)]));
    const float end = static_cast<float>(sector) * SECTOR_DEGREES;
    float elapsed = 0.0f;
    while (elapsed < SNAP_SECONDS) {
        elapsed += Engine::Time::DeltaTime();
        Engine::GameObject* turning = _wheelTransform.Get();
        if (!turning) co_return;
        // The factor 2 * elapsed reaches 1 at 0.5 s, which is SNAP_SECONDS; change the two
        // together. From 100 degrees in sector 2 the end is 90, and after 0.25 s the wheel stands
        // at 95.
        turning->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, start + (end - start) * std::min(2.0f * elapsed, 1.0f)});
        co_await Engine::NextFrame();
    }
}

void WheelManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WheelManager>([](auto& type) {
        type.Field("_wheelTransform", &WheelManager::_wheelTransform)
            .Field("_rotateSpeed", &WheelManager::_rotateSpeed)
            .Method("Spin", &WheelManager::Spin);
    });
}

}  // namespace UITemplate
