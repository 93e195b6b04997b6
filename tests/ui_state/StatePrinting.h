// Prints screen states by name in test failure messages ("Settings" instead of "4-byte object").
#pragma once

#include "ui_state/GameState.h"

#include <ostream>

namespace UITemplate {

inline void PrintTo(GameState state, std::ostream* out) {
    const std::string_view name = GameStateName(state);
    if (name.empty()) {
        *out << "GameState(" << static_cast<int>(state) << ")";
    } else {
        *out << name;
    }
}

}  // namespace UITemplate
