/*
 * Places a released duck in one of two sockets and keeps it swimming in the water's one. The water
 * socket's received event starts Swim, which tests the level after each leg. When the water is low
 * the socket discards the duck, and the duck's own listener for that event returns it to its
 * default socket.
 */
#include "features/minigames/bear_bath/rubber_duck.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(RubberDuckyBehaviour, MWInteractive, defaultSocket, acceptedSocket, squeak);
MW_COMPONENT(WaterSocketController, Engine::Behaviour, duckDraggable, duckGO, collider, water, moveRight);

void RubberDuckyBehaviour::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    PlayOnce(*this, squeak);
    auto duck = GetObject<MWDraggableObject>();
    if (!duck)
        return;
    // Dropped before the duck changes place, so that a single subscription exists at a time.
    if (listened_)
        listened_->OnDiscardObject.Remove<&RubberDuckyBehaviour::Discarded>(this);
    listened_ = {};
    if (acceptedSocket && currentSocket == acceptedSocket)
        acceptedSocket->Receive(*duck);
    else if (defaultSocket)
        defaultSocket->Receive(*duck);
    currentSocket = {};
    // Listens to the nearest socket above the duck, whichever of the two took it.
    for (Engine::Transform* t = duck->GetTransform().Parent(); t; t = t->Parent())
        if (auto holder = t->Owner().Get<MWSocket>()) {
            listened_ = holder;
            holder->OnDiscardObject.Add<&RubberDuckyBehaviour::Discarded>(this);
            break;
        }
}

void RubberDuckyBehaviour::Discarded() {
    if (listened_)
        listened_->OnDiscardObject.Remove<&RubberDuckyBehaviour::Discarded>(this);
    listened_ = {};
    if (auto duck = GetObject<MWDraggableObject>(); duck && defaultSocket)
        defaultSocket->Receive(*duck);
}

void WaterSocketController::WhenStarted() {
    socket->OnReceivedObject.Add<&WaterSocketController::Received>(this);
}

// A missing water object counts as low. A scale of exactly 0.3 is enough; 0.29 is not.
bool WaterSocketController::Low() const {
    return !water || water->GetTransform().LocalScale().y < LowWater;
}

// The state is cleared and the collider released before the discard, so its listeners find a duck
// that no longer swims.
void WaterSocketController::SendBack() {
    swim.Stop();
    swimming_ = false;
    colliderOff = {};
    if (duckDraggable)
        socket->Discard(*duckDraggable);
}

void WaterSocketController::Received(Ref<MWDraggableObject> thing) {
    if (!thing || thing != duckDraggable)
        return;
    if (Low()) {
        SendBack();
        return;
    }
    if (duckGO)
        duckGO->GetTransform().SetLocalScale({-1, 1, 1});
    if (collider)
        colliderOff = Hold(collider);
    swimming_ = true;
    swim.Restart(this, Swim(0.1f));
}

// Each leg lasts four seconds and starts from where the last one ended. From x 0 the short first
// leg reaches 0.1, the next 2.8, then back to 0.1, so the duck turns around the mark at 2. The
// level is tested only between legs, so sinking water may take up to four seconds to send it back.
Routine WaterSocketController::Swim(float step) {
    while (duckGO) {
        Engine::Transform& duck = duckGO->GetTransform();
        const Vec3 from = duck.LocalPosition();
        co_await Over(4, [&](float t) { duck.SetLocalPosition({from.x + step * t, from.y, from.z}); });
        if (Low()) {
            SendBack();
            co_return;
        }
        const float x = duck.LocalPosition().x;
        if (x > 2) {
            duck.SetLocalScale({1, 1, 1});
            step = -2.7f;
        } else if (x < 2) {
            duck.SetLocalScale({-1, 1, 1});
            step = 2.7f;
        }
        moveRight = step > 0;
    }
}

} // namespace Mirrowen::Features
