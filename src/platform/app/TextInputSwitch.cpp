// Text input on and off, passed to the platform only when it changes.
#include "platform/app/TextInputSwitch.h"

#include "platform/base/ResetHooks.h"

namespace Engine {

void TextInputSwitch::Start() { Set(true); }

void TextInputSwitch::Stop() { Set(false); }

void TextInputSwitch::Set(bool on) {
    if (on == _on) return;
    _on = on;
    if (_switch) _switch(on);
}

void TextInputSwitch::Reset() {
    _on = false;
    _switch = {};
}

namespace {
const bool registered = ResetHooks::Add("text input", TextInputSwitch::Reset);
}  // namespace

}  // namespace Engine
