/*
 * Drives three separate pieces of furniture. The cabinet switches colliders when its door
 * animation reports either end. A drawer's tap holds its own collider and starts a slide, and
 * SetThings completes the move by flipping isOpen and releasing the collider, so isOpen keeps the
 * old state for the whole slide. The mirrors are decided once, at start.
 */
#include "locations/weddinghall/wedding_store/cabinet.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

// --- The cabinet.

void MWCWeddingCabinetSocket::WhenStarted() {
    const Ref<Extensions::MWEClickObjectAnimation> animation = door.GetTarget<Extensions::MWEClickObjectAnimation>();
    if (!animation)
        return;
    animation->onStartAnimReached.Add<&MWCWeddingCabinetSocket::AnimStartReached>(this);
    animation->onEndAnimReached.Add<&MWCWeddingCabinetSocket::AnimEndReached>(this);
    // The events tell of later changes only, so the state at start comes from the animation's
    // index: 0 puts the things out of reach, any other value within reach.
    SetReachable(animation->index != 0);
}

// Whatever stands in the cabinet, and any socket it carries, can be taken only while the door is open.
void MWCWeddingCabinetSocket::SetReachable(bool on) {
    // Looked up afresh on each call, so things put in or taken out since the last one are
    // accounted for.
    for (const Ref<MWDraggableObject>& thing : Owner().GetAllInChildren<MWDraggableObject>(true)) {
        if (const Ref<Core::MWPhysics> physics = thing->Physics())
            if (const Ref<Engine::Collider2D> drag = physics->DraggableCollider())
                drag->SetEnabled(on);
        for (const Ref<MWSocket>& held : thing->Owner().GetAllInChildren<MWSocket>(true))
            if (const Ref<Engine::BoxCollider2D> box = held->Get<Engine::BoxCollider2D>())
                box->SetEnabled(on);
    }
}

// --- The drawers.

void MWCWeddingDrawers::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCWeddingDrawers::Tapped>(this);
}

void MWCWeddingDrawers::PlaceSocket(float y) {
    if (!socket)
        return;
    const Vec3 p = socket->LocalPosition();
    socket->SetLocalPosition({p.x, y, p.z});
}

void MWCWeddingDrawers::Tapped() {
    if (deaf.Holding())
        return;
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    if (!isOpen) {
        PlayOnce(*this, open);
        // The socket comes in as the drawer begins to open but goes away only in SetThings, once
        // it has shut, so it stays in place through both slides.
        PlaceSocket(SocketOpenY);
        slide.Restart(this, Slide(OpenAt));
    } else {
        PlayOnce(*this, close);
        slide.Restart(this, Slide({0, 0}));
    }
}

// A drawer caught sliding by a save gets there first, so that the save holds it open or shut, and touchable.
void MWCWeddingDrawers::WhenSaving() {
    if (!slide.IsRunning())
        return;
    // Stopped first, so that the routine cannot reach its own SetThings and flip isOpen a second
    // time. isOpen still tells where the slide began, hence the target is the opposite end: true
    // means it was closing, towards {0, 0}.
    slide.Stop();
    const Vec2 to = isOpen ? Vec2{0, 0} : OpenAt;
    if (movingDrawer) {
        const Vec3 p = movingDrawer->LocalPosition();
        movingDrawer->SetLocalPosition({to.x, to.y, p.z});
    }
    SetThings();
}

Routine MWCWeddingDrawers::Slide(Vec2 to) {
    if (movingDrawer) {
        Ref<Engine::Transform> drawer = movingDrawer;
        const Vec3 from = drawer->LocalPosition();
        // From shut, t = 0.5 on the way to OpenAt gives {-0.05, -0.135}; z is kept. The drawer is
        // checked at each step because it may be destroyed during the slide.
        co_await Over(MoveTime, [drawer, from, to](float t) {
            if (!drawer)
                return false;
            drawer->SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
            return true;
        });
    }
    SetThings();
}

// Flips the state instead of setting it, so it must run exactly once a slide.
void MWCWeddingDrawers::SetThings() {
    isOpen = !isOpen;
    if (!isOpen)
        PlaceSocket(SocketAwayY);
    deaf.Release();
}

// --- The mirrors.

void MWCWeddingMirrorLowEndDevice::WhenStarted() {
    // Exactly 600 keeps the mirrors; 599 destroys them.
    if (Engine::Device::MemoryMB() >= LeastMemoryMB)
        return;
    for (const Ref<Engine::SceneObject>& mirror : {leftMirror, rightMirror})
        if (mirror)
            Engine::Destroy(*mirror);
}

MW_COMPONENT(MWCWeddingCabinetSocket, MWBehaviour, door);
MW_REGISTER(MWCWeddingDrawers, MWBehaviour) {
    MW_FIELDS(MWCWeddingDrawers, movingDrawer, socket, open, close, isOpen);
    type.Operation<&MWCWeddingDrawers::SetThings>("SetThings");
}
MW_COMPONENT(MWCWeddingMirrorLowEndDevice, MWBehaviour, leftMirror, rightMirror);

} // namespace Mirrowen::Locations
