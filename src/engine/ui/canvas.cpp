#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_ENUM(CanvasMode, Overlay, Camera, World);
MW_ENUM(CanvasScaling, ConstantPixelSize, ScaleWithScreenSize);
MW_ENUM(ScreenMatch, MatchWidthOrHeight, Expand, Shrink);
MW_REGISTER(Canvas, Behaviour) {
    MW_FIELDS(Canvas, mode, scaling, scaleFactor, referenceResolution, screenMatch, matchWidthOrHeight, planeDistance,
              sortingOrder)
    type.Requires<RectTransform>();
}
MW_REGISTER(CanvasHitTester, Behaviour) {
    type.Requires<Canvas>();
}

namespace {
ScreenView currentScreen;
} // namespace

void Canvas::SetScreen(const ScreenView& view) {
    currentScreen = view;
}
const ScreenView& Canvas::Screen() {
    return currentScreen;
}

float Canvas::ScaleFactor() const {
    if (scaling == CanvasScaling::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor;
    const float w = currentScreen.size.x / referenceResolution.x, h = currentScreen.size.y / referenceResolution.y;
    switch (screenMatch) {
    case ScreenMatch::Expand:
        return std::min(w, h);
    case ScreenMatch::Shrink:
        return std::max(w, h);
    case ScreenMatch::MatchWidthOrHeight:
        break;
    }
    const float t = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
}

namespace {
float UnitsPerPixel() {
    return currentScreen.size.y > 0 ? 2 * currentScreen.cameraHalfHeight / currentScreen.size.y : 0;
}
} // namespace

Vec3 Canvas::ScreenToWorld(Vec2 s) const {
    if (mode == CanvasMode::Overlay)
        return {s, 0};
    const Vec2 centre = currentScreen.cameraPosition.XY() + (s - currentScreen.size * 0.5f) * UnitsPerPixel();
    return {centre, GetTransform().Position().z};
}

void Canvas::Refresh() {
    Ref<RectTransform> rect = Get<RectTransform>();
    if (!rect)
        return;
    const bool root = !Owner().GetTransform().Parent() || RootOf(Owner()).Get() == this;
    if (root && mode != CanvasMode::World) {
        const float scale = std::max(ScaleFactor(), 1e-6f);
        const float unit = mode == CanvasMode::Overlay ? 1 : UnitsPerPixel();
        Transform& t = GetTransform();
        t.SetLocalScale({scale * unit, scale * unit, 1});
        rect->SetAnchors({}, {});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(currentScreen.size / scale);
        const Vec2 at = mode == CanvasMode::Overlay ? currentScreen.size * 0.5f : currentScreen.cameraPosition.XY();
        const float z = mode == CanvasMode::Overlay ? 0 : currentScreen.cameraPosition.z + planeDistance;
        if (!t.Parent())
            t.SetLocalPosition({at, z});
        else
            t.SetPosition({at, z});
        rect->Sync();
    }
    rect->SyncTree();
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> found;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (Ref<Canvas> c = t->Owner().Get<Canvas>())
            found = c;
    return found;
}

std::vector<Ref<Canvas>> Canvas::InTouchOrder() {
    std::vector<Ref<Canvas>> out;
    if (!World::Exists())
        return out;
    for (Scene* s : World::Current().Scenes())
        for (SceneObject* root : s->Roots())
            if (!root->IsDestroyed())
                for (const Ref<Canvas>& c : root->GetAllInChildren<Canvas>())
                    if (c->IsActiveAndEnabled() && RootOf(c->Owner()) == c)
                        out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        const bool ao = a->mode == CanvasMode::Overlay, bo = b->mode == CanvasMode::Overlay;
        if (ao != bo)
            return ao;
        return a->sortingOrder > b->sortingOrder;
    });
    return out;
}

void Canvas::RefreshAll() {
    for (const Ref<Canvas>& c : InTouchOrder())
        c->Refresh();
}

void Canvas::WhenEnabled() {
    Refresh();
}

void Canvas::LateInFrame() {
    Refresh();
}

} // namespace Mirrowen::Engine
