// The look of a two-state switch on the settings screen: it mirrors its Toggle by colouring an
// icon and a label (active or disabled colour) and by showing the on-picture or the off-picture.
// The toggle's value change calls OnValueChanged (bound in the scene), and becoming active runs
// it once, so the look never lags behind the switch.
#pragma once

#include "platform/base/Math.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
class Toggle;
class UiImage;
}  // namespace Engine

namespace UITemplate {

class MyToggle : public Engine::Component {
    ENGINE_COMPONENT(MyToggle)
public:
    // Set in the scene; any of the pictures and texts may be left empty.
    Engine::Ref<Engine::Text> _iconText;
    Engine::Ref<Engine::UiImage> _iconImage;
    Engine::Color _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _disableColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Engine::UiImage> _activeStateImage;   // drawn while the toggle is on
    Engine::Ref<Engine::UiImage> _disableStateImage;  // drawn while it is off
    Engine::Ref<Engine::Toggle> _toggle;              // the switch this look follows

    // Matches the look to the toggle: colours and the picture of its current state. Without a
    // toggle (logged once) the look stays as it is.
    void OnValueChanged();

    void OnEnable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    bool _reportedNoToggle = false;
};

}  // namespace UITemplate
