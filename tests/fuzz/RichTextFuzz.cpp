// Rich-text markup: any bytes as the string of a UI text, laid out wrapped and with best fit,
// give a mesh of four vertices per character, markup included, whatever tags they hold.
#include "support/FuzzCanvas.h"
#include "support/FuzzContent.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

// One label per way a text is fitted into its box.
const char* const LABELS[] = {
    R"({"name": "Label", "rectTransform": {"sizeDelta": [900, 300]}, "components": [{"component": "Text",
        "fontSize": 40, "verticalOverflow": "Overflow"}]})",
    R"({"name": "Label", "rectTransform": {"sizeDelta": [600, 120]}, "components": [{"component": "Text",
        "fontSize": 40, "bestFit": true, "bestFitMinSize": 12, "bestFitMaxSize": 60, "alignment": "MiddleCenter",
        "verticalOverflow": "Overflow"}]})",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    FuzzSupport::FuzzCanvas::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* label : LABELS) {
        FuzzSupport::FuzzCanvas canvas(label);
        Engine::Text& text = *canvas.Label().GetComponent<Engine::Text>();
        text.text = std::string(FuzzSupport::Bytes(data, size));
        canvas.Frame();
        text.UpdateMesh(1.0f);
        FuzzSupport::ExpectFourVerticesPerCharacter(text.Mesh(), text.LaidOutText());
    }
    return 0;
}
