// Piecewise-linear evaluation over keys sorted by time, shared by the colour gradient and the
// size curve: before the first key and after the last one the end values hold.
#pragma once

#include "platform/particles/StartValue.h"

#include <cassert>
#include <vector>

namespace Engine {

// The value at `time` of `keys` (sorted by their `time`, not empty); `valueOf` reads a key's value.
template <typename Key, typename ValueOf>
auto EvaluateKeyedLine(const std::vector<Key>& keys, float time, ValueOf valueOf) {
    assert(!keys.empty());
    if (time <= keys.front().time) return valueOf(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        const float span = to.time - from.time;
        return Lerp(valueOf(from), valueOf(to), span > 0.0f ? (time - from.time) / span : 1.0f);
    }
    return valueOf(keys.back());
}

}  // namespace Engine
