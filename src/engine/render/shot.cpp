/*
 * Draws one camera, or all of them, into a target that lives only for the call, then reads its
 * pixels back and writes them as a PNG.
 */
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"

namespace Mirrowen::Engine {

namespace {
bool Write(RenderTarget& target, const std::string& path) {
    const std::vector<Color32> px = target.ReadPixels();
    return WritePng(path, target.Width(), target.Height(), px);
}
} // namespace

bool TakeShot(Camera& camera, const std::string& path, int width, int height) {
    // Without graphics it fails before a target is made, and no file is written.
    if (!Graphics::Available())
        return false;
    RenderTarget target(width, height);
    Graphics::RenderCamera(camera, target);
    return Write(target, path);
}

bool TakeShot(World&, const std::string& path, int width, int height) {
    if (!Graphics::Available())
        return false;
    RenderTarget target(width, height);
    // Only a warning: the picture is still written.
    if (Camera::AllEnabled().empty())
        LogWarning("a shot of a world without a camera: the picture is empty");
    Graphics::RenderAllCameras(target);
    return Write(target, path);
}

} // namespace Mirrowen::Engine
