/*
 * Two components hand control to each other through the slot's collider. A tap on the machine
 * plays both animations and enables the collider; a spawned ticket resets the animations and
 * disables it again, so another ticket needs another press. The spawner then numbers the ticket
 * and, once its countdown is used up, retires the one at the front of the list.
 */
#include "locations/street/dentist_waiting_room/ticket_machine.hpp"

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCStreetTicketMachine::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetTicketMachine::Clicked>(this);
}

void MWCStreetTicketMachine::Clicked() {
    if (button)
        button->PlayTheAnimation();
    if (states)
        states->PlayTheAnimation();
    if (ticketSpawner)
        ticketSpawner->SetEnabled(true);
}

MW_COMPONENT(MWCStreetTicketMachine, MWBehaviour, button, states, ticketSpawner);

void MWCStreetTicketMachineSpawner::WhenStarted() {
    // With ten tickets in the list the countdown starts at 8: eight come out freely, and the ninth
    // sends one back.
    poolChildrenCount = static_cast<int>(poolChildren.size()) - 2;
    clickSpawner->OnDraggableSpawned.Add<&MWCStreetTicketMachineSpawner::ClickSpawner_OnDraggableSpawned>(this);
}

void MWCStreetTicketMachineSpawner::ClickSpawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable) {
    if (statesAnim)
        statesAnim->ResetAnimation(true);
    if (buttonAnim)
        buttonAnim->ResetAnimation(true);
    coll->SetEnabled(false);
    Engine::StartRoutine(*this, PrintNumber(draggable));
}

Routine MWCStreetTicketMachineSpawner::PrintNumber(Ref<MWDraggableObject> spawnedObject) {
    co_await Seconds(0.001f);
    // The step comes before the printing, so the first ticket reads 1; 999 is followed by 0.
    index = index == 999 ? 0 : index + 1;
    if (spawnedObject) {
        Engine::Transform& ticket = spawnedObject->GetTransform();
        // The number is on the second child of the first child, so both levels are checked before
        // going down.
        if (ticket.ChildCount() > 0 && ticket.Child(0)->ChildCount() > 1)
            if (const Ref<Engine::WorldText> text = ticket.Child(0)->Child(1)->Owner().Get<Engine::WorldText>())
                text->text = std::to_string(index);
    }
    if (poolChildrenCount != 0) {
        --poolChildrenCount;
    } else if (!poolChildren.empty()) {
        // The retired ticket moves to the back, so the list keeps its length and the others take
        // their turn at the front.
        const Ref<MWDraggableObject> oldest = poolChildren.front();
        poolChildren.erase(poolChildren.begin());
        poolChildren.push_back(oldest);
        if (oldest)
            oldest->DestroyMe();
    }
}

MW_COMPONENT(MWCStreetTicketMachineSpawner, MWBehaviour, statesAnim, buttonAnim, poolChildren);

} // namespace Mirrowen::Locations
