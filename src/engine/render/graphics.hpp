// Drawing: cameras onto the window or into render targets, off screen at once when asked.
//
// Nothing is drawn unless something asks for pixels: a window, a camera rendering into a target, or a shot. The
// graphics context is made on first need (without a display, an off-screen one) and lasts for the process.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class Camera;
class Renderer;
class RenderTarget;
class World;

class Graphics {
public:
    // Whether a drawing context exists or could be made; logs why not, once.
    static bool Available();
    // Draws one camera into a target now; readable in the same call.
    static void RenderCamera(Camera& camera, RenderTarget& target);
    // Draws every enabled camera, lowest depth first, into a target of their common size.
    static void RenderAllCameras(RenderTarget& target);
    // The same as onto a target of width x height, into a smaller one that takes only the part of that picture from
    // its pixel (x, y) on: what falls there is what the whole draw gives, at a fraction of the memory.
    static void RenderAllCamerasPart(RenderTarget& target, int width, int height, int x, int y);
    // Draws renderers in the order given (for instance a recorded, resolved order) over a world rectangle.
    static void DrawRenderers(std::span<Renderer* const> inOrder, Rect world, RenderTarget& target);
    // The renderers a camera draws, back to front.
    static std::vector<Renderer*> ResolvedOrder(const Camera& camera);
    // The same into a list of the caller's, emptied first, whose memory it reuses.
    static void ResolvedOrder(const Camera& camera, std::vector<Renderer*>& out);
    // The masks that act on what a camera draws, into a list of the caller's, emptied first.
    static void VisibleMasks(const Camera& camera, std::vector<Renderer*>& out);
    // Waits until every draw so far is finished.
    static void Finish();
    // Draw calls issued since the last call; for benchmarks and tests of batching.
    static int TakeDrawCallCount();
    // For benchmarks: while on, the time the drawing driver spends inside the calls that hand it work (uploads,
    // clears, draws) is summed, so that the engine's own time can be told from it. A software driver transforms and
    // bins the triangles there. Finish's time is not part of it.
    static void TimeDriver(bool on);
    // The driver's time summed since the last call, in seconds.
    static double TakeDriverSeconds();
};

// Draws a camera, or every camera of the world, at this size without a display and writes a PNG file. False, with
// an error logged, when there is no drawing context or the file cannot be written.
bool TakeShot(Camera& camera, const std::string& path, int width, int height);
bool TakeShot(World& world, const std::string& path, int width, int height);

// Writes pixels (bottom row first) as a PNG file.
bool WritePng(const std::string& path, int width, int height, std::span<const Color32> pixels);

} // namespace Mirrowen::Engine
