#include "puzzle/TeachingHand.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelBoard.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/LiveBoard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* HAND_ART = "art/ui_teaching_hand.svg";
// Above the tiles, the stars and the ball; the tile's copy just below the hand.
constexpr int HAND_SORTING_ORDER = 20;
constexpr int GHOST_SORTING_ORDER = 19;
constexpr float HAND_DEPTH = -0.5f;
// The copy of the tile is this opaque when the hand is.
constexpr float GHOST_ALPHA = 0.55f;
// The picture's side, in tile sides, and where its fingertip lies: (50, 10) in its 128 square.
constexpr float HAND_SIZE = 1.1f;
constexpr Engine::Vec2 FINGERTIP{50.0f / 128.0f - 0.5f, 0.5f - 10.0f / 128.0f};
// The hand lifted off the board is this much larger than pressed on it.
constexpr float LIFTED_SCALE = 1.15f;
constexpr float PRESSED_SCALE = 0.9f;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
// 0 before `start`, 1 after `end`, eased in between.
float Span(float phase, float start, float end) { return Ease(Clamp01((phase - start) / (end - start))); }

// The loop's look at `phase` seconds: how far along the slide, how opaque, how lifted, and how
// far the tile's copy has turned (0 to 1 quarter turn).
struct HandPose {
    float travel = 0.0f;
    float alpha = 0.0f;
    float scale = LIFTED_SCALE;
    float turn = 0.0f;
};

// Fades in lifted over the tile, presses, carries the tile to its cell, lifts and fades out.
HandPose SlidePose(float phase) {
    HandPose pose;
    pose.travel = Span(phase, 0.45f, 1.35f);
    pose.alpha = Span(phase, 0.0f, 0.3f) * (1.0f - Span(phase, 1.5f, 1.8f));
    pose.scale = Mix(LIFTED_SCALE, 1.0f, Span(phase, 0.15f, 0.45f) - Span(phase, 1.35f, 1.6f));
    return pose;
}

// Fades in lifted over the tile, taps it (down and up) and the tile turns, fades out.
HandPose TapPose(float phase) {
    HandPose pose;
    pose.turn = Span(phase, 0.48f, 0.8f);
    pose.alpha = Span(phase, 0.0f, 0.3f) * (1.0f - Span(phase, 0.8f, 1.05f));
    pose.scale = Mix(LIFTED_SCALE, PRESSED_SCALE, Span(phase, 0.3f, 0.48f) - Span(phase, 0.48f, 0.66f));
    return pose;
}

bool TeachesMode(const LevelLoader& loader) { return loader.pack == 1 && loader.level == 1; }

Engine::GameObject& AddPicture(Engine::GameObject& parent, const char* name, const std::string& art, float side, int order) {
    Engine::GameObject& picture = parent.GetWorld().CreateObject(name, &parent);
    auto* sprite = picture.AddComponent<Engine::SpriteRenderer>();
    sprite->sprite.path = art;
    sprite->size = {side, side};
    sprite->sortingOrder = order;
    return picture;
}

void SetAlpha(Engine::GameObject* picture, float alpha) {
    if (!picture) return;
    if (auto* sprite = picture->GetComponent<Engine::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
}

}  // namespace

std::string TeachingHand::DoneKey(const std::string& mode) { return "TeachingDone_" + mode; }

void TeachingHand::OfferFor(Engine::World& world, const LevelBoard& board) {
    const LevelLoader* loader = world.FindObjectOfType<LevelLoader>();
    if (!loader || !TeachesMode(*loader) || Engine::PlayerPrefs::Store().HasKey(DoneKey(loader->levelMode))) return;
    const std::optional<Lesson> lesson = FirstMove(board);
    if (!lesson) return;
    Engine::GameObject& object = world.CreateObject("TeachingHand");
    TeachingHand* hand = object.AddComponent<TeachingHand>();
    hand->_mode = loader->levelMode;
    hand->Teach(*lesson);
}

std::optional<TeachingHand::Lesson> TeachingHand::FirstMove(const LevelBoard& board) {
    std::string reason;
    const std::optional<LiveBoard> live = ReadLiveBoard(reason);
    if (!live) {
        Engine::Log::Write("The teaching hand cannot read the board: " + reason);
        return std::nullopt;
    }
    const Levels::Solution solution = SolveForStars(*live);
    if (!solution.IsSolved() || solution.moves.empty()) return std::nullopt;
    const Levels::Move& first = solution.moves.front();
    const BoardCell from{first.from.column, first.from.row};
    const Engine::GameObject* tile = board.cells.Occupant(from);
    const Engine::SpriteRenderer* tileSprite = tile ? tile->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!tileSprite) return std::nullopt;
    // Where the board's own cells lie, the cells a press is judged by.
    Lesson lesson;
    lesson.from = board.cells.Centre(from);
    lesson.to = board.cells.Centre({first.to.column, first.to.row});
    lesson.tap = first.kind == Levels::MoveKind::Turn;
    lesson.tileSide = board.cells.Pitch() - BoardCells::TILE_GAP;
    lesson.tileArt = tileSprite->sprite.path;
    lesson.tileAngle = tile->GetTransform().EulerAngles().z;
    return lesson;
}

void TeachingHand::Teach(const Lesson& lesson) {
    _lesson = lesson;
    _showing = true;
    _ghost = &AddPicture(Owner(), "TileCopy", lesson.tileArt, lesson.tileSide, GHOST_SORTING_ORDER);
    const float side = HAND_SIZE * lesson.tileSide;
    Engine::GameObject& picture = AddPicture(Owner(), "Picture", HAND_ART, side, HAND_SORTING_ORDER);
    picture.GetTransform().SetLocalPosition({-FINGERTIP.x * side, -FINGERTIP.y * side, 0});
    _picture = &picture;
    Pose(0.0f);
}

void TeachingHand::Update() {
    GameManager* manager = GameManager::instance;
    if (manager && manager->Result().goalAchieved) {
        Engine::PlayerPrefs::Store().SetInt(DoneKey(_mode), 1);
        GetWorld().Destroy(Owner());
        return;
    }
    if (!_showing) return;
    if (BoardPressed()) {
        Stop();
        return;
    }
    _time += Engine::Time::DeltaTime();
    Pose(std::fmod(_time, _lesson.tap ? TAP_LOOP : SLIDE_LOOP));
}

bool TeachingHand::BoardPressed() const {
    GameManager* manager = GameManager::instance;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!Engine::Input::PointerPressedThisFrame() || !manager || !camera) return false;
    const Engine::Vec3 world = camera->ScreenToWorldPoint(Engine::Input::PointerPosition());
    return manager->CurrentBoard().cells.CellAt({world.x, world.y}).has_value();
}

void TeachingHand::Stop() {
    _showing = false;
    for (Engine::GameObject* child : Owner().Children()) child->SetActive(false);
}

void TeachingHand::Pose(float phase) {
    const HandPose pose = _lesson.tap ? TapPose(phase) : SlidePose(phase);
    _fingertip = {Mix(_lesson.from.x, _lesson.to.x, pose.travel), Mix(_lesson.from.y, _lesson.to.y, pose.travel)};
    GetTransform().SetPosition({_fingertip.x, _fingertip.y, HAND_DEPTH});
    GetTransform().SetLocalScale({pose.scale, pose.scale, 1.0f});
    SetAlpha(_picture.Get(), pose.alpha);
    if (Engine::GameObject* ghost = _ghost.Get()) {
        // The copy keeps the tile's size while the hand presses; a quarter turn in the game is
        // clockwise, so its angle falls by 90 degrees.
        ghost->GetTransform().SetLocalScale({1.0f / pose.scale, 1.0f / pose.scale, 1.0f});
        ghost->GetTransform().SetEulerAngles({0, 0, _lesson.tileAngle - 90.0f * pose.turn});
        SetAlpha(ghost, GHOST_ALPHA * pose.alpha);
    }
}

void TeachingHand::Register(Engine::ComponentRegistry& registry) { registry.Register<TeachingHand>(); }
