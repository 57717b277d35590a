// Meshes: triangles in an object's space, with texture coordinates, normals and colours per vertex. A mesh holds one
// or more submeshes, each a list of triangles over the shared vertices; a mesh renderer draws submesh i with its
// material i (the shared material when it lists none), each with that material's "_MainTex" and "_Color".
#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.hpp"

namespace Mirrowen::Engine {

class Mesh;

// One piece of a combined mesh: a submesh of a mesh, placed by a matrix.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Mat4 transform;
};

class Mesh : public Object {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;                    // one per vertex, or empty (all 0)
    std::vector<Vec3> normals;               // one per vertex, or empty; drawing does not light them
    std::vector<Color> colors;               // one per vertex, or empty (white)
    std::vector<int> triangles;              // three vertex indices each: the first submesh
    std::vector<std::vector<int>> subMeshes; // the submeshes after the first
    static Mesh* Create();
    // A quad of this size around the origin, texture coordinates 0..1.
    static Mesh* Quad(float width = 1, float height = 1);
    Bounds GetBounds() const;

    int SubMeshCount() const { return 1 + static_cast<int>(subMeshes.size()); }
    // Fewer drops the last submeshes; more adds empty ones. Never below one.
    void SetSubMeshCount(int count);
    // The triangles of a submesh; empty out of range.
    std::span<const int> GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> indices, int subMesh);
    // Empties the mesh: vertices, attributes and submeshes.
    void Clear();
    // Replaces this mesh by the pieces: one submesh for each piece, or all of them merged into one. Each piece's
    // vertices are carried through its matrix when useMatrices holds, as they stand otherwise. A piece without a
    // mesh, or naming a submesh its mesh lacks, adds nothing.
    void CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes = true, bool useMatrices = true);
};

class MeshFilter : public Component {
public:
    Ref<Mesh> mesh;
};

class MeshRenderer : public Renderer {
public:
    // One per submesh; when empty, the shared material draws every submesh.
    std::vector<Ref<Material>> materials;
    // Sets the materials and the shared material to the first of them.
    void SetSharedMaterials(std::vector<Ref<Material>> list);
    // What draws the submeshes: the materials, or the shared material alone when they are empty.
    std::vector<Ref<Material>> SharedMaterials() const;

    Bounds WorldBounds() const override;
    // Every submesh, as one piece (what a single material draws).
    void BuildGeometry(Geometry& out) const override;
    int PartCount() const override;
    void BuildPart(int part, Geometry& out) const override;
    const Material* PartMaterial(int part) const override;

private:
    void AddTriangles(const Mesh& mesh, std::span<const int> indices, std::uint32_t base, Geometry& out) const;
    std::uint32_t AddVertices(const Mesh& mesh, Geometry& out) const;
};

} // namespace Mirrowen::Engine
