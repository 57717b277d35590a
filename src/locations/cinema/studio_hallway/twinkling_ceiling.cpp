/*
 * Gathers the star particle systems, then plays one at random on a repeating timer, or all of them
 * on a tap. Start runs two waits side by side: the list is filled after one second and the first
 * star is drawn after two, so the list comes first. A star found missing makes the whole gathering
 * start over.
 */
#include "locations/cinema/studio_hallway/twinkling_ceiling.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaStartStartsRandomly::WhenStarted() {
    initializing.Restart(this, Initialize());
}

Routine MWCCinemaStartStartsRandomly::Initialize() {
    Engine::StartRoutine(*this, FillParticlesIntoList());
    co_await Seconds(2);
    AnimateRandomStar();
}

// The list is built anew, never added to what an earlier start gathered.
Routine MWCCinemaStartStartsRandomly::FillParticlesIntoList() {
    co_await Seconds(1);
    psList.clear();
    for (const Engine::Transform* child : GetTransform().Children())
        if (child->Owner().ActiveSelf())
            if (Ref<Engine::ParticleSystem> ps = child->Owner().GetInChildren<Engine::ParticleSystem>(true))
                psList.push_back(ps);
}

void MWCCinemaStartStartsRandomly::AnimateRandomStar() {
    if (!psList.empty()) {
        // The index is used unchecked, so the draw must leave out its upper bound: three stars
        // allow 0, 1 or 2.
        const int i = Engine::GameRandom().Range(0, static_cast<int>(psList.size()));
        Engine::StartRoutine(*this, AnimateStar(psList[static_cast<std::size_t>(i)]));
    }
    // Set even when the list is empty, so the round goes on.
    next = After(*this, 4, &MWCCinemaStartStartsRandomly::AnimateRandomStar);
}

// The routine holds its own ps, by value, so it outlasts a clearing of psList during the wait.
Routine MWCCinemaStartStartsRandomly::AnimateStar(Ref<Engine::ParticleSystem> ps) {
    if (!ps) {
        psList.clear();
        next.Cancel();
        initializing.Restart(this, Initialize());
        co_return;
    }
    co_await Seconds(Engine::GameRandom().Range(0.2f, 1.f));
    // Asked again because the star may have gone during the wait.
    if (ps)
        ps->Play();
}

void MWCCinemaStartStartsRandomly::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PlayOnce(*this, sound, {.at = this, .distance = 0.5f});
    for (const Ref<Engine::ParticleSystem>& ps : psList)
        Engine::StartRoutine(*this, AnimateStar(ps));
}

MW_REGISTER(MWCCinemaStartStartsRandomly, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaStartStartsRandomly);
    type.Field<&MWCCinemaStartStartsRandomly::sound>("sound").Private();
    type.Operation<&MWCCinemaStartStartsRandomly::AnimateRandomStar>("AnimateRandomStar");
}

} // namespace Mirrowen::Locations
