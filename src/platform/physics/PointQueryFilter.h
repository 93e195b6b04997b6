// Which shapes a point query may answer with: by layer and by trigger flag.
#pragma once

#include <cstdint>

namespace Engine {

struct PointQueryFilter {
    uint32_t layerMask = 0xFFFFFFFFu;  // bit n set: shapes on layer n may answer
    bool includeTriggers = true;       // trigger shapes may answer (the board's cells are triggers)
};

}  // namespace Engine
