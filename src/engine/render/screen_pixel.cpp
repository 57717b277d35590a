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
    // The view is drawn as on the screen, into a target of that one pixel.
    RenderTarget target(1, 1);
    Graphics::RenderAllCamerasPart(target, width, height, x, y);
    const std::vector<Color32> pixels = target.ReadPixels();
    return pixels.empty() ? Color{0, 0, 0, 0} : pixels.front().ToColor();
}

} // namespace Mirrowen::Engine
