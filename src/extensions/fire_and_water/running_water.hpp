// Running water in a sink, a tub or a shower, worked by one tap or by two: a tapped tap turns the water on or off
// (its pictures swap, the water runs and sounds), and with a water surface to show the basin fills by scaling it
// up, a fixed amount a frame, and some time after the taps are shut drains at twice that. onFull comes when it is
// full, onEmptyingTub when a filled basin has drained below 0.9. The hotel's shower reads isPlaying.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEGrandparentsSinkController : public MWBehaviour {
public:
    Ref<MWEInstantiateParticleSystem> psInst;
    Ref<Engine::ParticleSystem> ps;
    Delegate onFull;
    Delegate onEmptyingTub;
    Ref<Engine::AudioClip> waterloopSound;
    Ref<Engine::Transform> scaleThis; // the water surface
    Vec3 speed;                       // scale added a frame while filling
    float time = 0;                   // seconds from shutting the taps to draining
    Ref<MWClickableObject> co1;
    bool handleSprite = true;
    Ref<MWClickableObject> co2;
    bool left = false, right = false;
    bool isPlaying = false;

    bool itsWater() const { return _itsWater; }
    void setItsWater(bool v) { _itsWater = v; }

    void ToggleSink(Ref<MWBehaviour> sender);
    void StartFilling();
    void StopFilling();
    void StartDecreasing();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEGrandparentsSinkController);
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    void WaterOn();
    void PlaySound();
    void StopSound();
    void SetParticles(bool on);
    Routine YFill();
    Routine YDrain();

    Ref<MWAudioController> aud;
    bool _itsWater = false;
    TimedCall decreasing; // the water starting to go down
};

} // namespace Mirrowen::Extensions
