/*
 * Wraps a label's JSON description in a one-canvas scene and steps it frame by frame, so a target
 * can change the text and check the resulting mesh. Prepare runs once before the first canvas;
 * each canvas then starts from reset state and lends its own preferences to the whole process
 * until it is destroyed.
 */
#include "support/FuzzCanvas.h"

#include "support/FuzzContent.h"

#include "localization/LocalizationComponents.h"
#include "localization/MultiLanguageManager.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/text/TextMesh.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiComponents.h"

#include <nlohmann/json.hpp>

namespace FuzzSupport {

void FuzzCanvas::Prepare() {
    Engine::Resources::SetContentRoot(ShippedContent());
    Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
    RegisterLocalizationComponents(Engine::ComponentRegistry::Instance());
}

// As the first member, this resets before _prefs, _world and _ui are constructed; a reset in the
// canvas constructor's body would come after them.
FuzzCanvas::FreshStart::FreshStart() { FreshState(); }

FuzzCanvas::FuzzCanvas(const std::string& label) {
    Engine::Application::SetScreenSize(1080, 1920);
    Engine::PlayerPrefs::Use(&_prefs);
    MultiLanguage::MultiLanguageManager::DetectLanguage();
    const Engine::Json scene = Engine::Json::parse(
        R"({"format": 1, "objects": [{"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}],
            "children": [)" + label + "]}]}");
    if (!Engine::SceneLoader::LoadScene(_world, scene, "scenes/fuzz.json")) Fail("the fuzz canvas does not load");
    Frame();
}

// The body runs before the members are destroyed, so the shared pointer is cleared while _prefs
// still exists.
FuzzCanvas::~FuzzCanvas() { Engine::PlayerPrefs::Use(nullptr); }

Engine::GameObject& FuzzCanvas::Label() {
    Engine::GameObject* label = _world.Find("Label");
    if (!label) Fail("the fuzz canvas has no Label");
    return *label;
}

void FuzzCanvas::Frame() {
    Engine::Input::BeginFrame();
    Engine::Time::BeginFrame(1.0f / 60.0f);
    _world.Step(false);
}

void ExpectFourVerticesPerCharacter(const Engine::TextMesh& mesh, std::string_view laidOut) {
    // Counts code points, not bytes: "aé" is three bytes but two characters, so eight vertices are
    // expected.
    const size_t characters = Engine::Utf8::CodePointCount(laidOut);
    if (mesh.vertices.size() == 4 * characters) return;
    Fail("the text mesh has " + std::to_string(mesh.vertices.size()) + " vertices for " + std::to_string(characters) +
         " characters");
}

}  // namespace FuzzSupport
