/*
 * Something put into the outer socket hides the brick in socketBrick, and its removal shows it
 * again. The brick stays in its place throughout; only its colliders and its sprites' object are
 * switched. Around an arrival the brick place's box collider is turned on briefly by a routine of
 * its own.
 */
#include "locations/police/basement/brick_hiding_place.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

void SetBox(const Ref<MWSocket>& socket, bool on) {
    if (socket)
        if (const Ref<Engine::BoxCollider2D> box = socket->Owner().Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

} // namespace

void MWCPoliceInsideBrickSockets::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCPoliceInsideBrickSockets::Start() {
    socket->OnReceivedObject.Add<&MWCPoliceInsideBrickSockets::SocketReceive>(this);
    socket->OnRemovedObject.Add<&MWCPoliceInsideBrickSockets::SocketRemove>(this);
    socket->OnBeforeReceivedObject.Add<&MWCPoliceInsideBrickSockets::Socket_OnBeforeReceivedObject>(this);
    // A brick that is there from the start has its place's box switched on for a tenth of a second
    // and then left off. An empty brick place keeps its box as it was set.
    if (socketBrick && socketBrick->Count() > 0) {
        SetBox(socketBrick, true);
        co_await Seconds(0.1f);
        SetBox(socketBrick, false);
    }
}

void MWCPoliceInsideBrickSockets::Socket_OnBeforeReceivedObject() {
    Engine::StartRoutine(*this, DisableColl());
}

Routine MWCPoliceInsideBrickSockets::DisableColl() {
    SetBox(socketBrick, true);
    co_await Seconds(0.2f);
    SetBox(socketBrick, false);
}

void MWCPoliceInsideBrickSockets::SetBrick(bool shown) {
    if (!socketBrick)
        return;
    const Ref<MWDraggableObject> brick = socketBrick->FirstChild();
    if (!brick)
        return;
    // The brick's own object stays active, so only the sprites' object tells a hidden brick from a
    // shown one. Code that asks whether a brick is in sight must look there.
    brick->SetColliders(shown);
    if (const Ref<MWSprites> sprites = brick->Sprites())
        sprites->Owner().SetActive(shown);
}

void MWCPoliceInsideBrickSockets::SocketReceive() {
    if (particle) {
        const Vec3 at = socket->GetTransform().Position();
        Engine::Transform& puff = particle->GetTransform();
        // Only x and y follow the socket; the effect keeps its own z, and with it its depth in the
        // scene.
        puff.SetPosition({at.x, at.y, puff.Position().z});
        particle->Play();
    }
    SetBrick(false);
}

void MWCPoliceInsideBrickSockets::SocketRemove() {
    // Here the box is turned on with no timed switch-off, unlike in Start and DisableColl, and the
    // brick becomes visible and touchable again.
    SetBox(socketBrick, true);
    SetBrick(true);
}

MW_COMPONENT(MWCPoliceInsideBrickSockets, MWBehaviour, socketBrick, particle);

} // namespace Mirrowen::Locations
