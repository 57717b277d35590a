/*
 * OnPointerDown judges a tap, sets the sprite, plays the matching sound and raises isBlocked, then
 * schedules HideLight to clear the sprite and the flag after lightLifetime.
 */
#include "locations/house/kitchen/machine_lamp.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/bottle.hpp"

namespace Mirrowen::Locations {

// --- A machine's lamp.

void MWCHomeMachineLight::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    // While a verdict is showing, further taps stop here, so an earlier HideLight cannot cut a
    // later verdict short.
    if (isBlocked)
        return;
    bool wrong = !checkSocket || checkSocket->Count() == 0;
    // A bottle counts as full from a scale of 1: at 0.9 the lamp says right, at 1 it says wrong. A
    // filled socket without a bottle below it is right as well.
    if (!wrong)
        if (auto bottle = checkSocket->Owner().GetInChildren<Extensions::MWEBottle>(true))
            wrong = bottle->scale >= 1;
    if (spriteRenderer)
        spriteRenderer->SetSprite(wrong ? buttons.wrong : buttons.right);
    Core::PlayOnce(*this, wrong ? sounds.wrong : sounds.right);
    isBlocked = true;
    Engine::After(*this, lightLifetime, &MWCHomeMachineLight::HideLight);
}

void MWCHomeMachineLight::HideLight() {
    if (spriteRenderer)
        spriteRenderer->SetSprite({});
    isBlocked = false;
}

MW_STRUCT(MWCHomeMachineLight::Buttons, right, wrong);

MW_STRUCT(MWCHomeMachineLight::Sounds, right, wrong);

MW_REGISTER(MWCHomeMachineLight, Core::MWInteractive) {
    MW_FIELDS(MWCHomeMachineLight, spriteRenderer, checkSocket, lightLifetime, buttons, sounds, isBlocked);
}

} // namespace Mirrowen::Locations
