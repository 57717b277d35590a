/*
 * Switches a wall holder between two states: a hanging roll that hands out sheets, and an empty
 * holder that waits for one. Hang hides the roll itself, shows _full in its place, turns the
 * socket off and listens to the roll's spawner; RemoveRoll undoes this and lets the roll out as an
 * empty tube. HandleSpawned counts the sheets left in maxPiece and calls RemoveRoll at zero, so a
 * spent roll makes room by itself. paper_spawn is set while a roll hangs, and the spawn handler is
 * added and removed along with it.
 */
#include "extensions/cleaning/toilet_paper_holder.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "extensions/cleaning/toilet_paper.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions {

namespace {
Ref<Engine::SpriteRenderer> MainOf(MWDraggableObject& d) {
    Ref<MWSprites> sprites = d.Sprites();
    return sprites ? sprites->MainSprite() : nullptr;
}
} // namespace

void MWEToiletPaperHolder::WhenStarted() {
    Fill(paper_socket);
    FillFromCildren(_full);
    // It starts empty, but for a full roll the save left on it: that one hangs there still, as it was left.
    const Ref<MWDraggableObject> held = paper_socket ? paper_socket->FirstChild() : nullptr;
    const Ref<MWEToiletPaper> restored = held ? held->Get<MWEToiletPaper>() : nullptr;
    if (restored && !restored->isEmpty)
        Hang(*restored);
    else
        RemoveRoll();
    if (paper_socket)
        paper_socket->OnBeforeReceivedObject.Add<&MWEToiletPaperHolder::HandleBeforeReceive>(this);
}

void MWEToiletPaperHolder::HandleBeforeReceive(Ref<MWDraggableObject> draggable) {
    Ref<MWEToiletPaper> roll = draggable ? draggable->Get<MWEToiletPaper>() : nullptr;
    // Anything but a roll with paper on it goes to DiscardAll and is not hung.
    if (!roll || roll->isEmpty) {
        paper_socket->DiscardAll();
        return;
    }
    Hang(*roll);
}

void MWEToiletPaperHolder::Hang(MWEToiletPaper& roll) {
    Ref<MWDraggableObject> d = roll.GetObject<MWDraggableObject>();
    if (_full) {
        // With tintsRoll the holder keeps its own picture and takes the roll's colour, white if
        // the roll has no data; otherwise it shows the roll's holderSprite.
        if (tintsRoll) {
            const Ref<MWEDataHolder> data = roll.Get<MWEDataHolder>();
            _full->SetColor(data ? data->colors : Engine::Color{1, 1, 1, 1});
        } else {
            _full->SetSprite(roll.holderSprite);
        }
        _full->SetEnabled(true);
    }
    if (d) {
        if (Ref<Engine::SpriteRenderer> main = MainOf(*d))
            main->SetEnabled(false);
        d->SetEnabled(false);
        // Its touch area too, which would otherwise take the taps meant for the sheets.
        d->SetColliders(false);
    }
    // Socket and holder collider stay off while the roll hangs, and RemoveRoll turns both on
    // again. Both callers have a socket by now, so it is not tested.
    paper_socket->SetEnabled(false);
    SetCollider(false);
    // A roll the save left on the holder is taken in again before it has started and found its sheets.
    if (!roll.spawner)
        roll.spawner = roll.GetInChildren<Core::MWClickSpawner>(true);
    if (!roll.spawner)
        return;
    roll.spawner->SetEnabled(true);
    roll.spawner->SetCollider(true);
    if (tintsRoll)
        if (const Ref<MWClickableObject> sheets = roll.GetInChildren<MWClickableObject>(true))
            sheets->actAsBackground = false;
    paper_spawn = roll.spawner;
    paper_spawn->OnDraggableSpawned.Add<&MWEToiletPaperHolder::HandleSpawned>(this);
    maxPiece = paper_spawn->AvailItemsCount();
    // A roll with nothing left on it is an empty tube at once, not a roll that blocks the holder for good.
    if (maxPiece <= 0) {
        roll.ChangeToEmpty();
        RemoveRoll();
    }
}

// Also run at the start with nothing hanging, so the parts it works on are tested for null before
// use.
void MWEToiletPaperHolder::RemoveRoll() {
    if (_full)
        _full->SetEnabled(false);
    if (paper_socket)
        paper_socket->SetEnabled(true);
    SetCollider(true);
    maxPiece = 0;
    if (paper_spawn) {
        paper_spawn->SetEnabled(false);
        // The handler goes before paper_spawn is cleared, while the spawner can still be reached;
        // left on, later sheets of this roll would be taken off the next roll's count.
        paper_spawn->OnDraggableSpawned.Remove<&MWEToiletPaperHolder::HandleSpawned>(this);
        paper_spawn->SetCollider(false);
        paper_spawn = nullptr;
    }
    if (!paper_socket)
        return;
    Ref<MWDraggableObject> held = paper_socket->FirstChild();
    Ref<MWEToiletPaper> roll = held ? held->Get<MWEToiletPaper>() : nullptr;
    if (!roll)
        return;
    if (Ref<Engine::SpriteRenderer> main = MainOf(*held))
        main->SetEnabled(true);
    roll->ChangeToEmpty();
    held->SetEnabled(true);
    held->SetColliders(true);
    if (Ref<Core::MWPhysics> physics = held->Get<Core::MWPhysics>())
        physics->SetKinematic(false);
    if (tintsRoll) {
        held->SetSortingOrder(paper_socket->SortingOrder());
        if (const Ref<MWClickableObject> sheets = roll->GetInChildren<MWClickableObject>(true))
            sheets->actAsBackground = true;
    }
    // This comes last, because the roll is found through the socket's FirstChild and may take its
    // sorting order from the socket.
    paper_socket->Remove(*held);
}

void MWEToiletPaperHolder::HandleSpawned(Ref<MWDraggableObject> sheet) {
    --maxPiece;
    if (sheet)
        if (Ref<Core::MWPhysics> physics = sheet->Get<Core::MWPhysics>())
            physics->SetKinematic(false);
    // With three sheets the count goes from 3 to 2, 1 and 0, and the third one spawned frees the
    // holder.
    if (maxPiece == 0)
        RemoveRoll();
}

MW_REGISTER(MWEToiletPaperHolder, MWBehaviour) {}

} // namespace Mirrowen::Extensions
