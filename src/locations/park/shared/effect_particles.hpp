// Small pieces of the park's particles: an effect that takes itself away once its particles have died
// (MWCBrisko1DestroyDeadPS), a switch that lets balloons be popped from the start (MWCBrisko1ParticleTapEnabler), and
// an emitter of waves of particles in random colours with random little bursts (MWCBrisko1ParticlesEmmitter).
#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1OnClickParticle;

class MWCBrisko1DestroyDeadPS : public MWBehaviour {
public:
    std::string hint = "Destroy particle system what has this script if the particle system has no particles.";
    bool checkFromStart = true;
    bool destroyOnStart = false;
    float destroyDelay = 0;
    Ref<Engine::ParticleSystem> particleSys;

    void StartCheck();

protected:
    void WhenStarted() override;

private:
    Routine Check();
    Routine DestroyAfter(float seconds);
};

class MWCBrisko1ParticleTapEnabler : public MWBehaviour {
public:
    Ref<MWCBrisko1OnClickParticle> particleTap;

protected:
    void WhenStarted() override;
};

class MWCBrisko1ParticlesEmmitter : public MWBehaviour {
public:
    struct Wave {
        int count = 30;
        float delay = 0;
        float duration = 2;
        bool hasRandomColor = true;
        std::vector<Color> colors; // none: any colour
    };
    struct SubEmiters {
        std::vector<Ref<Engine::ParticleSystem>> items;
        Engine::SubEmitterTrigger type = Engine::SubEmitterTrigger::Death;
        Engine::SubEmitterInherit properties = Engine::SubEmitterInherit::Color;
    };

    Ref<Engine::ParticleSystem> ps;
    std::vector<Wave> waves;
    SubEmiters subEmitters;

    void Emit(int count);
    void StopEmitAllWave() { StopAllRoutines(); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { StopAllRoutines(); }

private:
    Routine RunWave(Wave wave);
    Color RandomColor(const Wave& wave) const;
    void SetRandomSubEmitter();
};

} // namespace Mirrowen::Locations
