/*
 * Turns the end points of the door animations into changes of window pictures, colliders and seat
 * rules. MWCPoliceCarDoor looks after the windows of one door, while MWCPoliceCarDoors listens to
 * the doors below its own object and passes both events to Open. Open hangs the seat rules on the
 * sockets when a door opens and takes the same ones off when it shuts; the rules themselves count
 * what the seats hold at the moment they are asked.
 */
#include "locations/police/garage/car_doors.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClickObjectAnimation;

// The animation has to sit on the door's own object; without one the windows never swap.
void MWCPoliceCarDoor::WhenStarted() {
    anim = Get<MWEClickObjectAnimation>();
    if (!anim)
        return;
    anim->onEndAnimReached.Add<&MWCPoliceCarDoor::Anim_onEndAnimReached>(this);
    anim->onStartAnimReached.Add<&MWCPoliceCarDoor::Anim_onStartAnimReached>(this);
}

void MWCPoliceCarDoor::Anim_onEndAnimReached() {
    if (window_up)
        window_up->SetActive(false);
    if (window_down)
        window_down->SetActive(true);
}

void MWCPoliceCarDoor::Anim_onStartAnimReached() {
    if (window_up)
        window_up->SetActive(true);
    if (window_down)
        window_down->SetActive(false);
}

void MWCPoliceCarDoors::WhenStarted() {
    // The doors are gathered once, here, so a door added below this object later is not heard.
    for (const Ref<MWEClickObjectAnimation>& door : Owner().GetAllInChildren<MWEClickObjectAnimation>()) {
        door->onEndAnimReached.Add<&MWCPoliceCarDoors::DoorOpened>(this);
        door->onStartAnimReached.Add<&MWCPoliceCarDoors::DoorClosed>(this);
    }
}

Ref<MWSocket> MWCPoliceCarDoors::Seat(int child) const {
    if (!sitSockets || sitSockets->GetTransform().ChildCount() <= child)
        return {};
    return sitSockets->GetTransform().Child(child)->Owner().Get<MWSocket>();
}

// A missing seat counts as empty. Without seat 0, for example, Empty(0) stays true and seat 1 goes
// on refusing dolls, whereas a missing seat 1 never holds seat 0 back.
bool MWCPoliceCarDoors::Empty(int child) const {
    const Ref<MWSocket> seat = Seat(child);
    return !seat || seat->Count() == 0;
}

void MWCPoliceCarDoors::DoorOpened(Ref<MWBehaviour> sender) {
    // The sender's object name alone tells the doors apart: whatever is not named BACK_DOOR is
    // treated as a front door.
    Open(sender->Owner().Name() == BACK_DOOR, true);
}

void MWCPoliceCarDoors::DoorClosed(Ref<MWBehaviour> sender) {
    Open(sender->Owner().Name() == BACK_DOOR, false);
}

// The back door serves seats 2 and 3, a front door seats 0 and 1.
void MWCPoliceCarDoors::Open(bool back, bool open) {
    const Ref<MWSocket> nearSeat = Seat(back ? 2 : 0), farSeat = Seat(back ? 3 : 1);
    const Ref<Engine::PolygonCollider2D>& body = back ? clickableLeft : clickableRight;
    const Ref<Engine::BoxCollider2D>& seats = back ? sitLeft : sitRight;
    if (farSeat) {
        // The far seat's rule looks at the near seat: with the back door open, seat 3 ignores a
        // doll while Empty(2) is true.
        auto& far = farSeat->draggableIgnoreInterogations;
        if (open)
            back ? far.Add<&MWCPoliceCarDoors::IgnoreBackSockets>(this)
                 : far.Add<&MWCPoliceCarDoors::IgnoreFrontSockets>(this);
        else
            back ? far.Remove<&MWCPoliceCarDoors::IgnoreBackSockets>(this)
                 : far.Remove<&MWCPoliceCarDoors::IgnoreFrontSockets>(this);
        if (Ref<Engine::BoxCollider2D> c = farSeat->Get<Engine::BoxCollider2D>())
            c->SetEnabled(open);
    }
    if (nearSeat) {
        // The near seat's rule looks the other way: seat 2 ignores a newcomer while seat 3 holds
        // someone, even if seat 2 itself is empty.
        auto& near = nearSeat->draggableIgnoreInterogations;
        if (open)
            back ? near.Add<&MWCPoliceCarDoors::IgnoreBackSockets2>(this)
                 : near.Add<&MWCPoliceCarDoors::IgnoreFrontSockets2>(this);
        else
            back ? near.Remove<&MWCPoliceCarDoors::IgnoreBackSockets2>(this)
                 : near.Remove<&MWCPoliceCarDoors::IgnoreFrontSockets2>(this);
    }
    // The body and seat colliders are kept opposite to each other, so a touch meets the body while
    // the door is shut and the seats while it is open.
    if (body)
        body->SetEnabled(!open);
    if (seats)
        seats->SetEnabled(open);
}

MW_COMPONENT(MWCPoliceCarDoor, MWBehaviour, window_up, window_down);
MW_COMPONENT(MWCPoliceCarDoors, MWBehaviour, sitSockets, sitLeft, sitRight, clickableLeft, clickableRight);

} // namespace Mirrowen::Locations
