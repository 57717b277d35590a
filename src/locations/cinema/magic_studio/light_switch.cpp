/*
 * Each tap flips isOn, shows it on the sprite found at the start, and holds the switch's collider
 * until a timer or a save releases it. Show is the one place that carries isOn over to the sprite.
 */
#include "locations/cinema/magic_studio/light_switch.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaLightSwitch::WhenStarted() {
    // Takes the first child branch that has a sprite renderer; with none, light stays empty and
    // Show does nothing.
    for (const Engine::Transform* child : Owner().GetTransform().Children())
        if ((light = child->Owner().GetInChildren<Engine::SpriteRenderer>(true)))
            break;
    Show();
}

void MWCCinemaLightSwitch::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        deaf = Hold(Ref<Engine::Collider2D>(box));
    // The hold lasts 0.9 seconds; wake is kept so that a save can cancel it.
    wake = After(*this, 0.9f, &MWCCinemaLightSwitch::ReEnableSound);
    isOn = !isOn;
    Show();
}

void MWCCinemaLightSwitch::ReEnableSound() {
    deaf.Release();
}

// The lock ends with the save, so that no saved switch stays deaf.
void MWCCinemaLightSwitch::WhenSaving() {
    // Cancelled first, so that the timer does not release a second time later.
    wake.Cancel();
    ReEnableSound();
}

void MWCCinemaLightSwitch::Show() {
    if (light)
        light->SetEnabled(isOn);
}

MW_REGISTER(MWCCinemaLightSwitch, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaLightSwitch, isOn);
    type.Operation<&MWCCinemaLightSwitch::ReEnableSound>("ReEnableSound");
}

} // namespace Mirrowen::Locations
