/*
 * Gives the animation system a getter and setter pair for each animatable UI value, filed under a
 * component type name and a property name, so a clip reaches the component's public field
 * directly.
 */
#include "platform/ui/UiAnimatableProperties.h"

#include "platform/anim/AnimatableProperties.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Engine {
namespace {

// The four channels of a graphic's colour, for each type name clips may bind.
template <typename T>
void RegisterColour(AnimatableProperties& properties, const std::string& type) {
    float Color::*const channels[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    const char* const names[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i) {
        // A copy local to this pass, captured by value, so each stored lambda keeps its own
        // channel after the loop and its arrays are gone.
        float Color::*channel = channels[i];
        properties.RegisterComponent<T>(
            type, names[i], [channel](const T& graphic) { return graphic.color.*channel; },
            [channel](T& graphic, float value) { graphic.color.*channel = value; });
    }
}

}  // namespace

void RegisterUiAnimatableProperties() {
    AnimatableProperties& properties = AnimatableProperties::Instance();
    properties.RegisterComponent<CanvasGroup>(
        "CanvasGroup", "alpha", [](const CanvasGroup& group) { return group.alpha; },
        [](CanvasGroup& group, float value) { group.alpha = value; });
    RegisterColour<Graphic>(properties, "Graphic");
    // The name clips use differs from the class name here: "Image" is bound to UiImage.
    RegisterColour<UiImage>(properties, "Image");
    RegisterColour<Text>(properties, "Text");
}

}  // namespace Engine
