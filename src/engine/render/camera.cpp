/*
 * Keeps the list of enabled cameras, picks from it the main one and the drawing order, and
 * converts points between world, viewport and screen. Cameras join the list when enabled and leave
 * it when disabled or destroyed; queries read that short list and walk the scenes only to settle
 * equal depths. The conversions all rest on the target's size, which gives the viewport's pixels,
 * then its aspect, then the world rectangle of an orthographic camera. Perspective cameras branch
 * off to their own projection.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Engine {

namespace {
LiveList<Camera>& LiveCameras() {
    static LiveList<Camera> list;
    return list;
}
} // namespace

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> out;
    AllEnabled(out);
    return out;
}

bool Camera::AnyEnabled(bool (*test)(const Camera&, const void*), const void* context) {
    if (!World::Exists())
        return false;
    for (Camera* c : LiveCameras().Items())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && test(*c, context))
            return true;
    return false;
}

void Camera::AllEnabled(std::vector<Camera*>& out) {
    out.clear();
    if (!World::Exists())
        return;
    // From the few enabled cameras; only two of one depth need the walk that puts them in the scenes' order.
    for (Camera* c : LiveCameras().Items())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled())
            out.push_back(c);
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // After sorting, equal depths are neighbours, so comparing adjacent pairs finds every tie.
    if (std::adjacent_find(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth == b->depth; }) ==
        out.end())
        return;
    out.clear();
    for (Scene* s : World::Current().Scenes())
        for (SceneObject* root : s->Roots())
            for (const Ref<Camera>& c : root->GetAllInChildren<Camera>())
                if (c && c->IsActiveAndEnabled())
                    out.push_back(c.Get());
    // Has to be the stable sort: cameras found in the order A (depth 1), B (0), C (1) come out as
    // B, A, C, with A still before C.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

namespace {

// The enabled camera tagged "MainCamera" of lowest depth, the first found on a tie; a walk that allocates nothing.
void FindMain(const SceneObject& o, Camera*& best) {
    // An inactive object's children are inactive in the hierarchy too, so the whole branch can be
    // left out.
    if (!o.ActiveInHierarchy())
        return;
    if (o.CompareTag("MainCamera"))
        for (Component* c : o.Components())
            if (auto* camera = ComponentAs<Camera>(c); camera && !camera->IsDestroyed() &&
                                                       camera->IsActiveAndEnabled() &&
                                                       (!best || camera->depth < best->depth))
                best = camera;
    for (const Transform* t : o.GetTransform().Children())
        FindMain(t->Owner(), best);
}

} // namespace

void Camera::WhenEnabled() {
    LiveCameras().Join(*this);
}

void Camera::WhenDisabled() {
    LiveCameras().Leave(*this);
}

Camera::~Camera() {
    // Also runs for a camera that was never enabled or has already left, so Leave must accept one
    // that is not in the list. Without it a freed camera's pointer could stay behind.
    LiveCameras().Leave(*this);
}

// The main camera is asked for many times a frame: the enabled cameras are few, and only two main ones of one depth
// need the walk through the scenes that says which comes first.
Ref<Camera> Camera::Main() {
    if (!World::Exists())
        return {};
    Camera* best = nullptr;
    bool tie = false;
    for (Camera* camera : LiveCameras().Items()) {
        if (camera->IsDestroyed() || !camera->IsActiveAndEnabled() || !camera->Owner().CompareTag("MainCamera"))
            continue;
        // A lower depth also clears an earlier tie: depths 1, 1, 0 end with the last camera and no
        // walk, while 2, 1, 1 end in a tie.
        if (!best || camera->depth < best->depth) {
            best = camera;
            tie = false;
        } else if (camera->depth == best->depth) {
            tie = true;
        }
    }
    if (tie) {
        // FindMain replaces its candidate only for a strictly lower depth, so starting from the
        // camera found above would keep that one whatever the scenes' order.
        best = nullptr;
        World::Current().ForEachScene([&](const Scene& s) {
            for (const SceneObject* root : s.Roots())
                FindMain(*root, best);
        });
    }
    return best;
}

int Camera::TargetWidth() const {
    // Width and height are judged separately: an override of 800 by 0 changes the width alone.
    if (overrideWidth_ > 0)
        return overrideWidth_;
    if (RenderTarget* t = targetTexture.Get())
        return t->Width();
    return Screen::Width();
}

int Camera::TargetHeight() const {
    if (overrideHeight_ > 0)
        return overrideHeight_;
    if (RenderTarget* t = targetTexture.Get())
        return t->Height();
    return Screen::Height();
}

int Camera::PixelWidth() const {
    // At least one pixel, since Aspect and ScreenToViewportPoint divide by these sizes. Halves
    // round up: half of 1281 gives 641.
    return std::max(1, static_cast<int>(std::lround(TargetWidth() * rect.width)));
}

int Camera::PixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(TargetHeight() * rect.height)));
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Rect Camera::WorldRect() const {
    const Vec3 p = GetTransform().Position();
    // Half extents around the camera's position; its rotation plays no part. Size 3.84 at aspect
    // 2, seen from (0, 3.84), gives x from -7.68 to 7.68 and y from 0 to 7.68.
    const float h = orthographicSize, w = orthographicSize * Aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    if (!orthographic)
        return PerspectiveToViewport(world);
    const Rect r = WorldRect();
    const float camZ = GetTransform().Position().z;
    return {(world.x - r.x) / r.width, (world.y - r.y) / r.height, world.z - camZ};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    if (!orthographic)
        return PerspectiveFromViewport(v);
    const Rect r = WorldRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, GetTransform().Position().z + v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    // The viewport's lower left corner in target pixels. With a target 1000 wide and a rect of x
    // 0.5 and width 0.5, screen x 750 becomes (750 - 500) / 500 = 0.5.
    const float x0 = rect.x * TargetWidth(), y0 = rect.y * TargetHeight();
    return {(s.x - x0) / PixelWidth(), (s.y - y0) / PixelHeight(), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const float x0 = rect.x * TargetWidth(), y0 = rect.y * TargetHeight();
    return {x0 + v.x * PixelWidth(), y0 + v.y * PixelHeight(), v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 v = ScreenToViewportPoint(screen);
    if (!orthographic)
        return PerspectiveFromViewport(v);
    // The z of an orthographic result is the one passed in, so this does not undo
    // WorldToScreenPoint in z: with the camera at z -10, world z 0 becomes screen z 10 and comes
    // back as world z 10.
    const Vec3 w = ViewportToWorldPoint({v.x, v.y, 0});
    return {w.x, w.y, screen.z};
}

void Camera::Render() {
    RenderTarget* target = targetTexture.Get();
    if (!target) {
        LogError("{}: Render needs a target texture", Describe(this));
        return;
    }
    Graphics::RenderCamera(*this, *target);
}

MW_ENUM(CameraClear, SolidColor, DepthOnly, Nothing);
MW_REGISTER(Camera, Behaviour) {
    MW_FIELDS(Camera, orthographicSize, depth, cullingMask, clearFlags, backgroundColor, rect, nearClipPlane,
              farClipPlane, targetTexture, orthographic, fieldOfView);
    type.Event<&Camera::OnBeforeDrawing>("OnBeforeDrawing");
    type.Event<&Camera::OnImageDone>("OnImageDone");
    type.Operation<&Camera::Render>("Render");
}
// Has no fields to list; the entry lets the target of a Ref<RenderTarget>, such as targetTexture,
// be looked up.
MW_REGISTER(RenderTarget, Object) {}

} // namespace Mirrowen::Engine
