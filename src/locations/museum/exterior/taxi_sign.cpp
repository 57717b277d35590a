/*
 * Turns the flag on every tap and puts the matching sprite on the renderer found from the sign's
 * own object; without a renderer the flag still turns.
 */
#include "locations/museum/exterior/taxi_sign.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCMuseumTaxi::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (Ref<Engine::SpriteRenderer> sign = Owner().GetInChildren<Engine::SpriteRenderer>(true))
        sign->SetSprite(isOn ? onButton : offButton);
}

MW_REGISTER(MWCMuseumTaxi, MWInteractive) {
    using R = MWCMuseumTaxi;
    type.Fields<&R::onButton, &R::offButton>("onButton", "offButton");
    type.Field<&R::isOn>("isOn").Private();
}

} // namespace Mirrowen::Locations
