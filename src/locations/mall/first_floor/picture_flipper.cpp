/*
 * Keeps one index into a list of pictures and hands that picture to a renderer after each change,
 * whether a tap or SetSprite made it.
 */
#include "locations/mall/first_floor/picture_flipper.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCMallOnClickSprite::WhenStarted() {
    // Without pictures no tap is listened for, so HandlePointerDown does not index an empty list.
    if (!spriteRenderer || sprites.empty())
        return;
    if (!clickable)
        clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCMallOnClickSprite::HandlePointerDown>(this);
    // Show indexes without a check, so an index that does not fit the list falls back to the first
    // picture here.
    if (currentSprite < 0 || currentSprite >= static_cast<int>(sprites.size()))
        currentSprite = 0;
    Show();
}

void MWCMallOnClickSprite::SetSprite(int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size()))
        return;
    currentSprite = index;
    Show();
}

void MWCMallOnClickSprite::HandlePointerDown() {
    // With three pictures, 2 + 1 reaches the size and wraps to 0.
    currentSprite = currentSprite + 1 >= static_cast<int>(sprites.size()) ? 0 : currentSprite + 1;
    Show();
}

void MWCMallOnClickSprite::Show() {
    if (spriteRenderer)
        spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
}

MW_REGISTER(MWCMallOnClickSprite, MWBehaviour) {
    MW_FIELDS(MWCMallOnClickSprite, clickable, sprites, currentSprite, spriteRenderer);
    type.Operation<&MWCMallOnClickSprite::SetSprite>("SetSprite");
}

} // namespace Mirrowen::Locations
