// The ward's bed: a patient laid in it is tucked under the blanket, and two buttons on its back-rest raise her to sit
// up and lower her again. Taking her out of a raised bed brings the back-rest down by itself.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCHospitalMedicalBed : public MWBehaviour {
public:
    Ref<MWSocket> bedSocket;   // the patient's place; it turns with the back-rest
    Core::RGameObject blanket; // spread over the patient; its first child tilts with the back-rest
    Core::RGameObject blanket_folded;
    Core::RGameObject bed; // the back-rest: its frame animation, and the two buttons below it
    bool isOn = false;
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Transform> colliders; // the surfaces of the raised back-rest
    bool rotateRight = false;         // the patient lies turned the other way

    void Rotate();
    void RotateZero();
    void ColliderEnable(bool en);
    void SetBlanket(bool en);
    Ref<Extensions::MWEClickObjectAnimation> BackRest() const { return anim; }
    bool IsSetUp() const { return setUp; }

protected:
    void WhenStarted() override;

private:
    Routine SetUp();
    void HandleStart();
    void HandleEnd();
    void HandleClickClosed();
    void HandleClickOpen();
    void HandleAdd();
    void HandleRemove();
    void PatientTouchable(bool en);
    void BlanketTilt(float degrees);
    float PatientTurn() const { return rotateRight ? 270.f : 90.f; }

    std::vector<Ref<Core::MWPlacementCollider>> col;
    Ref<MWClickableObject> closedButton, openButton;
    Ref<Extensions::MWEClickObjectAnimation> anim;
    RoutineSlot setup;
    bool setUp = false;
};

} // namespace Mirrowen::Locations
