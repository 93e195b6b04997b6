// A free-spinning prize wheel: Spin turns it for a random time at its authored speed, then it
// snaps back to the start of the sector it stopped in and names that sector and its value in
// the log. It grants nothing and changes no screen.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <array>

namespace UITemplate {

class WheelManager : public Engine::Component {
    ENGINE_COMPONENT(WheelManager)
public:
    // The value of each 45-degree sector, sector 0 starting at angle 0.
    static constexpr std::array<int, 8> _sectors{5, 10, 20, 30, 5, 10, 20, 50};
    static constexpr float SECTOR_DEGREES = 45.0f;
    // Shortest and longest free spin, seconds of game time.
    static constexpr float MIN_SPIN_SECONDS = 0.5f;
    static constexpr float MAX_SPIN_SECONDS = 2.0f;
    // Seconds of game time the wheel takes to ease onto its sector's start.
    static constexpr float SNAP_SECONDS = 0.5f;

    // Set in the scene: the object to turn, and degrees per second about each of its axes.
    Engine::Ref<Engine::GameObject> _wheelTransform;
    Engine::Vec3 _rotateSpeed{0.0f, 0.0f, 0.0f};

    // Starts a free spin (the random time is drawn from the game's seeded random numbers).
    void Spin();
    // The sector an angle of `degrees` (0..360) lies in, 0 to 7.
    static int SectorAt(float degrees);

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine Turn(float seconds);
    // Logs the sector and eases the wheel onto its start.
    Engine::Routine SnapToSector();
};

}  // namespace UITemplate
