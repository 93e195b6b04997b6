// The output text of a localized rich text: any bytes as its translation, with colour words,
// icons and links, build an output whose mesh has four vertices per character, and whose links
// and icon places name vertices of that mesh; a frame with it places the icons.
#include "support/FuzzCanvas.h"
#include "support/FuzzContent.h"

#include "localization/MultiLanguageTextPic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const LABEL = R"({"name": "Label", "rectTransform": {"sizeDelta": [900, 300]}, "components": [
    {"component": "Text", "fontSize": 40, "verticalOverflow": "Overflow"},
    {"component": "MultiLanguageTextPic", "inspectorIconList": [
        {"name": "[coin]", "sprite": "art/icon_coin.svg"}, {"name": "[star]", "sprite": "art/star.svg"},
        {"name": "[hint]", "sprite": "art/icon_hint.svg"}]}]})";

void ExpectVertex(int index, size_t vertices, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < vertices) return;
    std::fprintf(stderr, "%s names vertex %d of a mesh of %zu\n", what, index, vertices);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    FuzzSupport::FuzzCanvas::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::FuzzCanvas canvas(LABEL);
    Engine::Text& text = *canvas.Label().GetComponent<Engine::Text>();
    auto& pic = *canvas.Label().GetComponent<MultiLanguage::MultiLanguageTextPic>();
    text.text = std::string(FuzzSupport::Bytes(data, size));
    canvas.Frame();
    text.UpdateMesh(1.0f);
    const std::string& output = pic.GetOutputText();
    FuzzSupport::ExpectFourVerticesPerCharacter(text.Mesh(), output);
    const size_t vertices = text.Mesh().vertices.size();
    for (const auto& link : pic.HrefInfos()) {
        if (link.endIndex < link.startIndex) continue;  // a link with no text owns no vertex
        ExpectVertex(link.startIndex, vertices, "a link's first vertex");
        ExpectVertex(link.endIndex, vertices, "a link's last vertex");
    }
    for (int index : pic.ImagesVertexIndex()) ExpectVertex(index, vertices, "an icon's place");
    canvas.Frame();
    return 0;
}
