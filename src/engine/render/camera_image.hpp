// The picture a camera is drawing, handed to the handlers of its OnBeforeDrawing and OnImageDone: its viewport on
// the window or on a render target. It lasts for that one draw, so nothing keeps it. Handlers use it for effects
// over the whole view: clearing it first, freezing it into a render target, drawing such a picture back over it.
#pragma once

#include <array>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class Material;
class RenderTarget;

class CameraImage {
public:
    // For the drawing backend: a viewport (x, y, width, height in pixels) of a framebuffer of this size, or of a
    // framebuffer that holds only the part of it from (originX, originY) on (whole false).
    CameraImage(unsigned framebuffer, int targetWidth, int targetHeight, const int viewport[4], int originX = 0,
                int originY = 0, bool whole = true);

    // Pixel size of the picture.
    int Width() const { return viewport_[2]; }
    int Height() const { return viewport_[3]; }

    // Fills the picture with one colour, alpha included.
    void Clear(Color color);
    // Whether the whole picture is being drawn. A picture drawn for one pixel of it only (a colour read off the
    // screen) holds nothing else, so it is no picture to keep.
    bool Whole() const { return whole_; }
    // Copies the picture as it stands now into the target, from the lower left; a target of the picture's size
    // takes all of it. A picture that is not whole copies nothing.
    void CopyTo(RenderTarget& target) const;
    // Draws a render target's picture over this one, blended, with a material's shader and colour. Its corners
    // (0, 0), (1, 0), (1, 1) and (0, 1) land at these points, in units of this picture: (0, 0) its lower left,
    // (1, 1) its upper right. Whatever falls outside is cut off.
    void DrawPicture(const RenderTarget& picture, const Material& material, const std::array<Vec2, 4>& corners);

private:
    unsigned framebuffer_;
    int targetWidth_, targetHeight_;
    int originX_, originY_;
    bool whole_;
    int viewport_[4];
};

} // namespace Mirrowen::Engine
