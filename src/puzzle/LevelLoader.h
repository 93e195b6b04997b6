// Starts a level scene: once before the first frame it sets the camera's background colour and
// has the puzzle controller load the board; every frame it runs the controller's per-frame step.
// It also knows which level its scene is, so a level opened directly (a restart, a test, the
// bot) plays and records under its own mode, pack and number.
#pragma once

#include "platform/core/ComponentRegistry.h"

class LevelLoader : public Engine::Component {
    ENGINE_COMPONENT(LevelLoader)
public:
    Engine::Color cameraColor;
    std::string levelMode;  // the scene's level: "LP" or "RP", pack and number
    int pack = 0;
    int level = 0;

    void Start() override;
    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void MatchPlayState() const;
    bool _playStateChecked = false;
};
