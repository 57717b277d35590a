/*
 * Mirrors the knob's sprite on each press. The flip flag is the only state kept, and a knob
 * without a sprite renderer ignores the press.
 */
#include "locations/hauntedhouse/kitchen/stove_knob.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCHauntedHouseStoveOn::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCHauntedHouseStoveOn::Turn>(this);
}

void MWCHauntedHouseStoveOn::Turn() {
    if (const Ref<Engine::SpriteRenderer> picture = Get<Engine::SpriteRenderer>())
        picture->SetFlipX(!picture->FlipX());
}

MW_REGISTER(MWCHauntedHouseStoveOn, MWBehaviour) {}

} // namespace Mirrowen::Locations
