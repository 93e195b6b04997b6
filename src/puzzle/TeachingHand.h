// The first move taught by a hand: the first time a player opens the first level of a mode, a
// hand over the board plays the first move of the level's minimal solution: the slide of a tile
// into its free neighbour cell (standard mode) or the tap that turns a tile (rotation mode), with
// a faint copy of the tile that slides along or turns a quarter clockwise after the tap. It
// loops gently until the player presses the board, also while the tiles still grow in; once the
// level is won it never shows again (the preference "TeachingDone_" + the mode's code).
#pragma once

#include "platform/base/Math.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string>

struct LevelBoard;

class TeachingHand : public Engine::Component {
    ENGINE_COMPONENT(TeachingHand)
public:
    // Seconds of one loop of the slide and of the tap (scaled time, so a pause holds it).
    static constexpr float SLIDE_LOOP = 2.4f;
    static constexpr float TAP_LOOP = 1.6f;

    // Puts the hand over `board` when the level loaded in `world` teaches its mode's first move
    // and that level was never won; otherwise does nothing. Call once the board is laid.
    static void OfferFor(Engine::World& world, const LevelBoard& board);
    // The preference that records a won teaching level of `mode` ("LP" or "RP").
    static std::string DoneKey(const std::string& mode);

    // True until the player presses the board (or the level is won): the hand is drawn.
    bool Showing() const { return _showing; }
    // World position the hand's fingertip points at now.
    Engine::Vec2 Fingertip() const { return _fingertip; }

    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // What the loop shows: the hand from `from` to `to` for a slide, on `from` alone for a tap,
    // with a faint copy of the tile drawn by `tileArt` at `tileAngle` degrees.
    struct Lesson {
        Engine::Vec2 from;
        Engine::Vec2 to;
        bool tap = false;
        float tileSide = 1.0f;
        std::string tileArt;
        float tileAngle = 0.0f;
    };
    // The first move of the live board's minimal solution (the one the bot plays), or nothing.
    static std::optional<Lesson> FirstMove(const LevelBoard& board);
    void Teach(const Lesson& lesson);
    void Stop();
    void Pose(float phase);
    bool BoardPressed() const;

    Lesson _lesson;
    Engine::Vec2 _fingertip;
    Engine::Ref<Engine::GameObject> _picture;
    Engine::Ref<Engine::GameObject> _ghost;
    bool _showing = false;
    float _time = 0.0f;  // scaled seconds since the hand appeared
    std::string _mode;
};
