#include "locations/police/pets_yard/garden_siren.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPoliceGardenSiren::WhenStarted() {
    clickable = Get<MWClickableObject>();
    anim = Get<Extensions::MWEClickObjectAnimation>();
    ac = BorrowSound(*this, sirenSound, {.keep = true, .at = this});
    if (ac)
        ac->SetLoop(Enabled());
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceGardenSiren::Clickable_OnPointerDown>(this);
}

// The light's own tap handling has run first: the siren follows what the light does now.
void MWCPoliceGardenSiren::Clickable_OnPointerDown() {
    if (anim && anim->isPlaying) {
        if (ac)
            ac->Play();
        return;
    }
    if (anim)
        anim->ResetAnimation(true);
    if (ac)
        ac->Stop();
}

MW_COMPONENT(MWCPoliceGardenSiren, MWBehaviour, sirenSound);

} // namespace Mirrowen::Locations
