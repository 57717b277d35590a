/*
 * Passes a ball from the hoop's socket to the one below the net, with the rim's collider off
 * meanwhile. The hoop's socket reports twice: BeforeBasket notes the ball's gravity scale, then
 * Basket hands the ball on. Out lets it go from the lower socket and gives it that scale back.
 * gravityScale is the link between the two ends and holds the value of one ball at a time.
 */
#include "locations/grandparents/kids_room/basketball_hoop.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Locations {

void MWCGranparentsBasketballNet::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCGranparentsBasketballNet::BeforeBasket>(this);
    socket->OnReceivedObject.Add<&MWCGranparentsBasketballNet::Basket>(this);
    if (exitSocket)
        exitSocket->OnReceivedObject.Add<&MWCGranparentsBasketballNet::Out>(this);
}

void MWCGranparentsBasketballNet::Rim(bool on) {
    Core::MWUtilities::ComponentSetActive<Engine::Collider2D>(RCollider.Target().Get(), on);
}

void MWCGranparentsBasketballNet::BeforeBasket(Ref<MWDraggableObject> ball) {
    if (Ref<Core::MWPhysics> physics = ball->Physics())
        if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
            gravityScale = body->GravityScale();
}

void MWCGranparentsBasketballNet::Basket(Ref<MWDraggableObject> ball) {
    Rim(false);
    socket->DiscardAll();
    if (exitSocket)
        exitSocket->Receive(*ball);
    // The rim comes back by time and not by where the ball is, so colliderEnableDelay must be long
    // enough for the ball to fall clear.
    closing = After(*this, colliderEnableDelay, [this] { Rim(true); });
}

void MWCGranparentsBasketballNet::Out(Ref<MWDraggableObject> ball) {
    exitSocket->DiscardAll();
    if (Ref<Core::MWPhysics> physics = ball->Physics())
        if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
            body->SetGravityScale(gravityScale);
}

MW_COMPONENT(MWCGranparentsBasketballNet, MWBehaviour, RCollider, exitSocket, colliderEnableDelay);

} // namespace Mirrowen::Locations
