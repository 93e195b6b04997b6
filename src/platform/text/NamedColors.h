// The colour names rich text understands in <color=name>: the standard names red, green,
// blue, white, black, yellow, orange and grey, plus the names a caller adds (which win over
// the standard ones). Names compare without regard to ASCII letter case.
#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class NamedColors {
public:
    // A table holding the standard names only.
    NamedColors();

    // Adds `name` or replaces its colour.
    void Set(std::string_view name, Color color);
    // The colour called `name`, if there is one.
    std::optional<Color> Find(std::u32string_view name) const;

    // The shared table of standard names, used when a caller supplies none.
    static const NamedColors& Standard();

private:
    std::vector<std::pair<std::string, Color>> _colors;  // lower-case names, each once
};

}  // namespace Engine
