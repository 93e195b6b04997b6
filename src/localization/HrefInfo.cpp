// The tap rectangles of a rich text's links, measured on its laid-out mesh.
#include "localization/HrefInfo.h"

#include "platform/text/TextMesh.h"

#include <algorithm>

namespace MultiLanguage {
namespace {

// The line of the mesh that character `character` was laid out on (the last line for an index
// past every line).
size_t LineOf(const Engine::TextMesh& mesh, size_t character) {
    for (size_t line = 0; line < mesh.lines.size(); ++line) {
        const Engine::TextLine& l = mesh.lines[line];
        if (character < l.firstCharacter + l.characterCount) return line;
    }
    return mesh.lines.empty() ? 0 : mesh.lines.size() - 1;
}

// Grows `box` to hold `p`.
void Include(Engine::Rect& box, Engine::Vec2 p) {
    const float left = std::min(box.x, p.x);
    const float bottom = std::min(box.y, p.y);
    const float right = std::max(box.x + box.width, p.x);
    const float top = std::max(box.y + box.height, p.y);
    box = {left, bottom, right - left, top - bottom};
}

void MeasureLink(const Engine::TextMesh& mesh, HrefInfo& link) {
    const size_t count = mesh.vertices.size();
    link.boxes.clear();
    if (link.startIndex < 0 || static_cast<size_t>(link.startIndex) >= count) return;
    Engine::Rect box{mesh.vertices[link.startIndex].position.x, mesh.vertices[link.startIndex].position.y, 0, 0};
    size_t line = LineOf(mesh, static_cast<size_t>(link.startIndex) / 4);
    for (int j = link.startIndex; j <= link.endIndex && static_cast<size_t>(j) < count; ++j) {
        const Engine::Vec2 p = mesh.vertices[j].position;
        const size_t lineOfJ = LineOf(mesh, static_cast<size_t>(j) / 4);
        if (lineOfJ != line) {
            link.boxes.push_back(box);
            box = {p.x, p.y, 0, 0};
            line = lineOfJ;
        } else {
            Include(box, p);
        }
    }
    link.boxes.push_back(box);
}

}  // namespace

void MeasureLinkBoxes(const Engine::TextMesh& mesh, std::vector<HrefInfo>& links) {
    for (HrefInfo& link : links) MeasureLink(mesh, link);
}

}  // namespace MultiLanguage
