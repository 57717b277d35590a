/*
 * Sits dolls down and shuts or opens their hands. The hand blocker turns its socket's events into
 * SetHands calls, and the seat calls the same entry directly for the dolls it finds below itself.
 * Seat and bench both collect their dolls through DollsBelow, so a doll on the menu's shelf is
 * never made to sit by them.
 */
#include "locations/park/shared/seats.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
// Every doll on the object or below it, switched off ones too, that is not waiting on the bottom menu's shelf.
std::vector<Ref<MWECharacterController>> DollsBelow(const Engine::SceneObject& object) {
    std::vector<Ref<MWECharacterController>> dolls;
    for (const Ref<MWECharacterController>& doll : object.GetAllInChildren<MWECharacterController>(true))
        if (!doll->IsInMenu())
            dolls.push_back(doll);
    return dolls;
}

// Shutting first discards what the hand holds, then turns its colliders off. Opening only turns
// the colliders on again; what was discarded does not come back. A doll may lack either hand.
void SetHands(MWECharacterController& doll, bool open) {
    for (const Ref<MWSocket>& hand : {doll.socketData.leftHand, doll.socketData.rightHand}) {
        if (!hand)
            continue;
        if (!open)
            hand->DiscardAll();
        hand->SetColliders(open);
    }
}
} // namespace

void MWCBrisko1HandDisabler::HandleReceivedItem(const Engine::Component& target) {
    // Anything draggable may arrive here; what carries no doll controller is ignored.
    if (Ref<MWECharacterController> doll = target.Get<MWECharacterController>())
        SetHands(*doll, false);
}

void MWCBrisko1HandDisabler::HandleRemovedItem(const Engine::Component& target) {
    if (Ref<MWECharacterController> doll = target.Get<MWECharacterController>())
        SetHands(*doll, true);
}

void MWCBrisko1HandDisabler::WhenEnabled() {
    // Takes in what is already below the object when it is switched on, as no receive event need
    // come for it.
    for (const Ref<MWDraggableObject>& draggable : Owner().GetAllInChildren<MWDraggableObject>(true))
        HandleReceivedItem(*draggable);
}

void MWCBrisko1HandDisabler::OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    MWResponse::OnDiscardObject(sender, object);
    // Discarding and removing both open the hands. Should both be reported for one doll, the
    // second call only sets the colliders to the state they already have.
    HandleRemovedItem(*object);
}

void MWCBrisko1HandDisabler::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    MWResponse::OnReceivedObject(sender, object);
    HandleReceivedItem(*object);
}

void MWCBrisko1HandDisabler::OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    MWResponse::OnRemovedObject(sender, object);
    HandleRemovedItem(*object);
}

MW_COMPONENT(MWCBrisko1HandDisabler, MWResponse);

void MWCBrisko1CharacterSit::SitAll() {
    // The blocker is optional: without one on this same object the dolls sit with their hands left
    // as they are.
    Ref<MWCBrisko1HandDisabler> hands = Get<MWCBrisko1HandDisabler>();
    for (const Ref<MWECharacterController>& doll : DollsBelow(Owner())) {
        doll->ChangeToSit();
        if (hands)
            hands->HandleReceivedItem(*doll);
    }
}

void MWCBrisko1CharacterSit::WhenEnabled() {
    SitAll();
    // The call above seats the dolls at once; this second pass catches those that were switched on
    // later in the same frame and stood up again.
    Engine::StartRoutine(*this, SitWhenAllAreOn());
}

Routine MWCBrisko1CharacterSit::SitWhenAllAreOn() {
    co_await Engine::EndOfFrame();
    SitAll();
}

MW_COMPONENT(MWCBrisko1CharacterSit, MWBehaviour);

void MWCBrisko1CharacterSitter::SitAllTarget() {
    // Unlike a seat, the bench leaves hands alone even if a target has a blocker.
    for (const Core::RGameObject& target : targets)
        if (Engine::SceneObject* object = target)
            for (const Ref<MWECharacterController>& doll : DollsBelow(*object))
                doll->ChangeToSit();
}

MW_REGISTER(MWCBrisko1CharacterSitter, MWBehaviour) {
    type.Field<&MWCBrisko1CharacterSitter::targets>("targets");
    type.Operation<&MWCBrisko1CharacterSitter::SitAllTarget>("SitAllTarget");
}

} // namespace Mirrowen::Locations
