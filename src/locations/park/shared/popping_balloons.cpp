/*
 * Hands each burst to the component that ends it, which plays one randomly picked sound and starts
 * a routine to destroy the burst's object after the given seconds.
 */
#include "locations/park/shared/popping_balloons.hpp"

#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1OnClickParticle::Popped(Engine::SceneObject& burst, float seconds) {
    Ref<MWCBrisko1DestroyParticle> end = burst.Get<MWCBrisko1DestroyParticle>();
    // Without the component no sound is played and no removal is started here; the log names both
    // objects so the faulty setup can be found.
    if (!end) {
        Engine::LogError("{}: its burst {} has no MWCBrisko1DestroyParticle", Path(), burst.Name());
        return;
    }
    end->DestroyMe(seconds);
}

MW_COMPONENT(MWCBrisko1OnClickParticle, MWCHomeOnClickParticle);

void MWCBrisko1DestroyParticle::DestroyMe(float delay) {
    // With no sounds the burst pops silently.
    if (!sounds.empty()) {
        const int pick = Engine::GameRandom().Range(0, static_cast<int>(sounds.size()));
        Popping::KeepSound(Core::PlayOnce(*this, sounds[static_cast<std::size_t>(pick)], {.at = this}), *this);
    }
    // Started whether or not there was a sound, so a silent burst goes away too.
    Engine::StartRoutine(*this, DestroyAfter(delay));
}

Engine::Routine MWCBrisko1DestroyParticle::DestroyAfter(float delay) {
    co_await Engine::Seconds(delay);
    Engine::Destroy(Owner());
}

MW_COMPONENT(MWCBrisko1DestroyParticle, Core::MWBehaviour, sounds);

} // namespace Mirrowen::Locations
