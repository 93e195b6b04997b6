// Registers every UI component type with the registry.
#include "platform/ui/UiComponents.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/CoverScreen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCaret.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine {

// Each type describes its own fields in its static Register, and this function only gathers those
// calls. A new UI component needs its include above and a line here to be registered along with
// the rest.
void RegisterUiComponents(ComponentRegistry& registry) {
    Canvas::Register(registry);
    CanvasScaler::Register(registry);
    CanvasGroup::Register(registry);
    UiImage::Register(registry);
    Text::Register(registry);
    TextCaret::Register(registry);
    // Registered as a component in its own right, besides being the base of Toggle, which
    // describes the inherited selectable fields again for itself.
    Selectable::Register(registry);
    Button::Register(registry);
    // Toggles refer to a ToggleGroup through their `group` field and add themselves to it when
    // enabled, so a scene with grouped toggles uses both this type and the next.
    Toggle::Register(registry);
    ToggleGroup::Register(registry);
    InputField::Register(registry);
    HorizontalLayoutGroup::Register(registry);
    VerticalLayoutGroup::Register(registry);
    GridLayoutGroup::Register(registry);
    LayoutElement::Register(registry);
    ContentSizeFitter::Register(registry);
    CoverScreen::Register(registry);
    Mask::Register(registry);
    ScrollRect::Register(registry);
    EventSystem::Register(registry);
}

}  // namespace Engine
