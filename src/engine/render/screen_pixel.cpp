#include "engine/render/screen_pixel.hpp"

#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Engine {

Color ReadScreenPixel(int x, int y) {
    const int width = Screen::Width(), height = Screen::Height();
    if (x < 0 || y < 0 || x >= width || y >= height || !Graphics::Available())
        return {0, 0, 0, 0};
    RenderTarget target(width, height);
    Graphics::RenderAllCameras(target);
    const std::vector<Color32> pixels = target.ReadPixels();
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    return at < pixels.size() ? pixels[at].ToColor() : Color{0, 0, 0, 0};
}

} // namespace Mirrowen::Engine
