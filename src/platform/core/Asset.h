// References to content files that components show, play or build: sprites (SVG or PNG
// pictures, with optional nine-slice borders), object templates and audio clips. They name a file under the content root;
// loading the file is the renderer's or the audio system's business.
#pragma once

#include "platform/base/Math.h"

#include <string>

namespace Engine {

struct SpriteRef {
    std::string path;   // e.g. "art/tile_straight.svg"; empty: no sprite
    // Nine-slice borders as fractions of the picture (left, bottom, right, top); 0: none.
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;

    bool Empty() const { return path.empty(); }
    bool IsSliced() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

// An object template stored as a resource (content/resources/<name>.json).
struct PrefabRef {
    std::string name;  // e.g. "Ball"; empty: none
    bool Empty() const { return name.empty(); }
    friend bool operator==(const PrefabRef&, const PrefabRef&) = default;
};

struct AudioClipRef {
    std::string path;  // e.g. "audio/tile_move.wav"
    bool Empty() const { return path.empty(); }
    friend bool operator==(const AudioClipRef&, const AudioClipRef&) = default;
};

}  // namespace Engine
