// A 1080x1920 screen with one UI canvas of scale 1 on the shipped content, English loaded, and
// one label built from a JSON object description; stepped frame by frame as the game steps it.
// Made fresh for each input (the class-wide state is reset first).
#pragma once

#include "platform/core/World.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/UiSystem.h"

#include <string>

namespace Engine {
class GameObject;
struct TextMesh;
}  // namespace Engine

namespace FuzzSupport {

class FuzzCanvas {
public:
    // Registers the UI and localization component types and points the resources at the shipped
    // content (once per run).
    static void Prepare();

    // Builds the canvas with `label` (a scene object, named "Label") as its child.
    explicit FuzzCanvas(const std::string& label);
    ~FuzzCanvas();
    FuzzCanvas(const FuzzCanvas&) = delete;
    FuzzCanvas& operator=(const FuzzCanvas&) = delete;

    Engine::GameObject& Label();
    // One frame of 1/60 s: updates, layout, mesh rebuilds and the end-of-frame work.
    void Frame();

private:
    // Resets the class-wide state before the world and the UI are made.
    struct FreshStart {
        FreshStart();
    };

    FreshStart _freshStart;
    Engine::MemoryPreferences _prefs;
    Engine::World _world;
    Engine::UiSystem _ui{_world};
};

// Stops the run when the mesh does not have four vertices per character of `laidOut`.
void ExpectFourVerticesPerCharacter(const Engine::TextMesh& mesh, std::string_view laidOut);

}  // namespace FuzzSupport
