/*
 * Keeps one flag for the room's lights and, at each tap, passes it on to the switch's picture and
 * the lights' object.
 */
#include "locations/preschool/nap_room/light_switch.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolSwitch::WhenStarted() {
    // Only the flag is set here, so the scene itself must begin with picture and lights on.
    isOn = true;
    spr = Get<Engine::SpriteRenderer>();
}

void MWCPreschoolSwitch::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (spr)
        spr->SetSprite(isOn ? onSprite : offSprite);
    if (lightSprites)
        lightSprites->Owner().SetActive(isOn);
}

MW_COMPONENT(MWCPreschoolSwitch, MWInteractive, onSprite, offSprite, lightSprites);

} // namespace Mirrowen::Locations
