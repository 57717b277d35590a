/*
 * The scale's socket reports what is put on it, and SocketReceive sorts it into two paths: a short
 * ok picture, or a suitcase's ride. The ride is a tween watched by a routine, which swaps the two
 * doors halfway and ends in TPToOtherRoom. The arrow and a save cut the ride short and go to that
 * same method, so the holds, the sound, the monitor and draggableObject are reset in one place. A
 * set draggableObject means that a ride is under way.
 */
#include "locations/airport/main_hall/weight_machine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {

// Two spellings are covered, "Suitcase" and "suitcase"; a name with "SUITCASE" counts as something
// else.
bool IsSuitcase(const MWDraggableObject& item) {
    const std::string& name = item.Owner().Name();
    return name.find("Suitcase") != std::string::npos || name.find("suitcase") != std::string::npos;
}

// The opening door is the first frame animation of the machine; the closing one sits on its fourth child.
Ref<Extensions::MWEObjectAnimation> ClosingDoor(const MWBehaviour& machine) {
    Engine::Transform& t = machine.GetTransform();
    if (t.ChildCount() < 4)
        return {};
    return t.Child(3)->Owner().Get<Extensions::MWEObjectAnimation>();
}

void Show(const Ref<Extensions::MWEObjectAnimation>& door, bool shown) {
    if (door)
        door->Owner().SetActive(shown);
}

} // namespace

void MWCAirportWeightMachine::WhenStarted() {
    monitor = GetInChildren<Engine::SpriteRenderer>(true);
    doorAnim = GetInChildren<Extensions::MWEObjectAnimation>(true);
    doorAnimReversed = ClosingDoor(*this);
    socket = GetInChildren<MWSocket>(true);
    // Without the socket there is nothing to weigh on, so the machine turns itself off before
    // hooking up any handler.
    if (!socket) {
        Engine::LogError("[MWCAirportWeightMachine] {} has no scale socket", Path());
        SetEnabled(false);
        return;
    }
    // Things put on the scale are later drawn at the socket's own order, or at 0 if it has no
    // sorting group.
    if (auto group = socket->Get<Engine::SortingGroup>())
        draggableSorting = group->SortingOrder();
    socket->OnReceivedObject.Add<&MWCAirportWeightMachine::SocketReceive>(this);
    if (arrowClickable)
        arrowClickable->OnPointerDown.Add<&MWCAirportWeightMachine::ClickedOnArrow>(this);
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
}

void MWCAirportWeightMachine::SocketReceive(Ref<MWDraggableObject> item) {
    // The last ride may have left the closing door showing, so the pair is set back before a new
    // one.
    Show(doorAnim, true);
    Show(doorAnimReversed, false);
    // The socket gives up the thing at once, whichever path it takes, which leaves the scale free
    // for the next.
    socket->Remove(*item);
    // Only one suitcase rides at a time: one that arrives during a ride is handled like other
    // things, so draggableObject is not overwritten.
    if (IsSuitcase(*item) && !draggableObject) {
        draggableObject = item;
        // The scale takes nothing more until TPToOtherRoom releases this hold.
        scaleShut = Hold(socket->Collider());
        if (aud && !aud->IsPlaying())
            aud->Play();
        item->GetTransform().SetEulerAngles({0, 0, -90});
        suitcaseUntouchable = Hold(Ref<Engine::Collider2D>(item->Get<Engine::BoxCollider2D>()));
        if (doorAnim)
            doorAnim->PlayTheAnimation();
        riding.Restart(this, AfterSocketReceive(item));
        if (monitor)
            monitor->SetSprite(notOkSprite);
    } else {
        if (monitor)
            monitor->SetSprite(okSprite);
        // The previous clearing is called off so that it cannot wipe the new picture early: things
        // put down at 0 and 1.5 seconds clear the monitor at 3.5, not at 2.
        clearMonitor.Cancel();
        clearMonitor = After(*this, 2, &MWCAirportWeightMachine::NullifyPicture);
    }
    SetSorting(*item, draggableSorting);
}

// The ride takes 2 seconds. After the first the suitcase goes behind the door and the opening door
// is swapped for the closing one; when the tween ends, the suitcase is delivered.
Routine MWCAirportWeightMachine::AfterSocketReceive(Ref<MWDraggableObject> suitcase) {
    ride = Engine::Tween::Move(*suitcase, goToPos, 2).Ease(Engine::Ease::InSine).Name(moveName);
    co_await Seconds(1);
    if (suitcase) {
        SetSorting(*suitcase, 5); // behind the door
        Show(doorAnim, false);
        Show(doorAnimReversed, true);
        if (doorAnimReversed)
            doorAnimReversed->PlayTheAnimation();
    }
    // The wait looks at its own copy of the handle, so it follows this ride even if the member is
    // given another.
    const Engine::Tween watched = ride;
    co_await Until([watched] { return !watched.IsActive(); });
    TPToOtherRoom();
}

// Also correct with no suitcase, as when the arrow is tapped on an idle machine: the scale opens,
// the monitor clears, the sound stops and nothing is delivered.
void MWCAirportWeightMachine::TPToOtherRoom() {
    scaleShut.Release();
    NullifyPicture();
    if (aud && aud->IsPlaying())
        aud->Stop();
    Ref<MWDraggableObject> suitcase = draggableObject;
    // Cleared before the handover, so a repeated call finds no suitcase to deliver.
    draggableObject = {};
    if (!suitcase)
        return;
    suitcaseUntouchable.Release();
    if (socket)
        socket->Remove(*suitcase);
    // The suitcase comes out of the chute in the baggage room, not where the hall's belt left it; a chute that
    // refuses it (full, or not fitting) leaves it there.
    if (Ref<MWSocket> chute = Chute()) {
        suitcase->GetTransform().SetPosition(chute->GetTransform().Position());
        chute->Receive(*suitcase, true);
    } else
        Engine::LogWarning("[MWCAirportWeightMachine] no baggage room socket to take {}", suitcase->Owner().Name());
}

// The chute is named by its identifier alone where the scene cannot point at it (it stands in another room's file).
Ref<MWSocket> MWCAirportWeightMachine::Chute() const {
    if (Ref<MWSocket> chute = socketSecurityRoom.GetTarget<MWSocket>())
        return chute;
    Ref<Core::MWIdentifier> found;
    if (socketSecurityRoom.ID() != 0 && Core::MWIdentifier::TrySlowFind(socketSecurityRoom.ID(), found) && found)
        return found->Get<MWSocket>();
    return {};
}

// Both are stopped: left running, the routine would see its tween ended and call the delivery a
// second time.
void MWCAirportWeightMachine::ClickedOnArrow() {
    ride.Stop();
    riding.Stop();
    TPToOtherRoom();
}

void MWCAirportWeightMachine::WhenSaving() {
    riding.Stop();
    if (!draggableObject)
        return;
    ride.Stop();
    // Put at the belt's end first, so that without a chute the save finds the suitcase there and
    // not halfway along the belt.
    draggableObject->GetTransform().SetPosition(goToPos);
    TPToOtherRoom();
}

void MWCAirportWeightMachine::NullifyPicture() {
    if (monitor)
        monitor->SetSprite({});
}

void MWCAirportWeightMachine::SetSorting(MWDraggableObject& item, int order) {
    if (auto group = item.Get<Engine::SortingGroup>()) {
        group->SetSortingLayerName("S_INTERACTIVE");
        group->SetSortingOrder(order);
    }
}

MW_REGISTER(MWCAirportWeightMachine, MWBehaviour) {
    MW_FIELDS(MWCAirportWeightMachine, sound, okSprite, notOkSprite, arrowClickable, socketSecurityRoom, goToPos);
}

} // namespace Mirrowen::Locations
