// What renderers hand the drawing: triangles in world space with one picture each.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class Texture;

struct Vertex {
    float x, y, z;
    float u, v;
    Color32 color;
};

// Geometry of one renderer: any number of triangles, all drawn with one texture (none: plain white).
class Geometry {
public:
    void SetTexture(const Texture* texture) { texture_ = texture; }
    const Texture* GetTexture() const { return texture_; }
    // Corners counter-clockwise from the lower left.
    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    std::uint32_t AddVertex(const Vertex& v);
    void AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    const Texture* texture_ = nullptr;
};

inline Color32 ClampedColor32(Color c) {
    auto to = [](float v) {
        v = v < 0 ? 0 : v > 1 ? 1 : v;
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    };
    return {to(c.r), to(c.g), to(c.b), to(c.a)};
}

} // namespace Mirrowen::Engine
