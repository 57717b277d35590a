/*
 * Appends triangles to growing vertex and index lists, each shape numbering its corners from the
 * vertices already held.
 */
#include "engine/render/geometry.hpp"

namespace Mirrowen::Engine {

void Geometry::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Read before the insert: with 4 vertices held, a quad gets indices 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Geometry::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

std::uint32_t Geometry::AddVertex(const Vertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// Indices count from the start of vertices, as AddVertex returns them.
void Geometry::AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    texture_ = nullptr;
}

} // namespace Mirrowen::Engine
