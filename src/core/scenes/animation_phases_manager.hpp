// Plays the opening choreography of an overlay scene: phases one after another, the animations of a phase together,
// the next phase once all of them have finished. A scene opened with a boolean as its first argument, or one running
// on a low-end device, plays each animation's short form unless that animation always plays in full.
//
// The sequence starts with the component, once, and runs on its own; a failing animation ends it after its phase
// has settled, and the failure is logged. It stops when the manager is destroyed.
#pragma once

#include <vector>

#include "core/scenes/involved_animation.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

class AnimationPhasesManager : public Engine::Behaviour {
public:
    struct AnimationPhase {
        std::vector<Engine::Ref<InvolvedAnimation>> animationsToPlay;

        // Starts every animation of the phase before waiting for any; completes when all have, failing with the
        // first failure. Animations that are gone are passed over.
        Engine::Task<> Execute(bool skipAnimations) const;
    };

    std::vector<AnimationPhase> _animationsPhases;

    bool SkipAnimations() const { return _skipAnimations; }
    Engine::Ref<SupervisorSceneLoader> SupervisorLoader() const { return _supervisorSceneLoader; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AnimationPhasesManager);
    Engine::Task<> ExecuteAnimations(Engine::CancellationToken cancel);

    Engine::Ref<SupervisorSceneLoader> _supervisorSceneLoader;
    bool _skipAnimations = false;
};

} // namespace Mirrowen::Core
