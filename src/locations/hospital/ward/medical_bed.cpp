/*
 * Keeps the pose of a bed, its patient, its blanket and its extra placement surfaces in step with
 * a back-rest animation. Setup hooks the socket, waits for the back-rest, takes the first pose
 * from the animation's index and hooks the buttons. A button press turns touch off and plays the
 * animation, and the handler for the end it reaches turns touch back on and sets the raised or
 * flat pose. A patient who leaves a bed that is not flat sets the animation going as well.
 */
#include "locations/hospital/ward/medical_bed.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClickObjectAnimation;

void MWCHospitalMedicalBed::WhenStarted() {
    // Emptied first, so that a repeated start does not list the surfaces twice.
    col.clear();
    if (colliders)
        for (const Ref<Core::MWPlacementCollider>& surface :
             colliders->Owner().GetAllInChildren<Core::MWPlacementCollider>(true))
            col.push_back(surface);
    // The surfaces are in use only while the back-rest is up, so they stay off until Rotate turns
    // them on.
    ColliderEnable(false);
    setup.Restart(this, SetUp());
}

Routine MWCHospitalMedicalBed::SetUp() {
    if (bedSocket) {
        bedSocket->OnRemovedObject.Add<&MWCHospitalMedicalBed::HandleRemove>(this);
        bedSocket->OnReceivedObject.Add<&MWCHospitalMedicalBed::HandleAdd>(this);
        // What the bed holds is known once its socket has taken in what lies below it, at its own start.
        if (!bedSocket->Initialized())
            co_await Until([socket = bedSocket] { return !socket || socket->Initialized(); });
        PatientTouchable(true);
    }
    // The back-rest is bound by the load that follows the scene's creation: give it a moment.
    float waited = 0;
    while (waited < 5) {
        if (const Ref<Engine::SceneObject>& backRest = bed.Target()) {
            anim = backRest->Get<MWEClickObjectAnimation>();
            if (anim) {
                anim->onStartAnimReached.Add<&MWCHospitalMedicalBed::HandleStart>(this);
                anim->onEndAnimReached.Add<&MWCHospitalMedicalBed::HandleEnd>(this);
            }
            co_await Seconds(0.2f);
            break;
        }
        co_await Seconds(0.2f);
        waited += Engine::Now().deltaTime;
    }

    // The patient sits up only in a bed whose back-rest shows itself raised.
    const bool empty = !bedSocket || bedSocket->Count() == 0;
    // Raised means that the animation stands on its last object: index 4 of 5. The test for an
    // empty list comes first because size - 1 would be -1 there.
    if (!empty && anim && !anim->objects.empty() && anim->index == static_cast<int>(anim->objects.size()) - 1)
        Rotate();
    else
        RotateZero();

    if (anim) {
        // The buttons are told apart only by their order below the back-rest: the first raises it,
        // the second lowers it. Changing that order in the scene swaps their handlers.
        const std::vector<Ref<MWClickableObject>> buttons = anim->Owner().GetAllInChildren<MWClickableObject>(true);
        if (!buttons.empty()) {
            closedButton = buttons[0];
            closedButton->OnPointerDown.Add<&MWCHospitalMedicalBed::HandleClickClosed>(this);
        }
        if (buttons.size() > 1) {
            openButton = buttons[1];
            openButton->OnPointerDown.Add<&MWCHospitalMedicalBed::HandleClickOpen>(this);
        }
    }
    SetBlanket(!empty);
    setUp = true;
}

// Switches the socket's collider and the patient's together, so that neither reacts while the
// back-rest is moving.
void MWCHospitalMedicalBed::PatientTouchable(bool en) {
    if (!bedSocket)
        return;
    if (Ref<Engine::Collider2D> c = bedSocket->Collider())
        c->SetEnabled(en);
    if (const Ref<MWDraggableObject> patient = bedSocket->FirstChild())
        patient->SetColliders(en);
}

void MWCHospitalMedicalBed::BlanketTilt(float degrees) {
    // The tilt goes to the blanket's first child and not to the blanket itself. A blanket without
    // children is left alone.
    if (const Ref<Engine::SceneObject>& b = blanket.Target())
        if (b->GetTransform().ChildCount() > 0)
            b->GetTransform().Child(0)->SetLocalEulerAngles({0, 0, degrees});
}

void MWCHospitalMedicalBed::ColliderEnable(bool en) {
    for (const Ref<Core::MWPlacementCollider>& surface : col)
        if (surface) {
            surface->SetEnabled(en);
            if (Ref<Engine::Collider2D> c = surface->Collider())
                c->SetEnabled(en);
        }
}

// The spread and the folded blanket are always set to opposite states, so one call replaces one
// with the other.
void MWCHospitalMedicalBed::SetBlanket(bool en) {
    if (const Ref<Engine::SceneObject>& b = blanket.Target())
        b->SetActive(en);
    if (const Ref<Engine::SceneObject>& folded = blanket_folded.Target())
        folded->SetActive(!en);
}

void MWCHospitalMedicalBed::Rotate() {
    ColliderEnable(true);
    if (!bedSocket)
        return;
    const Ref<MWDraggableObject> patient = bedSocket->FirstChild();
    if (!patient) {
        // With nobody in the bed the raised pose is dropped, and RotateZero turns off the surfaces
        // that were turned on above.
        RotateZero();
        return;
    }
    // Angles are given as positive turns: 338 is 22 degrees back from flat, and the blanket's
    // 344.5 is 15.5 back.
    bedSocket->SetLocalRotation(338);
    patient->SetLocalRotation(PatientTurn());
    BlanketTilt(344.5f);
    bedSocket->SetLocalPositionY(-0.24f);
}

void MWCHospitalMedicalBed::RotateZero() {
    ColliderEnable(false);
    if (!bedSocket)
        return;
    bedSocket->SetLocalRotation(0);
    if (const Ref<MWDraggableObject> patient = bedSocket->FirstChild())
        patient->SetLocalRotation(PatientTurn());
    bedSocket->SetLocalPositionY(0);
    BlanketTilt(0);
}

void MWCHospitalMedicalBed::HandleClickClosed() {
    // An empty bed cannot be raised by its button. HandleClickOpen has no such test, so lowering
    // works without a patient.
    if (!bedSocket || bedSocket->Count() == 0)
        return;
    PatientTouchable(false);
    if (anim)
        anim->PlayAnimation(true);
    PlayOnce(*this, sound, {.at = this});
}

void MWCHospitalMedicalBed::HandleClickOpen() {
    PatientTouchable(false);
    if (anim)
        anim->PlayAnimation(true);
    if (bedSocket) {
        // The socket is laid flat at once, while the animation still runs. RotateZero finishes the
        // rest, such as the surfaces and the patient's own turn, when HandleStart is called.
        bedSocket->SetLocalRotation(0);
        bedSocket->SetLocalPosition({0, 0});
    }
    PlayOnce(*this, sound, {.at = this});
    BlanketTilt(0);
}

// The patient may have gone since the press, in which case Rotate falls back to the flat pose.
void MWCHospitalMedicalBed::HandleEnd() {
    PatientTouchable(true);
    Rotate();
}

void MWCHospitalMedicalBed::HandleStart() {
    isOn = false;
    PatientTouchable(true);
    RotateZero();
}

void MWCHospitalMedicalBed::HandleAdd() {
    SetBlanket(true);
}

void MWCHospitalMedicalBed::HandleRemove() {
    SetBlanket(false);
    if (bedSocket)
        bedSocket->SetLocalRotation(0);
    BlanketTilt(0);
    // At index 0 the back-rest is already down, so neither the sound nor the animation is played.
    // Otherwise HandleStart completes the flat pose once the animation is back at its start.
    if (anim && anim->index != 0) {
        PlayOnce(*this, sound, {.at = this});
        anim->PlayAnimation(true);
    }
    isOn = false;
}

MW_COMPONENT(MWCHospitalMedicalBed, MWBehaviour, bedSocket, blanket, blanket_folded, bed, isOn, sound, colliders,
             rotateRight);

} // namespace Mirrowen::Locations
