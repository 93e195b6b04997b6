// The UI's start-of-frame step: layout, draw list, fades and the event system.
#include "platform/ui/UiSystem.h"

#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace Engine {

// The registered step captures this object, so the destructor must remove it before the world can
// call it again.
UiSystem::UiSystem(World& world) : _world(world) {
    _systemId = _world.AddSystem(FramePhase::Physics, [this] { BeginFrame(); });
}

UiSystem::~UiSystem() { _world.RemoveSystem(_systemId); }

Vec2 UiSystem::ScreenSize() {
    return {static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())};
}

void UiSystem::Refresh() {
    const Vec2 screen = ScreenSize();
    // Layout goes first because the draw list is built from its results, and both must use the
    // same screen size.
    _layout.Run(_world, screen);
    _drawList.Build(_world, screen);
}

void UiSystem::BeginFrame() {
    Refresh();
    for (const UiDrawItem& item : _drawList.Items()) item.graphic->AdvanceFade(Time::DeltaTime(), Time::UnscaledDeltaTime());
    // Events come last: their handlers may change the hierarchy, which would invalidate the item
    // pointers the fade loop uses. Without an active current event system, no events are processed
    // this frame.
    if (EventSystem* events = EventSystem::Current(); events && events->IsActiveAndEnabled()) events->Process(_drawList);
}

}  // namespace Engine
