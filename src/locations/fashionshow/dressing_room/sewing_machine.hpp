// The sewing machine of the dressing room. With a spool in its thread slot and a hat in its work place, whichever
// came first, it sews for a second and the hat comes out with one of its decorations, picked at random. Neither the
// hat nor the spool can be taken while the needle runs; a save meanwhile finishes the sewing first.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCFashionShowSewingMachine : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<Engine::Animator> anim;
    Ref<MWSocket> threadSocket;

    void AddDecorToHat();
    void Stop();
    bool Sewing() const { return decorating.Pending() || stopping.Pending(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFashionShowSewingMachine);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> hat);
    void Socket_OnRemovedObject();
    void ThreadSocket_OnReceivedObject();
    void Sew(MWDraggableObject& hat);

    Ref<MWSocket> socket;
    Ref<Engine::SceneObject> DecorGroup;
    Ref<MWDraggableObject> hat;
    Ref<MWAudioController> sewing;
    std::vector<Held> hatHeld, threadHeld;
    TimedCall decorating, stopping;
};

} // namespace Mirrowen::Locations
