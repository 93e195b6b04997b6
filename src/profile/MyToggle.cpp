// The switch look: colours and on/off pictures that follow a Toggle.
#include "profile/MyToggle.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace UITemplate {

// A change made while this object was inactive may not have reached the look, so the current state
// is read afresh.
void MyToggle::OnEnable() { OnValueChanged(); }

void MyToggle::OnValueChanged() {
    const Engine::Toggle* toggle = _toggle.Get();
    if (!toggle) {
        // The flag is never cleared, so repeated activations and value changes log the missing
        // toggle once per component.
        if (!_reportedNoToggle) {
            _reportedNoToggle = true;
            Engine::Log::Write("MyToggle on \"" + Owner().Name() + "\": no _toggle to follow");
        }
        return;
    }
    const bool on = toggle->IsOn();
    const Engine::Color color = on ? _activeColor : _disableColor;
    if (Engine::Text* text = _iconText.Get()) text->color = color;
    if (Engine::UiImage* image = _iconImage.Get()) image->color = color;
    // The two pictures get opposite states from the same `on`, so they are never both drawn or
    // both hidden when both are set.
    if (Engine::UiImage* image = _activeStateImage.Get()) image->SetEnabled(on);
    if (Engine::UiImage* image = _disableStateImage.Get()) image->SetEnabled(!on);
}

// The strings are the names scene data uses, so they must stay in step with it. OnValueChanged is
// listed as a method so that the toggle's event can be bound to it by name.
void MyToggle::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MyToggle>([](auto& t) {
        t.Field("_iconText", &MyToggle::_iconText)
            .Field("_iconImage", &MyToggle::_iconImage)
            .Field("_activeColor", &MyToggle::_activeColor)
            .Field("_disableColor", &MyToggle::_disableColor)
            .Field("_activeStateImage", &MyToggle::_activeStateImage)
            .Field("_disableStateImage", &MyToggle::_disableStateImage)
            .Field("_toggle", &MyToggle::_toggle)
            .Method("OnValueChanged", &MyToggle::OnValueChanged);
    });
}

}  // namespace UITemplate
