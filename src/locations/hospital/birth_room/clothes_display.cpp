/*
 * Resets dresses to their plain state through the outfit sockets of the mannequins below this
 * object. WhenStarted gathers those sockets, resets what already hangs there and subscribes to
 * each, so a dress hung up later takes the same path through SetCloth.
 */
#include "locations/hospital/birth_room/clothes_display.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/wearables/mannequin.hpp"

namespace Mirrowen::Locations {

void MWCHospitalSetPregnant::WhenStarted() {
    sockets.clear();
    for (const Ref<Extensions::MWECharacterMannequin>& stand :
         Owner().GetAllInChildren<Extensions::MWECharacterMannequin>(true)) {
        if (!stand || stand->bodyType == Extensions::CharacterBodyType::Baby)
            continue;
        // A stand without an outfit socket is passed over, so the list holds no empty entries.
        const Ref<MWSocket>& outfit = stand->socketData.outfit;
        if (!outfit)
            continue;
        sockets.push_back(outfit);
        if (const Ref<MWDraggableObject> hanging = outfit->FirstChild())
            SetCloth(hanging);
        outfit->OnReceivedObject.Add<&MWCHospitalSetPregnant::HandleRecieve>(this);
    }
}

void MWCHospitalSetPregnant::SetCloth(Ref<MWDraggableObject> outfit) {
    if (!outfit)
        return;
    // An outfit without a state machine is left as it is.
    if (const Ref<Engine::StateMachine> fsm = Engine::StateMachine::Find(outfit->Owner())) {
        fsm->SendEvent("isFalse");
        fsm->SetState("State 1");
    }
}

MW_COMPONENT(MWCHospitalSetPregnant, MWBehaviour);

} // namespace Mirrowen::Locations
