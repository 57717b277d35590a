/*
 * Links a hover region, a particle system and two pairs of pictures. Hover reports write the held
 * thing's colour into the particle system's start colour, which itself serves as the memory of the
 * last colour until a tap plays it. The states pair follows the hovering, and the leds pair
 * follows the taps.
 */
#include "locations/apartment/parents_room/pink_machine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

void MWCApartmentPinkMachine::WhenStarted() {
    hover = Get<MWHovering>();
    if (hover) {
        hover->OnDraggableHoldHover.Add<&MWCApartmentPinkMachine::HandleHovering>(this);
        hover->OnDraggableLeaveRegion.Add<&MWCApartmentPinkMachine::LeaveHovering>(this);
    }
    // The particle system is fetched once here; without it, taps still give the sound and the
    // light but no puff.
    if (inst)
        ps = inst->ParticleSystem();
}

// Switches one entry on and the other off: shown 1 hides entry 0 and shows entry 1. Entries past
// the second are never touched, and empty ones are skipped.
void MWCApartmentPinkMachine::Show(const std::vector<Ref<Engine::SceneObject>>& pair, int shown) {
    for (int i = 0; i < static_cast<int>(pair.size()) && i < 2; ++i)
        if (pair[i])
            pair[i]->SetActive(i == shown);
}

void MWCApartmentPinkMachine::HandleHovering(Ref<MWDraggableObject> draggable, Vec2) {
    Show(states, 1);
    tempDraggable = draggable;
    // A thing without a data holder changes the state picture but leaves the earlier colour in
    // place.
    if (const Ref<Extensions::MWEDataHolder> data = draggable->Get<Extensions::MWEDataHolder>())
        if (ps)
            ps->startColor = data->colors;
}

void MWCApartmentPinkMachine::LeaveHovering() {
    Show(states, 0);
}

// Each tap has its own wait: the rest light comes back half a second after every tap.
void MWCApartmentPinkMachine::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (ps)
        ps->Play();
    PlayOnce(*this, sound, {.at = this});
    Show(leds, 1);
    // The waits aren't kept in a slot, so a new tap doesn't cancel an older one: after taps at 0
    // and 0.3 s, the rest light returns at 0.5 s and is set again at 0.8 s.
    StartRoutine(*this, WaitForStuff());
}

Routine MWCApartmentPinkMachine::WaitForStuff() {
    co_await Seconds(ledTime);
    Show(leds, 0);
}

MW_COMPONENT(MWCApartmentPinkMachine, MWInteractive, inst, leds, states, sound);

} // namespace Mirrowen::Locations
