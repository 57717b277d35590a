/*
 * Holds triangle lists over shared vertices and turns them into world-space geometry for drawing.
 * The first submesh lives in triangles and the later ones in subMeshes, so submesh i above 0 is
 * entry i - 1; GetTriangles and SetTriangles hide that shift. To draw, AddVertices appends the
 * whole mesh and returns where it starts, and AddTriangles offsets a submesh's indices by that
 * start. Indices are not checked when they are stored but when they are drawn or combined.
 */
#include "engine/render/mesh.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

Mesh* Mesh::Create() {
    return new Mesh();
}

Mesh* Mesh::Quad(float w, float h) {
    Mesh* m = Create();
    m->SetName("Quad");
    m->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles run counter-clockwise from the lower left corner and share the diagonal 0-2.
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    // Starting at a real vertex keeps the origin out of the box when the mesh lies away from it.
    Bounds b{vertices.front(), {}};
    for (const Vec3& v : vertices)
        b.Encapsulate(v);
    return b;
}

void Mesh::SetSubMeshCount(int count) {
    // One less than the count, because the first submesh is not in this list: 3 keeps two entries,
    // and 0 or a negative count keeps none.
    subMeshes.resize(static_cast<std::size_t>(std::max(count, 1) - 1));
}

// The span looks into the mesh's own lists, so it must not be used after they are changed.
std::span<const int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh == 0)
        return triangles;
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return {};
    return subMeshes[static_cast<std::size_t>(subMesh - 1)];
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0)
        return;
    // Setting submesh 3 on a mesh with one makes four, with 1 and 2 left empty.
    if (subMesh >= SubMeshCount())
        SetSubMeshCount(subMesh + 1);
    (subMesh == 0 ? triangles : subMeshes[static_cast<std::size_t>(subMesh - 1)]) = std::move(indices);
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    normals.clear();
    colors.clear();
    triangles.clear();
    subMeshes.clear();
}

void Mesh::CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes, bool useMatrices) {
    // The pieces may name this mesh itself: read them all before anything is replaced.
    std::vector<Vec3> v, n;
    std::vector<Vec2> t;
    std::vector<Color> c;
    std::vector<std::vector<int>> subs;
    // A first pass over the usable pieces finds which attributes the result needs. If one piece
    // has colours, the others are filled with white, so that each list is either empty or as long
    // as the vertices.
    bool anyUv = false, anyNormals = false, anyColors = false;
    for (const CombineInstance& p : pieces)
        if (p.mesh && p.subMeshIndex >= 0 && p.subMeshIndex < p.mesh->SubMeshCount()) {
            anyUv = anyUv || !p.mesh->uv.empty();
            anyNormals = anyNormals || !p.mesh->normals.empty();
            anyColors = anyColors || !p.mesh->colors.empty();
        }
    for (const CombineInstance& p : pieces) {
        if (!p.mesh || p.subMeshIndex < 0 || p.subMeshIndex >= p.mesh->SubMeshCount())
            continue;
        const Mesh& m = *p.mesh;
        // Where this piece's vertices begin in the result. All the vertices of its mesh are
        // copied, whichever submesh it names.
        const int base = static_cast<int>(v.size());
        const auto count = m.vertices.size();
        for (std::size_t i = 0; i < count; ++i) {
            v.push_back(useMatrices ? p.transform.MultiplyPoint(m.vertices[i]) : m.vertices[i]);
            if (anyUv)
                t.push_back(i < m.uv.size() ? m.uv[i] : Vec2());
            if (anyNormals) {
                const Vec3 normal = i < m.normals.size() ? m.normals[i] : Vec3();
                // A matrix that scales would change the normal's length, so it is brought back to
                // 1.
                n.push_back(useMatrices ? p.transform.MultiplyVector(normal).Normalized() : normal);
            }
            if (anyColors)
                c.push_back(i < m.colors.size() ? m.colors[i] : Color::White());
        }
        // Merging opens one list at the first usable piece; otherwise each usable piece opens its
        // own. Skipped pieces take no number: usable, skipped, usable gives submeshes 0 and 1.
        if (subs.empty() || !mergeSubMeshes)
            subs.emplace_back();
        const std::span<const int> tris = m.GetTriangles(p.subMeshIndex);
        // From here n is the piece's vertex count and hides the list of normals, which this piece
        // has already filled.
        const auto n = static_cast<int>(count);
        // One or two indices left over at the end make no triangle and are dropped.
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const int a = tris[i], b = tris[i + 1], c3 = tris[i + 2];
            if (a < 0 || b < 0 || c3 < 0 || a >= n || b >= n || c3 >= n)
                continue; // a triangle past the piece's own vertices would take the next piece's
            // With 4 vertices already taken, the piece's triangle 0, 1, 2 becomes 4, 5, 6.
            subs.back().insert(subs.back().end(), {base + a, base + b, base + c3});
        }
    }
    Clear();
    vertices = std::move(v);
    uv = std::move(t);
    normals = std::move(n);
    colors = std::move(c);
    // With no usable piece the mesh stays empty.
    if (subs.empty())
        return;
    triangles = std::move(subs.front());
    for (std::size_t i = 1; i < subs.size(); ++i)
        subMeshes.push_back(std::move(subs[i]));
}

void MeshRenderer::SetSharedMaterials(std::vector<Ref<Material>> list) {
    materials = std::move(list);
    // Keeps the shared material in step with the list, so an empty list also clears it.
    SetSharedMaterial(materials.empty() ? Ref<Material>() : materials.front());
}

std::vector<Ref<Material>> MeshRenderer::SharedMaterials() const {
    if (!materials.empty())
        return materials;
    return {SharedMaterial()};
}

Bounds MeshRenderer::WorldBounds() const {
    Ref<MeshFilter> f = Get<MeshFilter>();
    if (!f || !f->mesh || f->mesh->vertices.empty())
        return {GetTransform().Position(), {}};
    const Mat4& m = GetTransform().LocalToWorld();
    Bounds b{m.MultiplyPoint(f->mesh->vertices.front()), {}};
    // Each vertex is transformed, rather than the corners of the local box, which keeps the bounds
    // tight when the object is turned.
    for (const Vec3& v : f->mesh->vertices)
        b.Encapsulate(m.MultiplyPoint(v));
    return b;
}

std::uint32_t MeshRenderer::AddVertices(const Mesh& mesh, Geometry& out) const {
    // Taken before anything is added, since out may already hold other vertices.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    const Mat4& m = GetTransform().LocalToWorld();
    out.SetTexture(nullptr); // the material's "_MainTex" is applied when drawn
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 p = m.MultiplyPoint(mesh.vertices[i]);
        const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2();
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        out.AddVertex({p.x, p.y, p.z, uv.x, uv.y, ClampedColor32(c)});
    }
    return base;
}

void MeshRenderer::AddTriangles(const Mesh& mesh, std::span<const int> indices, std::uint32_t base,
                                Geometry& out) const {
    const auto n = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Checked against this mesh before base is added; afterwards a bad index could point at a
        // vertex of something else.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue; // a bad index draws nothing rather than reading past the vertices
        out.AddIndices(base + static_cast<std::uint32_t>(a), base + static_cast<std::uint32_t>(b),
                       base + static_cast<std::uint32_t>(c));
    }
}

void MeshRenderer::BuildGeometry(Geometry& out) const {
    Ref<MeshFilter> f = Get<MeshFilter>();
    if (!f || !f->mesh)
        return;
    const std::uint32_t base = AddVertices(*f->mesh, out);
    for (int s = 0; s < f->mesh->SubMeshCount(); ++s)
        AddTriangles(*f->mesh, f->mesh->GetTriangles(s), base, out);
}

int MeshRenderer::PartCount() const {
    // With at most one material the mesh is drawn in one go, all submeshes together.
    if (materials.size() <= 1)
        return 1;
    Ref<MeshFilter> f = Get<MeshFilter>();
    if (!f || !f->mesh)
        return 1;
    // Three materials over two submeshes give two parts.
    return std::min(static_cast<int>(materials.size()), f->mesh->SubMeshCount());
}

void MeshRenderer::BuildPart(int part, Geometry& out) const {
    if (PartCount() == 1) {
        BuildGeometry(out);
        return;
    }
    // No null checks are needed: PartCount is above 1 only when the filter and its mesh exist.
    Ref<MeshFilter> f = Get<MeshFilter>();
    const std::uint32_t base = AddVertices(*f->mesh, out);
    AddTriangles(*f->mesh, f->mesh->GetTriangles(part), base, out);
}

const Material* MeshRenderer::PartMaterial(int part) const {
    // A negative part turns into a huge unsigned number and so also returns null.
    if (materials.empty() || static_cast<std::size_t>(part) >= materials.size())
        return nullptr;
    return materials[static_cast<std::size_t>(part)].Get();
}

MW_COMPONENT(Mesh, Object, vertices, uv, normals, colors, triangles, subMeshes);
MW_COMPONENT(MeshFilter, Component, mesh);
MW_REGISTER(MeshRenderer, Renderer) {
    // The geometry comes from the filter on the same object, so the renderer declares that it
    // needs one.
    type.Requires<MeshFilter>();
    type.Field<&MeshRenderer::materials>("materials");
}

} // namespace Mirrowen::Engine
