/*
 * A doll received by the socket closes the socket's collider and starts YJump, which steps through
 * the plank's frames while moving the socket along with the tip. Jump then lets the doll go with a
 * push, and the collider opens again after the rest.
 */
#include "locations/hotel/pool/diving_board.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCJumpdeck::WhenStarted() {
    socket = GetInChildren<MWSocket>();
    if (socket) {
        socket->OnBeforeReceivedObject.Add<&MWCJumpdeck::HandleRecieve>(this);
        socket->SetCollider(true);
        socket->SetLocalPosition({0, 0});
    }
    // The tip's place at rest, half bent and fully bent, relative to the board; YJump picks from
    // these by index.
    pos = {{0, 0, 0}, {0.082f, -0.073f, 0}, {0.076f, -0.18f, 0}};
    for (const Ref<Engine::SceneObject>& frame : plank)
        if (frame)
            frame->SetActive(false);
    if (!plank.empty() && plank[0])
        plank[0]->SetActive(true);
}

void MWCJumpdeck::HandleRecieve() {
    socket->SetCollider(false);
    jumping.Restart(this, YJump());
}

Routine MWCJumpdeck::YJump() {
    PlayOnce(*this, jumpSound, {.delay = 0.2f, .at = this});
    // The tip goes down and comes back up: rest, half, full, half, rest; later frames keep the last.
    static constexpr int Bend[] = {0, 1, 2, 1, 0};
    // With five frames the bend takes 0.25 seconds and is lowest at the third, 0.18 below rest. A
    // sixth frame would use the last entry of Bend again, and an empty plank goes straight to the
    // throw.
    for (std::size_t i = 0; i < plank.size(); ++i) {
        const Vec3 tip = pos[static_cast<std::size_t>(Bend[std::min<std::size_t>(i, 4)])];
        if (i >= 1 && plank[i - 1])
            plank[i - 1]->SetActive(false);
        if (plank[i])
            plank[i]->SetActive(true);
        Engine::Tween::Move(socket->Owner(), WorldPosition3() + tip, FrameTime);
        co_await Seconds(FrameTime);
    }
    socket->SetLocalPosition({0, 0});
    Jump();
    co_await Seconds(Rest);
    socket->SetCollider(true);
}

void MWCJumpdeck::Jump() {
    // Jump is also registered as an operation, so it checks for a socket and a doll itself.
    if (!socket)
        return;
    const Ref<MWDraggableObject> jumper = socket->FirstChild();
    if (!jumper)
        return;
    // With jumpLenght -15 and offsetX 2 the push across falls between -17 and -13.
    const float rx = Engine::GameRandom().Range(-offsetX, offsetX);
    const float ry = Engine::GameRandom().Range(-offsetY, offsetY);
    socket->Remove(*jumper);
    jumper->BeginDrop();
    // The body must stop being kinematic before the push, since a kinematic body does not react to
    // forces.
    if (const Ref<Core::MWPhysics> physics = jumper->Physics()) {
        physics->SetKinematic(false);
        physics->AddForce({jumpLenght - rx, jumpHeight - ry}, Engine::ForceMode2D::Impulse);
    }
    jumper->UpdateSorting(socket->SortingOrder(), Core::SpriteLayer::S_INTERACTIVE);
}

MW_REGISTER(MWCJumpdeck, MWBehaviour) {
    using F = MWCJumpdeck;
    MW_FIELDS(MWCJumpdeck, plank, jumpLenght, jumpHeight, offsetX, offsetY, jumpSound);
    type.Operation<&F::Jump>("Jump");
}

} // namespace Mirrowen::Locations
