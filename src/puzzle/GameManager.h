// The puzzle controller: one long-lived object that carries the play state (mode, pack, level)
// across scenes, moves between scenes, turns a level scene into a playable board, drives the
// touch moves every frame, walks the track after each move, and records the win.
#pragma once

#include "levels/GameModes.h"
#include "platform/core/ComponentRegistry.h"
#include "puzzle/BoardCells.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
}
class Ball;

class GameManager : public Engine::Component {
    ENGINE_COMPONENT(GameManager)
public:
    // Move states of the board.
    static constexpr int NO_MOVE = 0;
    static constexpr int MOV_RIGHT = 1;
    static constexpr int MOV_LEFT = 2;
    static constexpr int MOV_UP = 3;
    static constexpr int MOV_DOWN = 4;
    static constexpr int ROTATE = 5;

    static constexpr const char* STANDART_MODE = Levels::STANDARD_MODE;
    static constexpr const char* ROTATION_MODE = Levels::ROTATION_MODE;

    // Play state for the whole process.
    static inline GameManager* instance = nullptr;
    static inline std::string levelMode;
    static inline int currentPack = 0;
    static inline int currentLevel = 0;
    static inline int StandartMode_maxLevels = Levels::ModeOf(STANDART_MODE).levelsPerPack;
    static inline int RotationMode_maxLevels = Levels::ModeOf(ROTATION_MODE).levelsPerPack;
    static inline int StandartMode_maxPacks = Levels::ModeOf(STANDART_MODE).packs;
    static inline int RotationMode_maxPacks = Levels::ModeOf(ROTATION_MODE).packs;
    static inline int currentMode_maxLevels = 0;
    static inline int currentMode_maxPacks = 0;
    static inline bool soundEnabled = false;
    static inline int rewardsCount = 0;
    static inline int rewardsLimit = 3;
    static inline Engine::Vec2 tileSize;  // world size of one tile, set by LoadLevel

    // Set in the scene.
    Engine::PrefabRef ballPrefab;
    Engine::PrefabRef levelCompletedDialog_prefab;
    std::string packageName = "com.quillmoor.pathwell";

    // The board of the current attempt, set by LoadLevel.
    Engine::Ref<Engine::GameObject> board;
    int stars = 0;
    bool goalAchieved = false;
    Engine::Ref<Engine::Camera> camera;
    std::vector<Engine::Ref<Engine::GameObject>> tiles;
    Engine::Ref<Engine::GameObject> startTile;
    Engine::Ref<Engine::GameObject> goalTile;
    Engine::Ref<Engine::GameObject> ball;
    Engine::Ref<Ball> ballScript;
    float boardInitX = 0.0f;
    float boardInitY = 0.0f;
    int boardState = NO_MOVE;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::GameObject> levelCompletedDialog;

    // Touch moves.
    bool startSwipe = false;
    Engine::Ref<Engine::GameObject> targetTile;
    int tileX = 0;
    int tileY = 0;
    int moveToX = 0;
    int moveToY = 0;
    Engine::Vec3 targetPosition;

    bool Checking() const { return _checking; }
    void SetChecking(bool checking) { _checking = checking; }

    // Level: prepare the board (once per level scene) and the per-frame step.
    void LoadLevel();
    void UpdateLevel();
    // The tile under the pointer, or null; also updates tileX and tileY.
    Engine::GameObject* GetTileClicked();
    // Starts a slide when the held pointer is over a free side neighbour of the picked tile.
    void CheckClickPosition();
    // Advances the slide of `tile` by one frame.
    void MoveTile(Engine::GameObject& tile);
    void FinishMove();
    // Walks the track from the start tile and sets the ball rolling when it is complete.
    void CheckPathCompleted();
    void CheckNextPath(Engine::GameObject* previousTile, Engine::GameObject* currentTile);
    // Records the win in the progress entries.
    void FinishLevel();
    // Opens the result dialog with `count` stars, once.
    void ShowLevelCompletedDialog(int count);

    // Scenes.
    void LoadHomeScene();
    void LoadSelectLevelPackScene();
    void LoadSelectLevelScene();
    void LoadEndGameScene();
    void LoadStandartModePacks();
    void LoadRotationModePacks();
    void RestartLevel();
    void RestartLevelW();
    void PlayNextLevel();
    void PlayNextLevelW();
    void Exit();
    void RateUs();
    void ShareIt();
    void ShareLink();
    // The text ShareLink shares.
    std::string ShareText() const;

    // Fits the main camera to a screen of `width` x `height` pixels (captures its base size once).
    void OnBeforeScreenshot(int width, int height);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void SnapNearest(Engine::GameObject& container, Engine::Vec3 centre, float tolerance);
    void ReanchorHints(Engine::GameObject& hint, Engine::GameObject& tilesObject);
    void LayCells(Engine::GameObject& tilesObject, const class Board& grid, float pitch);
    // Ends a walk that found no complete path.
    void BreakWalk();
    // True once every tile has finished growing in.
    bool BoardGrown() const;
    // A walk that failed while tiles were still growing in: their track ends were too small to
    // touch, so the walk runs again once they have all appeared.
    void RecheckWhenGrown();
    void CollectTiles();
    std::pair<int, int> CellIndex(Engine::Vec3 world) const;
    Engine::GameObject* PointerHit() const;

    float _startSize = -1.0f;
    float _step = 0.06f;
    bool _checking = false;
    BoardCells _cells;
    BoardCell _slideFrom;
    BoardCell _slideTo;
    bool _recheckWhenGrown = false;
};
