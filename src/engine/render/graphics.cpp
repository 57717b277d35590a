#include "engine/render/graphics.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"

namespace Mirrowen::Engine {

std::vector<Renderer*> Graphics::ResolvedOrder(const Camera& camera) {
    std::vector<Renderer*> out;
    ResolvedOrder(camera, out);
    return out;
}

void Graphics::ResolvedOrder(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    const Rect view = camera.WorldRect();
    for (Renderer* r : Renderer::Live())
        if (!r->IsMask() && r->DrawnByCameras() && r->IsVisibleTo(camera, view))
            out.push_back(r);
    SortBackToFront(out);
}

void LiveRenderers::CollectIfChanged() {
    if (Renderer::LiveChanges() != liveChanges_ || DrawStructureVersion() != structure_)
        Collect();
}

void LiveRenderers::Collect() {
    liveChanges_ = Renderer::LiveChanges();
    structure_ = DrawStructureVersion();
    drawnByCameras.clear();
    masks.clear();
    overlay.clear();
    for (Renderer* r : Renderer::Live())
        (r->IsMask() ? masks : r->DrawnByCameras() ? drawnByCameras : overlay).push_back(r);
}

void VisibleTo(const Camera& camera, std::span<Renderer* const> candidates, std::vector<Renderer*>& out) {
    out.clear();
    const Rect view = camera.WorldRect();
    for (Renderer* r : candidates)
        if (r->IsVisibleTo(camera, view))
            out.push_back(r);
}

void Graphics::VisibleMasks(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    const Rect view = camera.WorldRect();
    for (Renderer* r : Renderer::Live())
        if (r->IsMask() && r->IsVisibleTo(camera, view))
            out.push_back(r);
}

} // namespace Mirrowen::Engine
