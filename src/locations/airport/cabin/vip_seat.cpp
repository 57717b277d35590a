/*
 * Switches the seat between two arrangements and moves the passenger between their sockets. A
 * button first rearranges the pictures, colliders and pocket, then carries the passenger, then
 * sets `isSeat`, and finally schedules a check. That check goes by `isSeat` at the time it runs
 * and carries from the hidden arrangement to the shown one.
 */
#include "locations/airport/cabin/vip_seat.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}
void Touchable(const Ref<MWClickableObject>& b, bool on) {
    if (!b)
        return;
    if (auto c = b->Get<Engine::Collider2D>())
        c->SetEnabled(on);
}
// The place is a socket found among the arrangement's children; without an arrangement the result
// is empty, and Carry does nothing.
Ref<MWSocket> PlaceOf(const Ref<Engine::SceneObject>& arrangement) {
    return arrangement ? arrangement->GetInChildren<MWSocket>(true) : Ref<MWSocket>();
}
} // namespace

void MWCAirportVIPSeat::WhenStarted() {
    if (seatBtn)
        seatBtn->OnPointerDown.Add<&MWCAirportVIPSeat::OnSeatClicked>(this);
    if (layBtn)
        layBtn->OnPointerDown.Add<&MWCAirportVIPSeat::OnLayClicked>(this);
    // Only a reclined seat is arranged here; an upright one keeps the scene's own setup.
    if (!isSeat)
        Arrange(false);
}

// Each button has an on and an off picture. The button of the current arrangement shows its on
// picture and loses its collider, so only the other one can be tapped.
void MWCAirportVIPSeat::Arrange(bool upright) {
    Show(seatOnSpr, upright);
    Show(seatOffSpr, !upright);
    Touchable(seatBtn, !upright);
    Show(layOnSpr, !upright);
    Show(layOffSpr, upright);
    Touchable(layBtn, upright);
    Show(seatSeating, upright);
    Show(seatSeatingSprite, upright);
    Show(seatLaying, !upright);
    Show(seatLayingSprite, !upright);
    if (seatPockets) {
        Engine::Transform& t = seatPockets->GetTransform();
        const Vec3 p = t.LocalPosition();
        // Only x changes, by 1.21 between the two arrangements.
        t.SetLocalPosition({upright ? 3.448f : 2.238f, p.y, p.z});
    }
}

void MWCAirportVIPSeat::Carry(const Ref<Engine::SceneObject>& from, const Ref<Engine::SceneObject>& to,
                              bool firstOnly) {
    Ref<MWSocket> source = PlaceOf(from), target = PlaceOf(to);
    if (!source || !target)
        return;
    Ref<MWDraggableObject> passenger;
    // The later check looks at the socket's first child alone and accepts it if a doll is on or
    // below it. The carry at a tap searches everything under the socket for a doll and needs the
    // draggable on the doll's own object.
    if (firstOnly) {
        Ref<MWDraggableObject> first = source->FirstChild();
        if (first && first->GetInChildren<Extensions::MWECharacterController>(true))
            passenger = first;
    } else if (auto doll = source->GetInChildren<Extensions::MWECharacterController>(true)) {
        passenger = doll->Get<MWDraggableObject>();
    }
    // The passenger must be held by the source socket itself; a doll found deeper, inside
    // something else, stays where it is.
    if (!passenger || !source->Contains(*passenger))
        return;
    // Released from the old socket before the new one receives it, so that two sockets never hold
    // the passenger at once.
    source->Discard(*passenger);
    target->Receive(*passenger);
}

void MWCAirportVIPSeat::OnSeatClicked() {
    // Drops a check still pending from an earlier tap, so quick switching leaves just one, timed
    // from the last tap.
    check.Cancel();
    if (!isSeat) {
        Arrange(true);
        Carry(seatLaying, seatSeating, false);
        isSeat = true;
    }
    check = After(*this, 0.2f, &MWCAirportVIPSeat::DoCheckAgainOnChange);
}

void MWCAirportVIPSeat::OnLayClicked() {
    check.Cancel();
    if (isSeat) {
        Arrange(false);
        Carry(seatSeating, seatLaying, false);
        isSeat = false;
    }
    check = After(*this, 1.f, &MWCAirportVIPSeat::DoCheckAgainOnChange);
}

void MWCAirportVIPSeat::DoCheckAgainOnChange() {
    if (isSeat)
        Carry(seatLaying, seatSeating, true);
    else
        Carry(seatSeating, seatLaying, true);
}

MW_COMPONENT(MWCAirportVIPSeat, MWBehaviour, seatBtn, layBtn, seatSeating, seatLaying, seatPockets, seatSeatingSprite,
             seatLayingSprite, seatOnSpr, seatOffSpr, layOnSpr, layOffSpr, isSeat);

} // namespace Mirrowen::Locations
