/*
 * Hooks one handler to every listed socket or clickable and lets it start a routine that waits,
 * tints, plays the sound, waits again and restores the colour. The routine slot doubles as the
 * lock: a trigger during a run is dropped, not queued.
 */
#include "locations/park/shared/tint_on_touch.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1OnTriggerColor::AfterLoad() {
    if (!target)
        return;
    for (const Core::RGameObject& entry : RTargets) {
        Engine::SceneObject* object = entry;
        if (!object)
            continue;
        // An object with both a socket and a clickable reacts only through its socket.
        if (Ref<MWSocket> socket = object->Get<MWSocket>()) {
            socket->OnReceivedObject.Remove<&MWCBrisko1OnTriggerColor::Triggered>(this);
            socket->OnReceivedObject.Add<&MWCBrisko1OnTriggerColor::Triggered>(this);
        } else if (Ref<MWClickableObject> clickable = object->Get<MWClickableObject>()) {
            clickable->OnPointerDown.Remove<&MWCBrisko1OnTriggerColor::Triggered>(this);
            clickable->OnPointerDown.Add<&MWCBrisko1OnTriggerColor::Triggered>(this);
        }
    }
}

void MWCBrisko1OnTriggerColor::Triggered() {
    // With a delay of 0.5 and a duration of 1, a trigger at 0 tints at 0.5 and restores at 1.5;
    // another at 1 does nothing.
    if (!tint.IsRunning())
        tint.Restart(this, Tint());
}

Routine MWCBrisko1OnTriggerColor::Tint() {
    co_await Seconds(colorChangeDelay);
    if (target)
        target->SetColor(onReceiveColor);
    if (colorChangeSoundManager)
        colorChangeSoundManager->Play(0);
    co_await Seconds(onReceiveColorDuration);
    // The sprite is tested again after each wait, as it may be gone by then. The colour restored
    // is the field's, not one read from the sprite before tinting.
    if (target)
        target->SetColor(originalColor);
}

MW_COMPONENT(MWCBrisko1OnTriggerColor, MWBehaviour, RTargets, target, originalColor, onReceiveColor, colorChangeDelay,
             onReceiveColorDuration, colorChangeSoundManager);

} // namespace Mirrowen::Locations
