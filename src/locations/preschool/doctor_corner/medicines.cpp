/*
 * Connects draggable medicines to the patient register. At start the four lists are walked and a
 * handler for the chosen event is added to each medicine that resolves; at destruction the same
 * walk takes the handlers off again. When such an event fires, its handler searches upward from
 * the socket or hover region for a character and hands it on with the solution number of the
 * medicine's list. The register then decides whether the child's condition changes.
 */
#include "locations/preschool/doctor_corner/medicines.hpp"

#include <type_traits>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/preschool/doctor_corner/patient_register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolCures::WhenStarted() {
    EachCure(&MWCPreschoolCures::HandleSubscription);
}

void MWCPreschoolCures::WhenDestroyed() {
    EachCure(&MWCPreschoolCures::HandleUnsubscribe);
}

// The solution number comes from the list's place and not from the entry: curesC sits at index 2,
// so its entries go out with 3. Adding and removing share this walk, so both see the same pairs of
// entry and number.
void MWCPreschoolCures::EachCure(void (MWCPreschoolCures::*step)(const Cure&, int)) {
    const std::vector<Cure>* lists[] = {&curesA, &curesB, &curesC, &curesD};
    for (int solution = 1; solution <= 4; ++solution)
        for (const Cure& cure : *lists[solution - 1])
            (this->*step)(cure, solution);
}

template <int Solution>
void MWCPreschoolCures::HandleCureFor(Ref<MWSocket> socket) {
    HandleCure(socket->GetInParent<Extensions::MWECharacterController>(true), Solution);
}

template <int Solution>
void MWCPreschoolCures::HandleHoverCureFor(Ref<MWHovering> hover) {
    HandleCure(hover->GetInParent<Extensions::MWECharacterController>(true), Solution);
}

// The event hands on no solution number, so the number is built into the handler as a template
// argument. Adding and removing pick the handler by the same rule, so removal names the very
// function that was added.
template <bool Hook, int Solution, class Event>
void MWCPreschoolCures::WireTo(Event& event) {
    // A hover region hands on the region, a socket the socket.
    constexpr auto handler = [] {
        if constexpr (std::is_same_v<Event, MWBehaviour::DelegateHovering>)
            return &MWCPreschoolCures::HandleHoverCureFor<Solution>;
        else
            return &MWCPreschoolCures::HandleCureFor<Solution>;
    }();
    if constexpr (Hook)
        event.template Add<handler>(this);
    else
        event.template Remove<handler>(this);
}

template <bool Hook>
void MWCPreschoolCures::Wire(const Cure& cure, int solution) {
    // An entry whose medicine does not resolve is skipped, in wiring and unwiring alike.
    const Ref<MWDraggableObject> medicine = cure.cure.GetTarget<MWDraggableObject>();
    if (!medicine)
        return;
    // The number is a run-time value, but a template argument must be fixed at compile time, hence
    // one case for each number. A number outside 1 to 4 wires nothing.
    auto wire = [&](auto& event) {
        switch (solution) {
        case 1:
            WireTo<Hook, 1>(event);
            break;
        case 2:
            WireTo<Hook, 2>(event);
            break;
        case 3:
            WireTo<Hook, 3>(event);
            break;
        case 4:
            WireTo<Hook, 4>(event);
            break;
        default:
            break;
        }
    };
    switch (cure.subscription) {
    case DelegateType::OnHoverEnter:
        wire(medicine->OnOverHoverEnter);
        break;
    case DelegateType::OnSocketEnter:
        wire(medicine->OnOverSocketEnter);
        break;
    case DelegateType::OnSocketReceive:
        wire(medicine->OnOverSocketRecieve);
        break;
    }
}

void MWCPreschoolCures::HandleSubscription(const Cure& cure, int solutionType) {
    Wire<true>(cure, solutionType);
}

void MWCPreschoolCures::HandleUnsubscribe(const Cure& cure, int solutionType) {
    Wire<false>(cure, solutionType);
}

void MWCPreschoolCures::HandleCure(Ref<Extensions::MWECharacterController> character, int solution) {
    if (!character)
        return;
    const Ref<Core::MWIdentifier> identifier = Core::MWUtilities::GetIdentifier(*character);
    MWCPreschoolPatients* patients = MWCPreschoolPatients::Instance;
    if (!identifier || !patients)
        return;
    // The result is not needed: a child with condition 2 who gets solution 3 simply keeps
    // condition 2.
    if (patients->CheckForPatient(identifier->ID) != MWCPreschoolPatients::NotRegistered)
        patients->TryCurePatient(identifier->ID, solution);
}

MW_ENUM(MWCPreschoolCures::DelegateType, OnSocketReceive, OnSocketEnter, OnHoverEnter);
MW_STRUCT(MWCPreschoolCures::Cure, cure, subscription);
MW_COMPONENT(MWCPreschoolCures, Engine::Behaviour, curesA, curesB, curesC, curesD);
MW_ENUM(MWCPreschoolMedicine::MedicineType, A, B, C, D);
MW_COMPONENT(MWCPreschoolMedicine, MWBehaviour, medicineType);

} // namespace Mirrowen::Locations
