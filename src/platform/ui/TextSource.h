// Lets a component decide the string the Text on its own object lays out, in place of the
// Text's `text`, which keeps the authored string: rich text that turns its own markup (colour
// words, icon names, links) into the renderer's tags. The first enabled one, in component
// order, is asked each time the Text checks whether its mesh is current.
#pragma once

#include <string_view>

namespace Engine {

class TextSource {
public:
    virtual ~TextSource() = default;
    // The string to lay out; must stay valid until the next call or until the component goes.
    virtual std::string_view LaidOutString() = 0;
};

}  // namespace Engine
