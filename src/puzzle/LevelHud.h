// The heads-up display of a level scene: the pack's name ("LevelPackText") and the level number
// ("LevelText"), two images in the pack's colours ("Level Image", "Level Image 2"), the bar docked
// to the bottom ("BottomImage"), the fit of the UI canvas and the camera's background colour.
// It is filled once, right after the level is loaded, from the current pack and level.
#pragma once

#include "platform/core/ComponentRegistry.h"

class LevelHud : public Engine::Component {
    ENGINE_COMPONENT(LevelHud)
public:
    // Reference canvas of a level scene's UI; it expands from it, so the whole reference layout
    // fits every screen shape.
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;
    // Where the bottom bar sits: its bottom edge this far above the screen's bottom, centred.
    static constexpr float BOTTOM_BAR_Y = 180.0f;

    // Fills the display: canvas fit, pack name and colours (pack 0 uses the first pack's), level
    // number, bottom bar, camera colour (the colour table's Gray, Dark). A missing object is
    // logged and the rest is still filled.
    void Fill();

    // Runs Fill once the level has been loaded (the LevelLoader starts first in every level scene).

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The active object of that name, or null with a log line.
    Engine::GameObject* Part(const char* name) const;
    void FitCanvas() const;
    void ShowPackAndLevel() const;
    void DockBottomBar() const;
};
