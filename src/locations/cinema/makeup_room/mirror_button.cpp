/*
 * Recolours the button's own sprite on a press and leaves it to a delayed call to OriginalColor to
 * put the resting colour back.
 */
#include "locations/cinema/makeup_room/mirror_button.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaButtonPressed::OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) {
    Core::MWInteractive::OnPointerDown(sender, at);
    face->SetColor(custom);
    // The timer runs from the press, whether or not the finger is still down.
    back = After(*this, 0.1f, &MWCCinemaButtonPressed::OriginalColor);
}

void MWCCinemaButtonPressed::OriginalColor() {
    face->SetColor(original);
}

MW_REGISTER(MWCCinemaButtonPressed, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaButtonPressed, custom, original);
    type.Operation<&MWCCinemaButtonPressed::OriginalColor>("OriginalColor");
}

} // namespace Mirrowen::Locations
