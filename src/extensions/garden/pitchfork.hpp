// A pitchfork: held with its tip over hay it rakes, with a raking sound and a puff of hay a second and a half after
// it got there, and again about every two seconds while it stays. Moving off the hay cancels a rake on its way. Over
// a withered plant in a garden hole it rakes the same way, and the rake clears the plant out.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESeedHole;

class MWEPitchFork : public MWInteractive {
public:
    Ref<MWEInstantiateParticleSystem> partInst; // the hay puff
    Ref<Engine::Transform> target;              // the tip
    Ref<Engine::AudioClip> rakingSound;
    bool isOver = false, alreadyCalled = false;

    void PlayParticleSystem();
    void Reset();

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEPitchFork);
    bool OverHay();

    Ref<MWESeedHole> witheredBelow; // a withered plant under the tip, which a rake clears away
    TimedCall raking;               // the puff of hay
    TimedCall resetting;            // the end of a rake
};

} // namespace Mirrowen::Extensions
