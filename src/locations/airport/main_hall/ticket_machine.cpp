/*
 * The machine keeps one choice, firstClass, which decides both the picture shown and the spawner
 * asked for a ticket. A print holds the print button, has the spawner make a ticket and starts a
 * routine that dresses it and slides it to the slot. Once that is done the ticket's own pointer
 * event is hooked up, and picking it up releases the button and restores the ticket's size. The
 * hold thus keeps the machine to one ticket at a time.
 */
#include "locations/airport/main_hall/ticket_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/picture_by_place.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCAirportTicketMachine::WhenStarted() {
    firstClass = true;
    ShowClass();
    if (rightButton)
        rightButton->OnPointerDown.Add<&MWCAirportTicketMachine::ClickedArrow>(this);
    if (leftButton)
        leftButton->OnPointerDown.Add<&MWCAirportTicketMachine::ClickedArrow>(this);
    if (printButton)
        printButton->OnPointerDown.Add<&MWCAirportTicketMachine::ClickedPrint>(this);
}

// Both arrows come here: with two classes, a step left and a step right are the same switch.
void MWCAirportTicketMachine::ClickedArrow() {
    firstClass = !firstClass;
    ShowClass();
}

void MWCAirportTicketMachine::ShowClass() {
    if (firstClassPic)
        firstClassPic->SetActive(firstClass);
    if (secondClassPic)
        secondClassPic->SetActive(!firstClass);
}

// The reference may point at a clickable with the spawner on the same object, or at the spawner
// itself. An unassigned one gives an empty result, which the print treats like a spawner that made
// nothing.
Ref<Core::MWClickSpawner> MWCAirportTicketMachine::SpawnerOf(const Core::RComponent& reference) {
    if (!reference.IsAssigned())
        return {};
    if (auto clickable = reference.GetTarget<MWClickableObject>())
        return clickable->Get<Core::MWClickSpawner>();
    return reference.GetTarget<Core::MWClickSpawner>();
}

void MWCAirportTicketMachine::ClickedPrint() {
    if (printing.Holding())
        return;
    // Held before the spawner is asked, so the failing path has to release it again. The button is
    // not null here, as this handler is hooked up only to an existing one.
    printing = Hold(printButton->Get<Engine::Collider2D>());
    Ref<Core::MWClickSpawner> spawner = SpawnerOf(firstClass ? rSpawnerFirstClass : rSpawnerSecondClass);
    Ref<MWDraggableObject> ticket;
    if (!spawner || !spawner->GenerateNewItem(ticket) || !ticket) {
        printing.Release(); // nothing came out: the button stays usable
        return;
    }
    draggableEntered = ticket;
    spriteManager = ticket->Get<Extensions::MWESpriteManager>();
    Engine::StartRoutine(*this, ChangeSprite(ticket));
    if (printSound)
        printSound->Play(0);
}

Routine MWCAirportTicketMachine::ChangeSprite(Ref<MWDraggableObject> ticket) {
    // The ticket may be gone after this wait, so it is checked again before use.
    co_await Seconds(0.5f);
    if (!ticket)
        co_return;
    if (auto sprites = ticket->Sprites())
        if (auto main = sprites->MainSprite()) {
            main->GetTransform().SetLocalEulerAngles({0, 0, 0});
            // Without an in-socket picture the ticket keeps the sprite it came with, but is still
            // straightened and shrunk.
            if (spriteManager && spriteManager->inSocket)
                main->SetSprite(spriteManager->inSocket);
            main->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        }
    // Hooked up after the half second, so a touch before that does not count as the pick-up.
    ticket->OnPointerDown.Add<&MWCAirportTicketMachine::RemovedDraggable>(this);
    Engine::Tween::Move(*ticket, moveHereSecond, 0.25f).Ease(Engine::Ease::OutSine);
}

void MWCAirportTicketMachine::RemovedDraggable() {
    printing.Release();
    if (!draggableEntered)
        return;
    if (auto sprites = draggableEntered->Sprites())
        if (auto main = sprites->MainSprite())
            main->GetTransform().SetLocalScale({1, 1, 1});
    // The ticket outlives this visit to the slot. Left hooked up, a later touch of it would
    // release the button while the next ticket is still being printed.
    draggableEntered->OnPointerDown.Remove<&MWCAirportTicketMachine::RemovedDraggable>(this);
}

MW_REGISTER(MWCAirportTicketMachine, MWBehaviour) {
    MW_FIELDS(MWCAirportTicketMachine, printSound, rightButton, leftButton, printButton, rSpawnerFirstClass,
              rSpawnerSecondClass, firstClassPic, secondClassPic, moveHereSecond);
}

} // namespace Mirrowen::Locations
