#include "engine/render/graphics.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

namespace Mirrowen::Engine {

std::vector<Renderer*> Graphics::ResolvedOrder(const Camera& camera) {
    std::vector<Renderer*> out;
    for (Renderer* r : Renderer::Live())
        if (!r->IsMask() && r->DrawnByCameras() && r->IsVisibleTo(camera))
            out.push_back(r);
    SortBackToFront(out);
    return out;
}

} // namespace Mirrowen::Engine
