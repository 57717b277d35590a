/*
 * Each tap flips a curtain between two fixed states: it plays a sound, resizes the box that takes
 * taps, slides the curtain and then toggles curtainDown. The toggle comes last because each choice
 * before it reads the state being left.
 */
#include "locations/daycare/entrance/curtain.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/daycare/daycare_sound.hpp"

namespace Mirrowen::Locations {

void MWCDaycareCurtain::WhenStarted() {
    upSound = DaycareSound(*this, curtainSoundUp);
    downSound = DaycareSound(*this, curtainSoundDown);
    clicable->OnPointerDown.Add<&MWCDaycareCurtain::Clicable_OnPointerDown>(this);
}

void MWCDaycareCurtain::Clicable_OnPointerDown() {
    PlayDaycareSound(curtainDown ? upSound : downSound);
    if (down) {
        down->SetSize(curtainDown ? UpSize : DownSize);
        down->SetOffset(curtainDown ? UpOffset : DownOffset);
    }
    if (curtain) {
        Vec3 to = curtain->GetTransform().Position();
        // With the curtain down the target is UpY, so y goes from 5.29 to 7.77 in a tenth of a
        // second.
        to.y = curtainDown ? UpY : DownY;
        Engine::Tween::Move(*curtain, to, Seconds).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    }
    curtainDown = !curtainDown;
}

MW_COMPONENT(MWCDaycareCurtain, MWBehaviour, curtain, down, up, curtainSoundUp, curtainSoundDown);

} // namespace Mirrowen::Locations
