#include "engine/render/graphics.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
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

void Graphics::VisibleMasks(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    const Rect view = camera.WorldRect();
    for (Renderer* r : Renderer::Live())
        if (r->IsMask() && r->IsVisibleTo(camera, view))
            out.push_back(r);
}

} // namespace Mirrowen::Engine
