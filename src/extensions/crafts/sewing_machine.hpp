// A sewing machine with three places: stuffing, thread and a fabric cut-out. Once all three hold their part it
// whirs for half a second, puffs, the stuffing and the thread are used up and the cut-out turns into a finished
// doll that sits in the fabric place. The cut-out knows the finished doll, kept hidden until it is sewn.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWESewingDoll : public MWBehaviour {
public:
    Ref<Core::MWDraggableObject> doll; // the finished doll, hidden until then
    Core::MWSocketTag temp;            // how the doll sits in the fabric place

    // Brings the finished doll out into the place that holds the cut-out.
    void SpawnDoll();

protected:
    void WhenEnabled() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWESewingDoll);
};

class MWESewingMachine : public Engine::Behaviour {
public:
    Ref<Engine::AudioClip> sewingMachine;
    Ref<MWEInstantiateParticleSystem> delayPuff, smokePuff;
    Ref<MWSocket> stufflingSocket, stringSocket, fabricSocket;

    bool Sewing() const { return sewing.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESewingMachine);
    void Received(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> d);
    void Puffs();
    Engine::Routine Sew(Ref<Core::MWDraggableObject> thread, Ref<Core::MWDraggableObject> cutOut,
                        Ref<Core::MWDraggableObject> stuffing);

    Ref<Core::MWAudioController> ac;
    Engine::RoutineSlot sewing;
};

} // namespace Mirrowen::Extensions
