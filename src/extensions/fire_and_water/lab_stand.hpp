// A laboratory stand: a burner goes into its place below and a flask into its place on top. While the burner burns
// under a flask, the flask bubbles and smokes in its colour from 1.2 s on, and at 5 s it bursts and is gone (back to
// its box). Taking the flask or the burner away, or putting out a burner the stand listens to, calls it all off.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBurner;
class MWEFlask;

class MWEStand : public MWBehaviour {
public:
    static constexpr float smokeDelay = 1.2f; // seconds from the start of an experiment to the smoke
    static constexpr float burstDelay = 5;    // and to the burst

    Ref<Engine::AudioClip> bubblingSound, explosionSound;
    Ref<MWSocket> underSocket; // the burner's place
    Ref<MWSocket> overSocket;  // the flask's place
    Ref<MWEInstantiateParticleSystem> explosion, smoke;

    void Explode();
    void StartSmoke();
    void StopSmoke();
    bool Smoking() const;
    Ref<MWEFlask> Flask() const { return flask; }
    Ref<MWEBurner> Burner() const { return burner; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEStand);
    void HandleReceivedUnderSocket(Ref<MWDraggableObject> received);
    void HandleRemovedUnderSocket(Ref<MWDraggableObject> removed);
    void HandleReceivedOverSocket(Ref<MWDraggableObject> received);
    void HandleRemovedOverSocket();
    void HandleSwitchDown();
    void StartExperiment();
    void StopExperiment();
    void SetSmoke(const MWEFlask& f);

    Ref<MWEFlask> flask;
    Ref<MWEBurner> burner;
    Ref<MWAudioController> bubbleAc;
};

} // namespace Mirrowen::Extensions
