// The doctor corner's medicines. Medicine A cures trouble 1, B trouble 2, C trouble 3 and D trouble 4, given to a
// child who is a patient with exactly that trouble: into one of her body sockets or over her mouth, as each medicine
// is wired. The cure shows nothing by itself; the next examination finds the child healthy.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/object/component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCPreschoolCures : public Engine::Behaviour {
public:
    enum class DelegateType { OnSocketReceive = 0, OnSocketEnter = 1, OnHoverEnter = 2 };
    struct Cure {
        Core::RComponent cure; // the medicine's draggable
        DelegateType subscription = DelegateType::OnSocketReceive;
    };

    std::vector<Cure> curesA, curesB, curesC, curesD;

    void HandleCure(Ref<Extensions::MWECharacterController> character, int solution);
    void HandleSubscription(const Cure& cure, int solutionType);
    void HandleUnsubscribe(const Cure& cure, int solutionType);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCPreschoolCures);
    template <int Solution>
    void HandleCureFor(Ref<MWSocket> socket);
    template <int Solution>
    void HandleHoverCureFor(Ref<MWHovering> hover);
    template <bool Hook>
    void Wire(const Cure& cure, int solution);
    template <bool Hook, int Solution, class Event>
    void WireTo(Event& event);
    void EachCure(void (MWCPreschoolCures::*step)(const Cure&, int));
};

// Names a medicine's kind on its bottle; the cures above go by their own lists.
class MWCPreschoolMedicine : public MWBehaviour {
public:
    enum class MedicineType { A = 0, B = 1, C = 2, D = 3 };
    MedicineType medicineType = MedicineType::A;

private:
    MW_REFLECTED(MWCPreschoolMedicine);
};

} // namespace Mirrowen::Locations
