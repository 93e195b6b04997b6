// The bot: plays levels through the real pointer input, as a player would. For each level it
// loads the scene, lets the tiles settle, waits for the cloud sync when the player allowed the
// game service (as the home screen makes a player wait), reads the live board from the scene,
// asks the level solver for a minimal solution that collects every star (any minimal solution
// when none does), and plays it by pressing, moving and releasing over the tiles, waiting for
// each move to end, until the ball has reached the goal.
#pragma once

#include "app/CommandLine.h"
#include "app/GameLoop.h"

#include <string>
#include <vector>

namespace App {

struct AutoplayResult {
    std::string level;
    bool solved = false;
    int moves = 0;
    int stars = 0;
    int64_t frames = 0;
    std::string reason;  // why a level failed
};

class Autoplayer {
public:
    Autoplayer(GameLoop& loop, float frameTime) : _loop(loop), _frameTime(frameTime) {}

    AutoplayResult Play(const std::string& level);

private:
    void Frame();
    bool FramesUntil(const std::function<bool()>& done, int limit);
    // Runs frames at the game's pace in real time until the sign-in and the cloud read of an
    // allowed game service have ended (or their time-outs would have passed).
    void WaitForCloudSync();
    bool PlaySlide(Engine::Vec2 from, Engine::Vec2 to);
    bool PlayTurn(Engine::Vec2 at);

    GameLoop& _loop;
    float _frameTime;
    int64_t _frames = 0;
};

// The levels a list names: a level ("LP1_level-3"), a pack ("LP3"), a mode ("RP") or "all";
// nothing when the list names none of the game's levels.
std::vector<std::string> ExpandLevelList(const std::string& list);

// Runs the bot headless over `options.autoplay`, `options.rounds` times in one process; prints
// one line per level, a summary with the resident memory after each round and a closing
// "N passed, N failed" over all rounds; exit code 0 only when every level passed every time.
int RunAutoplay(const Options& options);

}  // namespace App
