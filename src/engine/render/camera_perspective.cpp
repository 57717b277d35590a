// What a perspective camera sees: the projection of points, the line of sight through a point, and whether a box
// can be in the picture.
#include <cmath>

#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"

namespace Mirrowen::Engine {

namespace {
// Half the visible height at distance 1.
float HalfHeightAtOne(const Camera& c) {
    const float fov = std::clamp(c.fieldOfView, 1e-3f, 179.f);
    return std::tan(fov * Deg2Rad * 0.5f);
}
} // namespace

Vec3 Camera::WorldToCameraPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    return t.Rotation().Inverse() * (world - t.Position());
}

Vec3 Camera::PerspectiveToViewport(Vec3 world) const {
    const Vec3 v = WorldToCameraPoint(world);
    const float h = HalfHeightAtOne(*this), w = h * Aspect();
    // A point on the camera's plane has no place in the picture: it is put far outside it, on its side.
    const float d = std::fabs(v.z) < 1e-6f ? std::copysign(1e-6f, v.z == 0 ? 1.f : v.z) : v.z;
    return {(v.x / (d * w)) * 0.5f + 0.5f, (v.y / (d * h)) * 0.5f + 0.5f, v.z};
}

Vec3 Camera::PerspectiveFromViewport(Vec3 viewport) const {
    const float h = HalfHeightAtOne(*this), w = h * Aspect();
    const float d = viewport.z;
    const Vec3 local{(viewport.x * 2 - 1) * w * d, (viewport.y * 2 - 1) * h * d, d};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
    const Transform& t = GetTransform();
    if (orthographic) {
        const Vec3 p = ViewportToWorldPoint({viewport.x, viewport.y, 0});
        return {{p.x, p.y, t.Position().z}, t.Forward()};
    }
    const float h = HalfHeightAtOne(*this), w = h * Aspect();
    const Vec3 local{(viewport.x * 2 - 1) * w, (viewport.y * 2 - 1) * h, 1};
    const Vec3 direction = (t.Rotation() * local).Normalized();
    return {t.Position() + direction * (nearClipPlane / local.Magnitude()), direction};
}

bool Camera::MaySee(const Bounds& b) const {
    if (orthographic) {
        const Rect view = WorldRect();
        const Vec3 min = b.Min(), max = b.Max();
        return max.x >= view.x && min.x <= view.x + view.width && max.y >= view.y && min.y <= view.y + view.height;
    }
    const float h = HalfHeightAtOne(*this), w = h * Aspect();
    // Outside when all eight corners lie beyond one of the six planes of the view.
    int outside[6] = {};
    const Vec3 lo = b.Min(), hi = b.Max();
    for (int i = 0; i < 8; ++i) {
        const Vec3 v = WorldToCameraPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        outside[0] += v.z < nearClipPlane;
        outside[1] += v.z > farClipPlane;
        outside[2] += v.x < -v.z * w;
        outside[3] += v.x > v.z * w;
        outside[4] += v.y < -v.z * h;
        outside[5] += v.y > v.z * h;
    }
    for (int n : outside)
        if (n == 8)
            return false;
    return true;
}

void ProjectForPerspective(const Camera& camera, DrawList& list) {
    const Transform& t = camera.GetTransform();
    const Quat toCamera = t.Rotation().Inverse();
    const Vec3 at = t.Position();
    const float h = HalfHeightAtOne(camera), w = h * camera.Aspect();
    const float nearest = std::max(camera.nearClipPlane, 1e-4f);
    for (Vertex& v : list.vertices) {
        const Vec3 c = toCamera * (Vec3{v.x, v.y, v.z} - at);
        // Behind the near plane: the triangles using it are dropped below, the numbers only kept finite.
        const float d = c.z < nearest ? -1.f : c.z;
        v.x = c.x / (std::fabs(d) * w);
        v.y = c.y / (std::fabs(d) * h);
        v.z = d;
    }
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        std::uint32_t* tri = &list.indices[i];
        if (list.vertices[tri[0]].z < 0 || list.vertices[tri[1]].z < 0 || list.vertices[tri[2]].z < 0)
            tri[1] = tri[2] = tri[0]; // no area: nothing is drawn
    }
    list.world = {-1, -1, 2, 2};
    list.perspective = true;
}

} // namespace Mirrowen::Engine
