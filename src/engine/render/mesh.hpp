// Meshes: triangles in an object's space, with texture coordinates and colours per vertex. A mesh filter holds the
// mesh an object shows; a mesh renderer draws it with its material's "_MainTex" and "_Color".
#pragma once

#include <vector>

#include "engine/render/renderer.hpp"

namespace Mirrowen::Engine {

class Mesh : public Object {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;       // one per vertex, or empty (all 0)
    std::vector<Color> colors;  // one per vertex, or empty (white)
    std::vector<int> triangles; // three vertex indices each
    static Mesh* Create();
    // A quad of this size around the origin, texture coordinates 0..1.
    static Mesh* Quad(float width = 1, float height = 1);
    Bounds GetBounds() const;
};

class MeshFilter : public Component {
public:
    Ref<Mesh> mesh;
};

class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;
};

} // namespace Mirrowen::Engine
