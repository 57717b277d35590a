// The polisher: held on a car's body it hums, sprays polish and spins its pad (three pictures, a tenth of a second
// each, again and again); held anywhere else, or let go, it falls quiet and stops spraying.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageBuffer : public MWBehaviour {
public:
    // The physics layer of the cars' bodies, which the pad feels for.
    static constexpr int CarBodyLayer = 29;

    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<Engine::SceneObject> sprite1, sprite2, sprite3; // sprite1 is the pad at rest
    bool started = false;
    Ref<Engine::AudioClip> Sound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageBuffer);
    void Held(Ref<MWBehaviour> sender, Vec2 position);
    void Released();
    void StopSpinning();
    Routine Spin();
    Required<MWDraggableObject> draggable{this};
    Ref<MWAudioController> SoundCtrl;
    RoutineSlot spin;
};

} // namespace Mirrowen::Locations
