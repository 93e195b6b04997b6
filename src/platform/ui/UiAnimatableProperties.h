// Lets animation clips drive UI values: a canvas group's alpha and the colour channels of
// graphics (images and texts), under the property names clips use ("alpha", "color.a", ...).
#pragma once

namespace Engine {

// Registers the UI's animatable properties with the animation system (once at start-up).
void RegisterUiAnimatableProperties();

}  // namespace Engine
