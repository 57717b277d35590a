// A broom: pushed over the floor it swings from side to side and puffs dust at every turn and when it comes to
// rest; held still it runs out its swing and stands upright, and let go it stands upright at once. (Sweeping
// broken things away waits for breakable things to exist.)
#pragma once

#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBroom : public MWInteractive {
public:
    Ref<MWEInstantiateParticleSystem> psInstance; // the dust puff
    float offsetY = 0;                            // the brush point, above the broom's position
    float myAngle = 10;                           // degrees of the first half swing
    float myDuration = 0.2f;                      // seconds of the first half swing
    int movesAfterStop = 1;
    Ref<Engine::AudioClip> sound;
    float soundCooldown = 0.5f;

    Vec2 BrushPoint() const { return WorldPosition() + Vec2{0, offsetY}; }
    bool IsSwinging() const { return isPlaying; }
    int Puffs() const { return puffs; }

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (HasStarted())
            HandleBeforeSave();
    }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWEBroom);
    void Puff();
    void PlayAnimation();
    void ResetCooldown();
    void Upright();
    // A save finds it upright.
    void HandleBeforeSave();
    Routine MyMove(float angle, float duration, float direction, int n);

    Ref<MWAudioController> ac;
    Ref<Engine::ParticleSystem> _smokeParticle;
    Ref<MWDraggableObject> draggable;
    bool soundOnCooldown = false, isPlaying = false, canPlay = true, leftdir = false, moved = false;
    Vec2 prevPos;
    int puffs = 0;
};

} // namespace Mirrowen::Extensions
