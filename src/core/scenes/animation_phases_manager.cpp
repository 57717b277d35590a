/*
 * Plays groups of animations one group after another. WhenStarted picks the active scene loader,
 * reads from its arguments whether to skip, and starts ExecuteAnimations, which awaits the Execute
 * of each phase in turn. Without an active loader it logs an error and plays nothing.
 */
#include "core/scenes/animation_phases_manager.hpp"

#include <any>

#include "core/platform/fennick_utils.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_REGISTER(InvolvedAnimation, Engine::Behaviour) {
    type.Field<&InvolvedAnimation::alwaysAnimate>("alwaysAnimate");
}

using AnimationPhase = AnimationPhasesManager::AnimationPhase;

MW_REGISTER(AnimationPhase, Engine::NoBase) {
    type.Field<&AnimationPhase::animationsToPlay>("animationsToPlay");
    type.FullName("Mirrowen.Core.AnimationPhasesManager+AnimationPhase");
}

MW_REGISTER(AnimationPhasesManager, Engine::Behaviour) {
    type.Field<&AnimationPhasesManager::_animationsPhases>("_animationsPhases");
    type.Field<&AnimationPhasesManager::_supervisorSceneLoader>("_supervisorSceneLoader").Internal();
    type.Field<&AnimationPhasesManager::_skipAnimations>("_skipAnimations").Internal();
}

// Not a coroutine itself: the loop has started every animation by the time the caller gets the
// task to await.
Engine::Task<> AnimationPhase::Execute(bool skipAnimations) const {
    std::vector<Engine::Task<>> running;
    running.reserve(animationsToPlay.size());
    for (const Engine::Ref<InvolvedAnimation>& ref : animationsToPlay) {
        InvolvedAnimation* animation = ref.Get();
        if (!animation)
            continue;
        if ((!skipAnimations && !FennickUtils::IsLowEndDevice()) || animation->alwaysAnimate)
            running.push_back(animation->StartAnimation());
        else
            running.push_back(animation->StartMinimalAnimation());
    }
    return Engine::WhenAll(std::move(running));
}

void AnimationPhasesManager::WhenStarted() {
    std::vector<Engine::Ref<SupervisorSceneLoader>> loaders =
        MWUtilities::FindAllComponentsOfType<SupervisorSceneLoader>();
    _supervisorSceneLoader = nullptr;
    // The first loader that is active and enabled wins; later ones are not looked at.
    for (Engine::Ref<SupervisorSceneLoader>& l : loaders)
        if (l->IsActiveAndEnabled()) {
            _supervisorSceneLoader = l;
            break;
        }
    if (!_supervisorSceneLoader) {
        Engine::LogError("AnimationPhasesManager on {}: no active scene loader, no phase is played", Owner().Name());
        return;
    }
    // Only the type of the first argument counts: a lone false asks to skip, while 7 followed by
    // true does not. The chain of tests below keeps front() from being called on an empty list.
    SceneArgumentsRef args;
    // Any boolean first argument asks to skip, whatever its value.
    _skipAnimations = _supervisorSceneLoader->TryGetArgs(Owner().GetScene(), args) && args && !args->empty() &&
                      args->front().type() == typeid(bool);
    // Not awaited, so WhenStarted returns while the phases play on. The token must be this
    // component's, since the coroutine reads its members between waits.
    ExecuteAnimations(Engine::CancellationToken::WhenDestroyed(*this));
}

Engine::Task<> AnimationPhasesManager::ExecuteAnimations(Engine::CancellationToken cancel) {
    for (const AnimationPhase& phase : _animationsPhases) {
        co_await phase.Execute(_skipAnimations);
        // The manager may have been destroyed during the wait, so this comes before the loop
        // touches _animationsPhases again. The token is a parameter held by value and can still be
        // read then.
        if (cancel.IsCancelled())
            co_return;
    }
}

} // namespace Mirrowen::Core
