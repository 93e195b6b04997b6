// One link of a rich text: where its text lies in the text mesh and the rectangles that take
// taps on it, one per line the link text runs over; and the measuring of those rectangles on a
// laid-out mesh.
#pragma once

#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace Engine {
struct TextMesh;
}

namespace MultiLanguage {

struct HrefInfo {
    int startIndex = 0;      // first vertex of the link text (4 x its first character)
    int endIndex = 0;        // last vertex of the link text
    std::string name;        // the link's NAME, reported when it is tapped
    std::vector<Engine::Rect> boxes;  // own space of the text, from the last mesh
};

// Gives each link of `links` one box per line of `mesh` its characters run over, around the
// corners of those characters. A link whose text the mesh cut off gets no box.
void MeasureLinkBoxes(const Engine::TextMesh& mesh, std::vector<HrefInfo>& links);

}  // namespace MultiLanguage
