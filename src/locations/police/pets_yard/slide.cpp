/*
 * Carries whatever lands in the slide's socket through one ride. MWCPoliceSlide centres the
 * arrival and plays RUN; MWCPoliceAnimatorPlaying then follows the socket's local x, sounding
 * first the tires and then the planks, and lets everything go when its state ends. The drag
 * collider switched off on arrival comes back on only at that exit, or at start if a pet is found
 * on board. MWCPoliceAnimatorSounds holds the sources that the state plays.
 */
#include "locations/police/pets_yard/slide.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_clothes.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEPetController;

namespace {
void SetDragCollider(MWDraggableObject& draggable, bool enabled) {
    if (Ref<Core::MWPhysics> physics = draggable.Physics())
        if (Ref<Engine::Collider2D> collider = physics->DraggableCollider())
            collider->SetEnabled(enabled);
}
void Play(const Ref<MWAudioController>& ac) {
    if (ac)
        ac->Play();
}
void Stop(const Ref<MWAudioController>& ac) {
    if (ac)
        ac->Stop();
}
} // namespace

void MWCPoliceSlide::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    animator = Get<Engine::Animator>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCPoliceSlide::Socket_OnReceivedObject>(this);
    // A ride saved with a pet on board is not resumed: the slide rests and the pet gets off.
    if (Ref<MWEPetController> pet = socket->GetInChildren<MWEPetController>(true)) {
        // Arriving in the socket switched this collider off for the ride, so it is put back for
        // the pet to be dragged again.
        if (Ref<MWDraggableObject> d = pet->Get<MWDraggableObject>())
            SetDragCollider(*d, true);
        if (animator)
            animator->Play(REST);
        // The socket goes back to its origin before it lets go, so the pet gets off at the resting
        // place and not partway along.
        socket->GetTransform().SetLocalPosition({0, 0, 0});
        socket->DiscardAll();
    }
}

void MWCPoliceSlide::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    SetDragCollider(*draggable, false);
    if (Ref<MWDraggableObject> first = socket->FirstChild()) {
        Engine::Transform& t = first->GetTransform();
        // Only x and y are zeroed; z is kept, so the depth it arrived with stays.
        t.SetLocalPosition({0, 0, t.LocalPosition().z});
    }
    if (animator)
        animator->Play(RUN);
}

void MWCPoliceAnimatorSounds::WhenStarted() {
    const Engine::Component* at = this;
    if (GetTransform().ChildCount() > 1)
        at = GetTransform().Child(1);
    ac = BorrowSound(*this, tireSound, {.at = at});
    ac2 = BorrowSound(*this, woodSound, {.at = at});
    slideAc = BorrowSound(*this, slideSound, {.at = at});
}

void MWCPoliceAnimatorPlaying::SetHatCollider(bool enabled) {
    if (petHat)
        if (Ref<Engine::BoxCollider2D> box = petHat->Get<Engine::BoxCollider2D>())
            box->SetEnabled(enabled);
}

void MWCPoliceAnimatorPlaying::StateEntered(Engine::Animator& animator) {
    // What the last ride left in these fields is replaced on each entry, and the rider is looked
    // up afresh.
    slideTime = Engine::Time() + FIRST_SLIDE_SOUND;
    tireOver = false;
    sounds = animator.Get<MWCPoliceAnimatorSounds>();
    slideSocket = animator.GetInChildren<MWSocket>(true);
    particle = animator.GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    pet = slideSocket ? slideSocket->GetInChildren<MWEPetController>(true) : Ref<MWEPetController>();
    petHat = pet ? pet->socketData.hat : Ref<MWSocket>();
    SetHatCollider(false);
}

void MWCPoliceAnimatorPlaying::StateUpdated(Engine::Animator&) {
    if (!slideSocket)
        return;
    const float x = slideSocket->GetTransform().LocalPosition().x;
    // Past slidePos a pet still wearing something loses what is in its hat socket.
    if (x > slidePos && pet && petHat && pet->GetInChildren<Extensions::MWEPetWearable>(true))
        petHat->DiscardAll();
    if (x < TIRES_END) {
        TireSound();
    } else {
        tireOver = true;
        if (sounds)
            Stop(sounds->ac);
    }
    // The planks wait for tireOver, raised once x has reached TIRES_END; x alone could also let
    // them sound at the start of the ride.
    if (x < PLANKS_END && tireOver)
        WoodSound();
    else if (sounds)
        Stop(sounds->ac2);
    const float now = Engine::Time();
    if (now > slideTime) {
        slideTime = now + pauseTimeSlide;
        if (sounds)
            Play(sounds->slideAc);
    }
}

void MWCPoliceAnimatorPlaying::TireSound() {
    const float now = Engine::Time();
    // Asked on each update below TIRES_END, so this gate spaces the plays: with a pauseTime of
    // 0.5, a play at 10.0 is followed by none until after 10.5.
    if (now <= tireNextTime)
        return;
    tireNextTime = now + pauseTime;
    if (sounds)
        Play(sounds->ac);
}

void MWCPoliceAnimatorPlaying::WoodSound() {
    const float now = Engine::Time();
    if (now <= woodNextTime)
        return;
    woodNextTime = now + pauseTimeWood;
    if (sounds)
        Play(sounds->ac2);
}

void MWCPoliceAnimatorPlaying::StateExited(Engine::Animator&) {
    SetHatCollider(true);
    if (particle)
        particle->Play();
    if (slideSocket) {
        // The drag collider comes back on before DiscardAll, while the rider can still be found
        // under the socket.
        Ref<MWEPetController> riding = slideSocket->GetInChildren<MWEPetController>(true);
        if (riding)
            if (Ref<MWDraggableObject> d = riding->Get<MWDraggableObject>())
                SetDragCollider(*d, true);
        slideSocket->DiscardAll();
    }
    // Uses the pet noted on entry, as the socket has just been emptied.
    if (pet)
        pet->ChangeToSit();
    if (sounds)
        Stop(sounds->slideAc);
}

MW_REGISTER(MWCPoliceSlide, MWBehaviour) {}
MW_REGISTER(MWCPoliceAnimatorSounds, MWBehaviour){
    MW_FIELDS(MWCPoliceAnimatorSounds, tireSound, woodSound, slideSound)} MW_REGISTER(MWCPoliceAnimatorPlaying,
                                                                                      Engine::AnimatorStateBehaviour) {
    MW_FIELDS(MWCPoliceAnimatorPlaying, slidePos, tireOver, tireNextTime, pauseTime, woodNextTime, pauseTimeWood,
              slideTime, pauseTimeSlide)
}

} // namespace Mirrowen::Locations
