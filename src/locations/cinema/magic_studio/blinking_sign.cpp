/*
 * Blinks by having ChangeColor flip the flag, paint the sprite and book its own next call, so the
 * one call from WhenStarted keeps it going.
 */
#include "locations/cinema/magic_studio/blinking_sign.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaSign::WhenStarted() {
    Paint(color1);
    ChangeColor();
}

void MWCCinemaSign::ChangeColor() {
    // The flip comes before the paint: a sign starting with false shows color1 first, one starting
    // with true goes to color2.
    firstColorActive = !firstColorActive;
    Paint(firstColorActive ? color1 : color2);
    // A time of nought would blink every frame: a frame's length is the least.
    next = After(*this, std::max(time, 1.f / 60), &MWCCinemaSign::ChangeColor);
}

void MWCCinemaSign::Paint(Color c) {
    if (Ref<Engine::SpriteRenderer> r = Owner().GetInChildren<Engine::SpriteRenderer>(true))
        r->SetColor(c);
}

MW_REGISTER(MWCCinemaSign, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaSign, color1, color2, time, firstColorActive);
    type.Operation<&MWCCinemaSign::ChangeColor>("ChangeColor");
}

} // namespace Mirrowen::Locations
