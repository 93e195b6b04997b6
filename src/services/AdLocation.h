// Where in the game an advertisement is asked for. Passed to the show calls; completions
// always report Default.
#pragma once

#include <cstdint>

namespace UITemplate {

enum class AdLocation : int32_t { Default = 0, GamePlay = 1 };

}  // namespace UITemplate
