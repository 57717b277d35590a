/*
 * Runs a timed experiment once a lit burner and a flask are in their sockets together. The socket
 * handlers keep burner and flask current, and an arrival or a press of a watched switch leads to
 * StartExperiment, which colours the smoke and schedules StartSmoke and Explode by name.
 * StopExperiment takes both calls back and ends the smoke. Explode clears flask, so no new run
 * starts until another flask arrives.
 */
#include "extensions/fire_and_water/lab_stand.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/burner.hpp"
#include "extensions/fire_and_water/flask.hpp"

namespace Mirrowen::Extensions {

void MWEStand::WhenStarted() {
    if (underSocket) {
        underSocket->OnReceivedObject.Add<&MWEStand::HandleReceivedUnderSocket>(this);
        underSocket->OnRemovedObject.Add<&MWEStand::HandleRemovedUnderSocket>(this);
    }
    if (overSocket) {
        overSocket->OnReceivedObject.Add<&MWEStand::HandleReceivedOverSocket>(this);
        overSocket->OnRemovedObject.Add<&MWEStand::HandleRemovedOverSocket>(this);
    }
    // Assigns and tests in one step; when no controller is borrowed, bubbleAc stays null and the
    // bubbling is skipped.
    if ((bubbleAc = BorrowSound(*this, bubblingSound, {.at = this})))
        bubbleAc->SetLoop(true);
}

// Something without an MWEBurner leaves burner null, and nothing starts. A burner that arrives
// unlit has its switch watched, as the experiment must wait for it.
void MWEStand::HandleReceivedUnderSocket(Ref<MWDraggableObject> received) {
    burner = received ? received->Get<MWEBurner>() : nullptr;
    if (!burner)
        return;
    if (burner->isOn)
        StartExperiment();
    else if (burner->burnerSwitch)
        burner->burnerSwitch->OnPointerDown.Add<&MWEStand::HandleSwitchDown>(this);
}

void MWEStand::HandleReceivedOverSocket(Ref<MWDraggableObject> received) {
    flask = received ? received->Get<MWEFlask>() : nullptr;
    // Covers the flask that comes second, over a burner already lit.
    if (burner && burner->isOn)
        StartExperiment();
}

void MWEStand::HandleRemovedUnderSocket(Ref<MWDraggableObject> removed) {
    // Only a burner's switch was listened to; anything else that left has nothing to let go of.
    if (const Ref<MWEBurner> gone = removed ? removed->Get<MWEBurner>() : nullptr; gone && gone->burnerSwitch)
        gone->burnerSwitch->OnPointerDown.Remove<&MWEStand::HandleSwitchDown>(this);
    StopExperiment();
    burner = nullptr;
}

void MWEStand::HandleRemovedOverSocket() {
    StopExperiment();
    flask = nullptr;
}

// The burner has already turned itself on or off in its own handler of the same press.
void MWEStand::HandleSwitchDown() {
    if (burner && burner->isOn)
        StartExperiment();
    else
        StopExperiment();
}

// Without a flask nothing is scheduled. With one, the smoke comes at 1.2 s and the burst at 5 s,
// so it smokes for 3.8 s.
void MWEStand::StartExperiment() {
    if (!flask)
        return;
    SetSmoke(*flask);
    Engine::Invoke(*this, "StartSmoke", smokeDelay);
    Engine::Invoke(*this, "Explode", burstDelay);
}

void MWEStand::SetSmoke(const MWEFlask& f) {
    if (smoke)
        if (const Ref<Engine::ParticleSystem> ps = smoke->ParticleSystem())
            ps->startColor = f.particleColour;
}

void MWEStand::StartSmoke() {
    if (smoke)
        smoke->Play();
    if (bubbleAc)
        bubbleAc->Play();
}

void MWEStand::StopSmoke() {
    if (smoke)
        smoke->Stop();
    if (bubbleAc)
        bubbleAc->Stop();
}

bool MWEStand::Smoking() const {
    return smoke && smoke->ParticleSystem() && smoke->ParticleSystem()->IsEmitting();
}

// Both pending calls must go too. If a flask were swapped at 3 s and the old Explode stayed, the
// new one would burst at 5 s, after 2 s instead of its full 5.
void MWEStand::StopExperiment() {
    StopSmoke();
    Engine::CancelInvoke(*this, "Explode");
    Engine::CancelInvoke(*this, "StartSmoke");
}

void MWEStand::Explode() {
    if (!flask)
        return;
    if (explosion)
        explosion->Play();
    StopSmoke();
    // Fetched before flask is cleared, since DestroyMe is still to be called on it.
    const Ref<MWDraggableObject> gone = flask->Get<MWDraggableObject>();
    flask = nullptr;
    if (gone)
        gone->DestroyMe();
    PlayOnce(*this, explosionSound, {.at = this});
}

MW_REGISTER(MWEStand, MWBehaviour) {
    using S = MWEStand;
    MW_FIELDS(MWEStand, bubblingSound, explosionSound, underSocket, overSocket, explosion, smoke);
    // StartExperiment and StopExperiment use these two names as strings, so a rename has to be
    // made in all three places.
    type.Operation<&S::Explode>("Explode");
    type.Operation<&S::StartSmoke>("StartSmoke");
}

} // namespace Mirrowen::Extensions
