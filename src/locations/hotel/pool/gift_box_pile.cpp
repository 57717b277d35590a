/*
 * Subscribes to the spawner on its own object and sends the reset event to the state machine of
 * each thing that is spawned.
 */
#include "locations/hotel/pool/gift_box_pile.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"

namespace Mirrowen::Locations {

void MWCRevertGiftBox::WhenStarted() {
    spawner = Get<Core::MWConstantSpawner>();
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCRevertGiftBox::HandleSpawn>(this);
}

void MWCRevertGiftBox::HandleSpawn(Ref<MWDraggableObject> draggable) {
    // A thing without a state machine goes out as it is.
    if (Ref<Engine::StateMachine> machine = Engine::StateMachine::Find(draggable->Owner()))
        machine->SendEvent(resetEvent);
}

MW_COMPONENT(MWCRevertGiftBox, MWBehaviour);

} // namespace Mirrowen::Locations
