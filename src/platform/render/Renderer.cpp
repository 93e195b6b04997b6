// The parts of the drawing interface that every backend shares: drawing a whole mesh and
// saving the frame as a PNG screenshot.
#include "platform/render/Renderer.h"

#include "platform/render/ImageFile.h"

namespace Engine {

void Renderer::DrawMesh(TextureId texture, const Mesh& mesh) {
    DrawTriangles(texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                  static_cast<int>(mesh.indices.size()));
}

bool Renderer::SavePng(const std::filesystem::path& file) {
    return ImageFile::SavePng(ReadPixels(), file);
}

}  // namespace Engine
