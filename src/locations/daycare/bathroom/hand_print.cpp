/*
 * A tap picks an index into list and gives that colour to the sprite renderer, if there is one.
 */
#include "locations/daycare/bathroom/hand_print.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCDaycareHandColor::WhenStarted() {
    sr = Get<Engine::SpriteRenderer>();
    // Filled before the tap handler is added. A pick lies between 0 and 4, so five entries cover
    // it.
    list.assign(5, Color{1, 0, 1, 1});
    clickable->OnPointerDown.Add<&MWCDaycareHandColor::HandleTap>(this);
}

void MWCDaycareHandColor::HandleTap() {
    const int pick = Engine::GameRandom().Range(0, 4);
    if (sr)
        sr->SetColor(list[pick]);
}

MW_COMPONENT(MWCDaycareHandColor, MWBehaviour);

} // namespace Mirrowen::Locations
