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
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    Bounds b{vertices.front(), {}};
    for (const Vec3& v : vertices)
        b.Encapsulate(v);
    return b;
}

Bounds MeshRenderer::WorldBounds() const {
    Ref<MeshFilter> f = Get<MeshFilter>();
    if (!f || !f->mesh || f->mesh->vertices.empty())
        return {GetTransform().Position(), {}};
    const Mat4& m = GetTransform().LocalToWorld();
    Bounds b{m.MultiplyPoint(f->mesh->vertices.front()), {}};
    for (const Vec3& v : f->mesh->vertices)
        b.Encapsulate(m.MultiplyPoint(v));
    return b;
}

void MeshRenderer::BuildGeometry(Geometry& out) const {
    Ref<MeshFilter> f = Get<MeshFilter>();
    if (!f || !f->mesh)
        return;
    const Mesh& mesh = *f->mesh;
    const Mat4& m = GetTransform().LocalToWorld();
    out.SetTexture(nullptr); // the material's "_MainTex" is applied when drawn
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 p = m.MultiplyPoint(mesh.vertices[i]);
        const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2();
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        out.AddVertex({p.x, p.y, p.z, uv.x, uv.y, ClampedColor32(c)});
    }
    const auto n = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue; // a bad index draws nothing rather than reading past the vertices
        out.AddIndices(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c));
    }
}

MW_COMPONENT(Mesh, Object, vertices, uv, colors, triangles);
MW_COMPONENT(MeshFilter, Component, mesh);
MW_REGISTER(MeshRenderer, Renderer) {
    type.Requires<MeshFilter>();
}

} // namespace Mirrowen::Engine
