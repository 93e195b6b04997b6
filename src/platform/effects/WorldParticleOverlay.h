// Draws world particles: every active ParticleSystem with drawInWorld and a sprite, through the
// main camera, after the world's sprites (systems by sortingOrder, then hierarchy order). Each
// particle is one quad of its world size, turned by its rotation, in its colour, showing its
// flip-book frame. Add it once at start-up, before the UI overlay, so the UI stays on top.
#pragma once

namespace Engine {

class FrameDrawer;
class World;

// Adds the overlay to `drawer`; it lives as long as the drawer, which must not outlive `world`.
void AddWorldParticleOverlay(FrameDrawer& drawer, World& world);

}  // namespace Engine
