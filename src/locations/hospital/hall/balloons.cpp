/*
 * Tells unblown balloons from other items and gives sockets and a trigger area their rules for
 * them. The kind number comes from the item's value holder through ItemKind, which both the
 * unblown test and the catcher use. The growing socket works over time instead: each balloon it
 * receives gets its own Watch routine, which ends when the balloon is grown, has left or is gone.
 */
#include "locations/hospital/hall/balloons.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

// On false, kind is left untouched, so callers must test the result before they read it.
bool ItemKind(const Engine::SceneObject& object, int& kind) {
    const Ref<Extensions::MWEDataHolder> data = object.Get<Extensions::MWEDataHolder>();
    if (!data)
        return false;
    kind = data->ints;
    return true;
}

bool IsUnblownBalloon(const MWDraggableObject& draggable) {
    int kind = 0;
    if (!ItemKind(draggable.Owner(), kind) || kind != BalloonKind)
        return false;
    const Vec2 s = draggable.Scale();
    const float dx = s.x - 1, dy = s.y - 1;
    // Compares the squared distance from (1, 1), so rounding errors up to about 0.00001 still
    // count as full size. A scale of (1, 0.5) gives 0.25 and counts as unblown; so does one larger
    // than 1.
    return dx * dx + dy * dy >= 1e-10f;
}

// --- A socket for balloons still to be blown.

void MWCAcceptBalloon::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCAcceptBalloon::IgnoreBalloon>(this);
}

bool MWCAcceptBalloon::IgnoreBalloon(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !IsUnblownBalloon(*draggable);
}

// --- A socket where a balloon grows.

void MWCBalloonInSocket::SetTrigger(const Engine::SceneObject& balloon) {
    for (const Ref<Engine::StateMachine>& machine : balloon.GetAllInChildren<Engine::StateMachine>(true))
        if (machine)
            machine->SendEvent("OnTrigger");
}

void MWCBalloonInSocket::WhenStarted() {
    for (const Ref<MWDraggableObject>& balloon : socket->DraggablesList())
        if (balloon)
            SetTrigger(balloon->Owner());
    socket->OnReceivedObject.Add<&MWCBalloonInSocket::HandleSpawn>(this);
}

void MWCBalloonInSocket::HandleSpawn(Ref<MWDraggableObject> balloon) {
    Engine::StartRoutine(*this, Watch(balloon));
    SetTrigger(balloon->Owner());
}

Routine MWCBalloonInSocket::Watch(Ref<MWDraggableObject> balloon) {
    auto touchable = [&balloon](bool on) {
        if (Ref<Core::MWPhysics> physics = balloon ? balloon->Physics() : nullptr)
            if (Ref<Engine::Collider2D> collider = physics->DraggableCollider())
                collider->SetEnabled(on);
    };
    touchable(false);
    while (balloon) {
        co_await Seconds(WatchInterval);
        if (!balloon)
            co_return;
        // Repeated each round, so a collider switched on in the meantime is shut again within
        // about 0.2 seconds.
        touchable(false);
        const Ref<MWSprites> sprites = balloon->Sprites();
        // A balloon without sprites never counts as grown; its watch ends when it leaves the
        // socket or is gone.
        const bool grown = sprites && sprites->GetTransform().LocalScale().x >= 1;
        if (!socket->Contains(*balloon) || grown) {
            touchable(true);
            co_return;
        }
    }
}

// --- The catcher under the ceiling.

void MWCBalloonDestroy::WhenTriggerEnter(Engine::Collider2D& other) {
    // An empty list catches nothing.
    if (ids.empty())
        return;
    const Ref<MWDraggableObject> draggable = other.Owner().Get<MWDraggableObject>();
    int kind = 0;
    if (!draggable || !ItemKind(draggable->Owner(), kind))
        return;
    if (std::find(ids.begin(), ids.end(), kind) != ids.end())
        draggable->DestroyMe();
}

MW_COMPONENT(MWCAcceptBalloon, MWBehaviour);
MW_COMPONENT(MWCBalloonInSocket, MWBehaviour);
MW_COMPONENT(MWCBalloonDestroy, MWBehaviour, ids);

} // namespace Mirrowen::Locations
