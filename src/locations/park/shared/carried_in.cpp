/*
 * Animates a received object from one point to another and reports it on arrival. OnReceivedObject
 * may refuse the object, otherwise it turns off its colliders and starts a tween whose completion
 * calls Arrive. Arrive turns the colliders on, raises OnReceived and then destroys the object,
 * tweens it back and discards it, or leaves it in place.
 */
#include "locations/park/shared/carried_in.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

Ref<MWSocket> MWCBrisko1ReceiveMove::FirstSocket() const {
    return GetInChildren<MWSocket>();
}

void MWCBrisko1ReceiveMove::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (discardPreviousItem) {
        Ref<MWSocket> socket = FirstSocket();
        // The newcomer is already counted here, so one earlier object and the new one make two.
        if (socket && socket->Count() == 2) {
            // Refused: it goes back to its pool and is neither carried nor reported.
            socket->Discard(*object);
            object->DestroyMe();
            return;
        }
    }
    object->SetWorldPosition(Vec2{moveFrom.x, moveFrom.y});
    object->SetWorldPositionZ(moveFrom.z);
    object->SetColliders(false);
    // One arrival, at the end of the move in, whatever `discardItem` says.
    Ref<MWCBrisko1ReceiveMove> self(this);
    // The callbacks hold references and test them, because either side may be gone when the tween
    // ends. With the default delay of 0.2 and duration of 1, the arrival comes about 1.2 seconds
    // after the reception.
    Engine::Tween::Move(*object, moveTo, moveDuration)
        .Delay(moveDelay)
        .Ease(easyType)
        .Name(MoveName)
        .OnStart([self] {
            if (self && self->receiveParticleSystem)
                self->receiveParticleSystem->Play();
        })
        .OnComplete([self, object] {
            if (self && object)
                self->Arrive(object);
        });
}

void MWCBrisko1ReceiveMove::Arrive(Ref<MWDraggableObject> object) {
    object->SetColliders(true);
    OnReceived.Raise(Ref<MWBehaviour>(this), object);
    // A listener may have destroyed the object during the event, so it is tested again.
    if (!object)
        return;
    // The flags are read after the event, so a listener can still set them for this arrival. If
    // both are set, destroyItem wins.
    if (destroyItem) {
        object->DestroyMe();
    } else if (discardItem) {
        Ref<MWCBrisko1ReceiveMove> self(this);
        Engine::Tween::Move(*object, moveFrom, moveDuration)
            .Delay(moveDelay)
            .Ease(easyType)
            .Name(MoveName)
            .OnComplete([self, object] {
                if (!self || !object)
                    return;
                // The discard waits for the end of the way back; until then the object still
                // counts towards the discardPreviousItem test.
                if (Ref<MWSocket> socket = self->FirstSocket())
                    socket->Discard(*object);
            });
    }
}

MW_REGISTER(MWCBrisko1ReceiveMove, MWResponse) {
    type.Fields<&MWCBrisko1ReceiveMove::moveFrom, &MWCBrisko1ReceiveMove::moveTo, &MWCBrisko1ReceiveMove::moveDuration,
                &MWCBrisko1ReceiveMove::moveDelay, &MWCBrisko1ReceiveMove::easyType,
                &MWCBrisko1ReceiveMove::destroyItem, &MWCBrisko1ReceiveMove::discardItem,
                &MWCBrisko1ReceiveMove::discardPreviousItem, &MWCBrisko1ReceiveMove::receiveParticleSystem>(
        "moveFrom", "moveTo", "moveDuration", "moveDelay", "easyType", "destroyItem", "discardItem",
        "discardPreviousItem", "receiveParticleSystem");
    type.Event<&MWCBrisko1ReceiveMove::OnReceived>("OnReceived");
}

} // namespace Mirrowen::Locations
