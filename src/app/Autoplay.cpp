/*
 * Plays levels without a person: it loads each one in the game loop, reads the live board, solves
 * it and feeds the solution back as pointer input. Time advances only through Autoplayer::Frame,
 * so waits are limited by a number of frames and a stuck level fails instead of hanging the run.
 * RunAutoplay expands the list and repeats it in rounds; PlayRound judges each result, and the
 * tallies decide the exit code. GameManager::instance is tested before each use, as it can be
 * null.
 */
#include "app/Autoplay.h"

#include "app/GameHost.h"
#include "app/HostSetup.h"
#include "levels/GameModes.h"
#include "levels/LevelName.h"
#include "platform/app/ProcessMemory.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/SdlPlatform.h"
#include "platform/base/Log.h"
#include "platform/core/Input.h"
#include "platform/draw/Camera.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/LiveBoard.h"
#include "social/GooglePlayMessage.h"
#include "social/SocialFunctions.h"
#include "solver/Solver.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace App {
namespace {

// Frames for the tiles to grow in and their connection records to settle after loading.
constexpr int SETTLE_FRAMES = 60;
constexpr int MOVE_FRAME_LIMIT = 120;
constexpr int GOAL_FRAME_LIMIT = 60 * 30;
// Longer than a sign-in and a cloud read take to fail on their time-outs.
constexpr int SYNC_FRAME_LIMIT = 60 * 15;

// Input is given in screen points while the board gives world positions. Without a main camera the
// world point is passed on unchanged.
Engine::Vec2 ScreenPoint(Engine::Vec2 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : world;
}

// False while there is no manager, so a wait on it keeps running frames until its limit.
bool BoardIdle() {
    const GameManager* manager = GameManager::instance;
    return manager && manager->AwaitsMove();
}

// A level of the game's table: "LP9_level-1" is a well-formed name of a pack the game has not.
bool IsLevelOfTheGame(const Levels::LevelName& name) {
    const Levels::ModeSize& mode = Levels::ModeOf(name.mode);
    return name.pack <= mode.packs && name.level <= mode.levelsPerPack;
}

}  // namespace

// An exact level name is tried first and must lie within the game's table. Otherwise the text may
// be "all", a mode code, or a code with a pack number: "LP3" gives that pack's levels from 1 to
// levelsPerPack. Text that matches nothing gives an empty list, which RunAutoplay reports as a
// usage error.
std::vector<std::string> ExpandLevelList(const std::string& list) {
    if (const std::optional<Levels::LevelName> name = Levels::ParseLevelName(list)) {
        if (!IsLevelOfTheGame(*name)) return {};
        return {list};
    }
    std::vector<std::string> levels;
    for (const Levels::ModeSize& mode : Levels::MODES) {
        const std::string code(mode.code);
        const bool wholeMode = list == "all" || list == code;
        for (int pack = 1; pack <= mode.packs; ++pack) {
            // A pack is named by its mode code and number: "LP3".
            if (!wholeMode && list != code + std::to_string(pack)) continue;
            for (int level = 1; level <= mode.levelsPerPack; ++level) levels.push_back(Levels::FormatLevelName({code, pack, level}));
        }
    }
    return levels;
}

void Autoplayer::Frame() {
    _loop.Frame(_frameTime, false);
    ++_frames;
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more at the end, so one met in the very last frame still counts.
bool Autoplayer::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
}

// The frames alone may pass faster than real time, but the cloud answers in real time, so each one
// is followed by a sleep of its own length. Running out of frames is no failure; play then goes on
// without the cloud save.
void Autoplayer::WaitForCloudSync() {
    if (!UITemplate::GooglePlayMessage::GooglePlayMessageAllowed()) return;
    for (int i = 0; i < SYNC_FRAME_LIMIT && !UITemplate::SocialFunctions::SaveLoaded; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::duration<float>(_frameTime));
    }
}

// Press and move get a frame each, so the game sees the press at the start cell before the drag.
// The pointer stays down until the board is idle and is released even after a time-out, so the
// next move starts with it up.
bool Autoplayer::PlaySlide(Engine::Vec2 from, Engine::Vec2 to) {
    Engine::Input::PointerDown(ScreenPoint(from));
    Frame();
    Engine::Input::PointerMove(ScreenPoint(to));
    Frame();
    const bool ended = FramesUntil(BoardIdle, MOVE_FRAME_LIMIT);
    Engine::Input::PointerUp(ScreenPoint(to));
    Frame();
    return ended;
}

bool Autoplayer::PlayTurn(Engine::Vec2 at) {
    Engine::Input::PointerDown(ScreenPoint(at));
    Engine::Input::PointerUp(ScreenPoint(at));
    // One frame must run before the wait, because the board was idle before the tap and
    // FramesUntil would otherwise return at once.
    Frame();
    return FramesUntil(BoardIdle, MOVE_FRAME_LIMIT);
}

// Each early return leaves `solved` unset and gives a reason. Frames and stars are filled in only
// after every move has been played.
AutoplayResult Autoplayer::Play(const std::string& level) {
    AutoplayResult result;
    result.level = level;
    const int64_t startFrame = _frames;
    if (!_loop.Load(level)) {
        result.reason = "the level scene could not be loaded";
        return result;
    }
    for (int i = 0; i < SETTLE_FRAMES; ++i) Frame();
    WaitForCloudSync();
    std::string reason;
    // Read once, after settling and syncing; all the moves below take their cell centres from this
    // one reading.
    const std::optional<LiveBoard> live = ReadLiveBoard(reason);
    if (!live) {
        result.reason = reason;
        return result;
    }
    const Levels::Solution solution = SolveForStars(*live);
    if (!solution.IsSolved()) {
        result.reason = "no solution within the solver's bounds";
        return result;
    }
    for (const Levels::Move& move : solution.moves) {
        const bool ended = move.kind == Levels::MoveKind::Slide
                               ? PlaySlide(live->CellCentre(move.from), live->CellCentre(move.to))
                               : PlayTurn(live->CellCentre(move.from));
        // Counted before the check, so a move that did not end is included in the number printed.
        ++result.moves;
        if (!ended) {
            result.reason = "the move " + move.ToString() + " did not end";
            return result;
        }
    }
    // The last move can end well before the ball arrives, so the goal has a longer limit of its
    // own: 1800 frames against 120 for a move.
    const bool won = FramesUntil([] { return GameManager::instance && GameManager::instance->Result().goalAchieved; }, GOAL_FRAME_LIMIT);
    result.frames = _frames - startFrame;
    result.stars = GameManager::instance ? GameManager::instance->Result().stars : 0;
    result.solved = won;
    if (!won) result.reason = "the ball did not reach the goal after " + std::to_string(result.moves) + " moves";
    return result;
}

namespace {

struct RoundTally {
    int passed = 0;
    int failed = 0;
    bool interrupted = false;  // a quit signal stopped the round before its last level
};

// Plays every level of the list once, printing a line per level.
RoundTally PlayRound(Autoplayer& bot, const std::vector<std::string>& levels) {
    RoundTally tally;
    for (const std::string& level : levels) {
        // Tested between levels only, so a level that has begun is played out and counted.
        if (GameLoop::CloseRequested()) {
            tally.interrupted = true;
            break;
        }
        const AutoplayResult result = bot.Play(level);
        // Passing takes all three stars. A level finished with two prints "solved" but counts as
        // failed, and an extra line says why.
        const bool ok = result.solved && result.stars == 3;
        ok ? ++tally.passed : ++tally.failed;
        std::printf("%s: %s, %d moves, %d stars, %lld frames%s%s\n", result.level.c_str(),
                    result.solved ? "solved" : "failed", result.moves, result.stars,
                    static_cast<long long>(result.frames), result.reason.empty() ? "" : ": ", result.reason.c_str());
        if (result.solved && result.stars != 3) std::printf("%s: only %d of 3 stars\n", level.c_str(), result.stars);
        // Flushed after each level so that progress shows at once when the output goes to a pipe
        // or file.
        std::fflush(stdout);
    }
    return tally;
}

// "round 2 of 3: 200 passed, 0 failed, resident memory 97612 KiB": a soak compares the memory
// of the rounds to find what a level leaves behind.
void PrintRoundSummary(int round, int rounds, const RoundTally& tally) {
    std::printf("round %d of %d: %d passed, %d failed", round, rounds, tally.passed, tally.failed);
    // The memory part is left out when the platform gives no figure.
    if (const std::optional<uint64_t> resident = Engine::ResidentBytes()) {
        std::printf(", resident memory %llu KiB", static_cast<unsigned long long>(*resident / 1024));
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

// Returns 2 when the list names no level, 1 when set-up fails, a level fails or a signal stops the
// run, and 0 otherwise.
int RunAutoplay(const Options& options) {
    const std::vector<std::string> levels = ExpandLevelList(options.autoplay);
    if (levels.empty()) {
        std::fprintf(stderr, "pathwell: --autoplay names no level: %s\n", options.autoplay.c_str());
        return 2;
    }
    Engine::SdlPlatform platform(true);
    if (!platform.Ok()) return 1;
    GameHost host(MakeHostSettings(options, true));
    if (!host.Ok()) return 1;
    Engine::QuitSignals::GameRunning();
    Autoplayer bot(host.Loop(), FixedFrameTime(options));
    const int rounds = options.rounds.value_or(1);
    RoundTally total;
    for (int round = 1; round <= rounds && !total.interrupted; ++round) {
        const RoundTally tally = PlayRound(bot, levels);
        total.passed += tally.passed;
        total.failed += tally.failed;
        total.interrupted = tally.interrupted;
        // An interrupted round still adds to the totals but gets no summary, since its memory
        // could not be compared with that of full rounds.
        if (!tally.interrupted) PrintRoundSummary(round, rounds, tally);
    }
    std::printf("%d passed, %d failed\n", total.passed, total.failed);
    if (total.interrupted) std::printf("stopped by a signal before the last level\n");
    return total.failed == 0 && !total.interrupted ? 0 : 1;
}

}  // namespace App
