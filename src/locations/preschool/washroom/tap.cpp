/*
 * Flips a flag on each pointer press and shows the matching sprite; the flag flips even when there
 * is no sprite renderer to show it.
 */
#include "locations/preschool/washroom/tap.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolTap::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
}

void MWCPreschoolTap::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (spr)
        spr->SetSprite(isOn ? onSprite : offSprite);
}

MW_COMPONENT(MWCPreschoolTap, MWInteractive, onSprite, offSprite);

} // namespace Mirrowen::Locations
