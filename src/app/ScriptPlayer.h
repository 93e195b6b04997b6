// Plays a parsed script against the running game, frame by frame: before each frame it runs
// commands until one waits. Pointer commands go through Input as real presses would; a tap is
// a press in one frame and a release in the next. Screenshots and dumps are taken after the
// frame they belong to has run.
#pragma once

#include "app/Script.h"

#include <string>
#include <vector>

namespace App {

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : _commands(std::move(commands)) {}

    // What the frame about to run must do, and what to write once it has run.
    struct FramePlan {
        bool draw = false;
        std::vector<std::string> screenshots;
        std::vector<std::string> dumps;
        bool quit = false;
    };

    // Runs the commands due before this frame; `unscaledTime` is the clock at the frame start.
    FramePlan BeforeFrame(double unscaledTime);
    // True once every command has run and every wait has passed, the last line's included.
    bool Finished() const {
        return _next >= _commands.size() && _waitFrames == 0 && _waitUntil < 0.0 && !_releasePending;
    }

private:
    void RunCommand(const ScriptCommand& command, FramePlan& plan);

    std::vector<ScriptCommand> _commands;
    size_t _next = 0;
    int64_t _waitFrames = 0;
    double _waitUntil = -1.0;  // unscaled seconds; negative when no timed wait runs
    bool _releasePending = false;  // the second half of a tap
    float _releaseX = 0.0f, _releaseY = 0.0f;
    bool _releaseWorld = false;
};

}  // namespace App
