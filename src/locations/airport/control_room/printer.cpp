/*
 * Turns sheets from blank to printed and back by swapping their sprite. The sprite is the only
 * record of a sheet's state: the printer compares it with printedPaper, and the pack resets it to
 * blankPaper. Receiving a fit sheet starts a timed routine, and taking it out stops that routine.
 * The pack follows its spawner's events and picks its picture from the number of sheets left in
 * the pool.
 */
#include "locations/airport/control_room/printer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::SpriteRenderer> Look(MWBehaviour& sheet) {
    if (Ref<Core::MWSprites> sprites =
            sheet.Get<MWDraggableObject>() ? sheet.Get<MWDraggableObject>()->Sprites() : Ref<Core::MWSprites>{})
        return sprites->MainSprite();
    return sheet.GetInChildren<Engine::SpriteRenderer>(true);
}

} // namespace

bool MWCAirportPrinter::IsPrinted(MWDraggableObject& sheet, const Ref<Engine::Sprite>& printed) {
    Ref<Engine::SpriteRenderer> look = Look(sheet);
    return look && printed && look->GetSprite() == printed;
}

void MWCAirportPrinter::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    // Part of the name is enough, so "Blank_Paper (2)" passes too. A sheet printed before fails
    // the sprite test and is discarded below.
    if (object->Owner().Name().find(SheetName) != std::string::npos && !IsPrinted(*object, printedPaper)) {
        printing.Restart(this, PrintingProcess(object));
        return;
    }
    if (Ref<MWSocket> socket = sender ? sender->Get<MWSocket>() : Get<MWSocket>())
        socket->Discard(*object);
}

// Stopping here keeps a sheet that was taken out early from turning printed in the player's hand.
void MWCAirportPrinter::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    printing.Stop();
    if (printerSpr)
        printerSpr->SetSpriteKeepingSize(emptySprite);
}

void MWCAirportPrinter::Lamp(bool lit) {
    if (led)
        led->SetSpriteKeepingSize(lit ? ledOn : ledOff);
}

Routine MWCAirportPrinter::PrintingProcess(Ref<MWDraggableObject> sheet) {
    if (printerSpr && !printAnimSprites.empty())
        printerSpr->SetSpriteKeepingSize(printAnimSprites.front());
    // Three blinks of 0.2 s off and 0.3 s on take 1.5 s and leave the lamp lit.
    for (int blink = 0; blink < 3; ++blink) {
        Lamp(false);
        co_await Seconds(0.2f);
        Lamp(true);
        co_await Seconds(0.3f);
    }
    // Declared outside the ifs so that the hold on the sheet's collider lasts through all the
    // frames, until the routine ends.
    Held untouchable;
    if (Ref<Core::MWPhysics> physics = sheet ? sheet->Physics() : Ref<Core::MWPhysics>{})
        if (Ref<Engine::Collider2D> sensing = physics->DraggableCollider())
            untouchable = Hold(sensing);
    PlayOnce(*this, printingSound, {.at = this});
    for (const Ref<Engine::Sprite>& frame : printAnimSprites) {
        if (printerSpr)
            printerSpr->SetSpriteKeepingSize(frame);
        co_await Seconds(0.4f);
    }
    // The sheet is checked again because it may have gone during the waits.
    if (sheet)
        if (Ref<Engine::SpriteRenderer> look = Look(*sheet))
            look->SetSpriteKeepingSize(printedPaper);
}

// --- The paper pack.

void MWCAirportPaperPack::WhenStarted() {
    if (!spawner)
        return;
    spawner->OnDraggableSpawned.Add<&MWCAirportPaperPack::ChangeSprite>(this);
    spawner->OnDraggableAdded.Add<&MWCAirportPaperPack::ReceivedPaper>(this);
}

void MWCAirportPaperPack::ReceivedPaper(Ref<MWBehaviour> sheet) {
    if (sheet)
        if (Ref<Engine::SpriteRenderer> look = Look(*sheet))
            look->SetSpriteKeepingSize(blankPaper);
    ChangeSprite();
}

void MWCAirportPaperPack::ChangeSprite() {
    if (unopenedState)
        unopenedState->SetActive(false);
    // Without a spawner or pool the count stays 0 and the pack shows empty. 6 sheets show full, 5
    // show half.
    int left = 0;
    if (spawner && spawner->poolTransform)
        left = spawner->poolTransform->ChildCount();
    if (fullState)
        fullState->SetActive(left >= 6);
    if (halfState)
        halfState->SetActive(left >= 1 && left <= 5);
    if (emptyState)
        emptyState->SetActive(left == 0);
}

MW_COMPONENT(MWCAirportPrinter, MWResponse, led, ledOn, ledOff, printerSpr, printAnimSprites, emptySprite, printedPaper,
             printingSound);
MW_COMPONENT(MWCAirportPaperPack, MWBehaviour, spawner, unopenedState, fullState, halfState, emptyState, blankPaper);
MW_COMPONENT(MWCAirportControlRoomPrinter, MWBehaviour);

} // namespace Mirrowen::Locations
