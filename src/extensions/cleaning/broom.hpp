// A broom: pushed over the floor it swings from side to side and puffs dust at every turn and when it comes to
// rest; held still it runs out its swing and stands upright, and let go it stands upright at once. (Sweeping
// broken things away waits for breakable things to exist.)
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEInstantiateParticleSystem;

class MWEBroom : public Core::MWInteractive {
public:
    Ref<MWEInstantiateParticleSystem> psInstance; // the dust puff
    float offsetY = 0;                            // the brush point, above the broom's position
    float myAngle = 10;                           // degrees of the first half swing
    float myDuration = 0.2f;                      // seconds of the first half swing
    int movesAfterStop = 1;
    Ref<Engine::AudioClip> sound;
    float soundCooldown = 0.5f;

    Engine::Vec2 BrushPoint() const { return WorldPosition() + Engine::Vec2{0, offsetY}; }
    bool IsSwinging() const { return isPlaying; }
    int Puffs() const { return puffs; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;

private:
    MW_REFLECTED(MWEBroom);
    void Puff();
    void PlayAnimation();
    void ResetCooldown();
    void Upright();
    // A save finds it upright.
    void HandleBeforeSave();
    Engine::Routine MyMove(float angle, float duration, float direction, int n);

    Ref<Core::MWAudioController> ac;
    Ref<Engine::ParticleSystem> _smokeParticle;
    Ref<Core::MWDraggableObject> draggable;
    bool soundOnCooldown = false, isPlaying = false, canPlay = true, leftdir = false, moved = false;
    Engine::Vec2 prevPos;
    int puffs = 0;
};

} // namespace Mirrowen::Extensions
