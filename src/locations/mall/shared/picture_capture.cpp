/*
 * Renders a camera into a temporary target, copies the pixels into a texture and wraps that in a
 * sprite. The overload for a draggable takes its size from the sprite it is about to replace.
 * Apart from this, a routine moves a transform along a straight line by the clock.
 */
#include "locations/mall/shared/picture_capture.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

Ref<Engine::Sprite> MWCMallParvel::Capture(Engine::Camera& camera, int width, int height) {
    // A size without pixels gives a null sprite and leaves the camera untouched.
    if (width <= 0 || height <= 0)
        return {};
    Engine::RenderTarget* target = Engine::RenderTarget::Create(width, height);
    // The camera is enabled just for this shot, and lets go of the target before the target is
    // destroyed below.
    camera.SetEnabled(true);
    camera.targetTexture = Ref<Engine::RenderTarget>(target);
    camera.Render();
    camera.SetEnabled(false);
    camera.targetTexture = {};
    // The pixels must be copied while the target still exists; the sprite then depends on the
    // texture alone.
    const Ref<Engine::Texture> texture = Convert(*target);
    Engine::DestroyImmediate(*target);
    // The pivot is the centre, and a 200 x 100 shot measures 2 x 1 units.
    return Ref<Engine::Sprite>(Engine::Sprite::Create(
        texture, Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f}, 100));
}

void MWCMallParvel::Capture(Engine::Camera& camera, MWDraggableObject& draggable) {
    const Ref<MWSprites> sprites = draggable.Sprites();
    const Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : Ref<Engine::SpriteRenderer>();
    // A thing without a main picture gives no size to shoot at, so it is left as it is.
    if (!main || !main->GetSprite())
        return;
    const Engine::Rect rect = main->GetSprite()->TextureRect();
    main->SetSprite(Capture(camera, static_cast<int>(rect.width), static_cast<int>(rect.height)));
}

Ref<Engine::Texture> MWCMallParvel::Convert(Engine::RenderTarget& renderTexture) {
    Engine::Texture* texture = Engine::Texture::Create(renderTexture.Width(), renderTexture.Height());
    renderTexture.CopyTo(*texture);
    texture->Apply(true);
    return Ref<Engine::Texture>(texture);
}

Engine::RoutineHandle MWCMallParvel::StartMove(Ref<Engine::Transform> ball, Vec2 moveFrom, Vec2 moveTo,
                                               float duration) {
    return Engine::StartRoutine(*this, Move(ball, moveFrom, moveTo, duration));
}

Routine MWCMallParvel::Move(Ref<Engine::Transform> ball, Vec2 moveFrom, Vec2 moveTo, float duration) {
    const double end = Engine::Time() + duration;
    while (ball && Engine::Time() < end) {
        // Progress comes from the time left, not from counted frames: with duration 2 and 0.5
        // seconds left, t is 1 - 0.25 = 0.75, and a slide from x 0 to 8 stands at 6.
        const float t =
            duration > 0 ? std::clamp(1 - static_cast<float>(end - Engine::Time()) / duration, 0.f, 1.f) : 1.f;
        const Vec2 at = moveFrom + (moveTo - moveFrom) * t;
        ball->SetPosition({at.x, at.y, 0});
        co_await NextFrame();
    }
    // The loop ends on the clock, usually short of t = 1, so the exact end is set here. A zero
    // duration comes straight to this step. The transform may have gone during a wait.
    if (ball)
        ball->SetPosition({moveTo.x, moveTo.y, 0});
}

MW_COMPONENT(MWCMallParvel, MWInteractive);

} // namespace Mirrowen::Locations
