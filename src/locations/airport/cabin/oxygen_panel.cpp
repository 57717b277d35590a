#include "locations/airport/cabin/oxygen_panel.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "locations/airport/cabin/mask_tube.hpp"

namespace Mirrowen::Locations {

void MWCAirportOxygenMaskDoor::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    moving.Restart(this, OpenDoor());
}

void MWCAirportOxygenMaskDoor::CloseDoor() {
    moving.Restart(this, ICloseDoor());
}

Routine MWCAirportOxygenMaskDoor::Slide(float fromX, float toX, float fromScale, float toScale) {
    Engine::Transform& t = GetTransform();
    co_await Over(0.5f, [&](float u) {
        const Vec3 p = t.LocalPosition(), s = t.LocalScale();
        t.SetLocalPosition({fromX + (toX - fromX) * u, p.y, p.z});
        t.SetLocalScale({fromScale + (toScale - fromScale) * u, s.y, s.z});
    });
}

Routine MWCAirportOxygenMaskDoor::OpenDoor() {
    shut = Hold(Get<Engine::Collider2D>());
    co_await Slide(doorRightPos, doorLeftPos, 1, 0.5f);
    if (maskStuff)
        maskStuff->ReleaseMask();
}

Routine MWCAirportOxygenMaskDoor::ICloseDoor() {
    co_await Slide(doorLeftPos, doorRightPos, 0.5f, 1);
    shut.Release();
}

void MWCAirportOxygenMaskDoor::ShowOpen() {
    moving.Stop();
    shut = Hold(Get<Engine::Collider2D>());
    Engine::Transform& t = GetTransform();
    const Vec3 p = t.LocalPosition(), s = t.LocalScale();
    t.SetLocalPosition({doorLeftPos, p.y, p.z});
    t.SetLocalScale({0.5f, s.y, s.z});
}

namespace {
// A stowed mask lies still and out of reach of fingers: the hatch is the way to it.
void Stow(MWDraggableObject& mask) {
    if (auto physics = mask.Physics()) {
        physics->SetSimulated(false);
        physics->SetEnabled(false);
    }
}
} // namespace

// The scene starts with the mask stowed.
void MWCAirportOxygenMask::WhenStarted() {
    if (Ref<MWSocket> socket = GetObject<MWSocket>())
        if (Ref<MWDraggableObject> mask = socket->FirstChild()) {
            Stow(*mask);
            if (hose)
                hose->Hide();
        }
}

void MWCAirportOxygenMask::ReleaseMask() {
    moving.Restart(this, DoMaskStuff());
}

Ref<Engine::SortingGroup> MWCAirportOxygenMask::TubeGroup() const {
    return hose ? hose->GetInChildren<Engine::SortingGroup>(true) : Ref<Engine::SortingGroup>();
}

void MWCAirportOxygenMask::SetHolder(float y) {
    if (!o2Set)
        return;
    Engine::Transform& t = o2Set->GetTransform();
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, y, p.z});
}

Routine MWCAirportOxygenMask::MoveHolder(float fromY, float toY) {
    co_await Over(0.5f, [&](float u) { SetHolder(fromY + (toY - fromY) * u); });
}

// The drop: the tube is drawn to where the mask rests, the holder comes down, and the mask falls out on its tube.
Routine MWCAirportOxygenMask::DoMaskStuff() {
    dropped = true;
    Ref<Engine::SortingGroup> group = TubeGroup();
    if (group)
        group->SetSortingOrder(8);
    if (hose)
        hose->HandleHold();
    co_await NextFrame();
    if (hose)
        hose->HandleRelease();
    co_await MoveHolder(o2SetTopPos, o2SetBotPos);
    if (group)
        group->SetSortingOrder(20);
    Ref<MWSocket> socket = GetObject<MWSocket>();
    if (!socket)
        co_return;
    Ref<MWDraggableObject> mask = socket->FirstChild();
    if (mask)
        if (auto physics = mask->Physics()) {
            // The stowing switched the mask's physics off as well as its body: both come back, or a mask taken out
            // a second time would not answer a finger.
            physics->SetEnabled(true);
            physics->SetSimulated(true);
        }
    // The socket stays shut while the mask is out, or it would catch the mask again at once; the stowing opens it
    // (OpenForStowing).
    socket->DiscardAll();
    // The mask hangs on its tube in front of the passenger below, where a finger finds it, rather than dropping onto
    // a passenger's head behind her.
    if (mask) {
        mask->StopFalling();
        if (auto physics = mask->Physics())
            physics->SetKinematic(true);
        mask->SetWorldPosition(socket->WorldPosition() + Vec2{0, -hangBelow});
        mask->SetSortingOrder(hangingOrder);
        if (hose)
            hose->HandleHold();
    }
}

void MWCAirportOxygenMask::OpenForStowing() {
    if (Ref<MWSocket> socket = GetObject<MWSocket>())
        socket->SetCollider(true);
}

// The socket takes its mask in as the scene starts, too: only a mask coming back from a drop raises the holder.
void MWCAirportOxygenMask::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Stow(*object);
    if (!dropped)
        return;
    dropped = false;
    moving.Restart(this, RecoverMask());
}

Routine MWCAirportOxygenMask::RecoverMask() {
    Ref<Engine::SortingGroup> group = TubeGroup();
    if (Ref<MWSocket> socket = GetObject<MWSocket>())
        socket->SetCollider(false);
    if (group)
        group->SetSortingOrder(8);
    co_await MoveHolder(o2SetBotPos, o2SetTopPos);
    if (hose)
        hose->Hide();
    if (door)
        door->CloseDoor();
}

// Nothing of the panel is stored: a mask restored out of its socket finds the holder down and the hatch open, as
// after a drop, so that it can be stowed again.
void MWCAirportOxygenMask::WhenLoaded() {
    Ref<MWSocket> socket = GetObject<MWSocket>();
    if (!socket)
        return;
    if (socket->Count() > 0) {
        if (hose)
            hose->Hide();
        return;
    }
    moving.Stop();
    dropped = true;
    SetHolder(o2SetBotPos);
    if (Ref<Engine::SortingGroup> group = TubeGroup())
        group->SetSortingOrder(20);
    if (door)
        door->ShowOpen();
    if (hose)
        hose->HandleHold();
}

MW_COMPONENT(MWCAirportOxygenMaskDoor, MWInteractive, doorRightPos, doorLeftPos, maskStuff);
MW_COMPONENT(MWCAirportOxygenMask, MWResponse, o2Set, o2SetTopPos, o2SetBotPos, door, hose);

} // namespace Mirrowen::Locations
