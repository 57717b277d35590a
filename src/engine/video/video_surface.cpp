/*
 * Puts the texture of a video player on a sprite renderer. Attach makes sure the player has a
 * target texture and subscribes Show to FrameReady; Show then wraps that texture in a sprite and
 * swaps it in, keeping the renderer's former sprite in idle for Clear.
 */
#include "engine/video/video_surface.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(VideoSurface, Behaviour, player, size);

void VideoSurface::Attach() {
    if (!player)
        return;
    // The 1 by 1 texture is a placeholder: Show ignores a width of 1 or less until the player
    // resizes it.
    if (!player->TargetTexture())
        player->SetTargetTexture(Ref<Texture>(Texture::Create(1, 1)));
    // Attaching again to the same player does not subscribe twice.
    if (bound.Get() != player.Get()) {
        player->FrameReady.Add<&VideoSurface::Show>(this);
        bound = player;
    }
    if (player->FrameNumber() > 0)
        Show();
}

Ref<Texture> VideoSurface::Picture() const {
    return player ? player->TargetTexture() : Ref<Texture>();
}

bool VideoSurface::Showing() const {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    return renderer && shown && renderer->GetSprite() == shown;
}

void VideoSurface::Show() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    const Ref<Texture> picture = Picture();
    if (!renderer || !picture || picture->Width() <= 1 || size.x <= 0 || size.y <= 0)
        return;
    // The player resizes its texture in place, so the size is compared as well as the reference. A
    // changed size member takes effect at the next rebuild.
    if (!shown || shown->GetTexture() != picture || shown->TextureRect().width != picture->Width() ||
        shown->TextureRect().height != picture->Height()) {
        if (shown)
            Destroy(*shown);
        // The larger ratio makes both sides fit: 640 by 360 in 2 by 1.5 units gives 320 and 240,
        // so 320 is used and the picture measures 2 by 1.125.
        const float pixelsPerUnit =
            std::max(static_cast<float>(picture->Width()) / size.x, static_cast<float>(picture->Height()) / size.y);
        shown = Ref<Sprite>(Sprite::Create(picture, pixelsPerUnit));
    }
    if (renderer->GetSprite() != shown) {
        if (!idle)
            idle = renderer->GetSprite();
        renderer->SetSprite(shown);
    }
}

void VideoSurface::Clear() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (renderer && shown && renderer->GetSprite() == shown)
        renderer->SetSprite(idle);
}

void VideoSurface::WhenDestroyed() {
    // Takes the sprite off the renderer before it is destroyed.
    Clear();
    if (shown)
        Destroy(*shown);
}

} // namespace Mirrowen::Engine
