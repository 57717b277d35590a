/*
 * Sets the size of the sprite renderer on its own object, once at the start and again whenever the
 * camera manager reports a room change.
 */
#include "locations/grandparents/yard/tiled_path.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentSpriteTiler::WhenStarted() {
    if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Add<&MWCGrandparentSpriteTiler::Fit>(this);
    Fit();
}

void MWCGrandparentSpriteTiler::Fit() {
    Ref<Engine::SpriteRenderer> renderer = Get<Engine::SpriteRenderer>();
    // A size of 0 means not set: a width of 5 with a height of 0 changes nothing.
    if (!renderer || renderer->DrawMode() != Engine::SpriteDrawMode::Tiled || newWidth == 0 || newHeight == 0)
        return;
    renderer->SetSize({newWidth, newHeight});
}

MW_COMPONENT(MWCGrandparentSpriteTiler, MWBehaviour, newWidth, newHeight);

} // namespace Mirrowen::Locations
