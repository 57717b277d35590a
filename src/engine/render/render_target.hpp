// A picture on the graphics side that cameras draw into. It persists between draws, so code can draw coloured
// quads into it over time, and read it back or copy it into a texture in the same call.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

class RenderTarget : public Object {
public:
    RenderTarget(int width, int height);
    ~RenderTarget() override;
    static RenderTarget* Create(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Clear(Color color);
    // A filled rectangle in pixels from the lower left. Unblended writes the colour, alpha included, as it is.
    void DrawQuad(Rect pixels, Color color, bool blended = true);
    // A filled four-cornered shape, its corners in pixels from the lower left, in order round its edge: a slanted
    // stroke of a pen, say. Corners off the picture are cut at its edges.
    void DrawShape(const std::array<Vec2, 4>& corners, Color color, bool blended = true);
    // All pixels, bottom row first, as they stand now.
    std::vector<Color32> ReadPixels() const;
    // Resizes the texture to this size and fills it; the texture is readable and uploaded afterwards.
    void CopyTo(Texture& texture) const;

    // For the drawing backend: its picture and the framebuffer that draws into it, both of the drawing context counted
    // `context` (0 when it has none in that context).
    std::uint32_t GpuHandle() const { return gpu_; }
    std::uint32_t GpuFramebuffer(std::uint32_t context) const { return context == context_ ? framebuffer_ : 0; }
    void SetGpu(std::uint32_t picture, std::uint32_t framebuffer, std::uint32_t context) const {
        gpu_ = picture;
        framebuffer_ = framebuffer;
        context_ = context;
    }

private:
    int width_, height_;
    mutable std::uint32_t gpu_ = 0, framebuffer_ = 0, context_ = 0;
};

} // namespace Mirrowen::Engine
