// The pets' slide. A pet put on its seat is carried along the course by the slide's animator: through the tyres,
// over the wooden planks and down the slide, with the tyre, plank and slide sounds on the way; halfway it loses its
// hat, and at the end it is put down sitting, with a puff. A slide saved with a pet on board starts at rest again and
// lets the pet off.
#pragma once

#include "engine/animation/animator.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEPetController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// Starts a run when the seat receives a pet.
class MWCPoliceSlide : public MWBehaviour {
public:
    static constexpr const char* REST = "PetArea";
    static constexpr const char* RUN = "New State";

protected:
    void WhenStarted() override;

private:
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
    Ref<Engine::Animator> animator;
};

// The course's three sounds, placed at the slide's second child, for the run to play and stop.
class MWCPoliceAnimatorSounds : public MWBehaviour {
public:
    Ref<Engine::AudioClip> tireSound, woodSound, slideSound;
    Ref<MWAudioController> ac, ac2, slideAc; // tyres, planks, slide

protected:
    void WhenStarted() override;
};

// What happens along one run: it follows the run's state of the slide's animator.
class MWCPoliceAnimatorPlaying : public Engine::AnimatorStateBehaviour {
public:
    static constexpr float FIRST_SLIDE_SOUND = 3.5f, TIRES_END = 3.113f, PLANKS_END = 7.78f;

    float slidePos = 3.926059f; // where along the course the hat falls off
    bool tireOver = false;
    float tireNextTime = 0.7f, pauseTime = 0.9f;
    float woodNextTime = 3, pauseTimeWood = 0.65f;
    float slideTime = 0, pauseTimeSlide = 6;

    MWCPoliceAnimatorPlaying() { state = MWCPoliceSlide::RUN; }

    void StateEntered(Engine::Animator& animator) override;
    void StateUpdated(Engine::Animator& animator) override;
    void StateExited(Engine::Animator& animator) override;
    void TireSound();
    void WoodSound();

private:
    void SetHatCollider(bool enabled);

    Ref<MWSocket> slideSocket;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<MWCPoliceAnimatorSounds> sounds;
    Ref<Extensions::MWEPetController> pet;
    Ref<MWSocket> petHat;
};

} // namespace Mirrowen::Locations
