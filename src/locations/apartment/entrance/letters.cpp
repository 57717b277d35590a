#include "locations/apartment/entrance/letters.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCApartmentLetterSpawner::WhenStarted() {
    SpawnLetters();
    spawner->OnHaveItemsAgain.Add<&MWCApartmentLetterSpawner::SpawnerHaveItems>(this);
}

// The draw is among the free places only, so it never spins on places that are all taken.
void MWCApartmentLetterSpawner::SpawnLetters() {
    if (pending)
        return;
    std::vector<Engine::Transform*> free;
    for (const Ref<Engine::Transform>& target : spawnTargets)
        if (target && target->ChildCount() == 0)
            free.push_back(target.Get());
    pending = true;
    if (free.empty()) {
        spawnCorutine = StartRoutine(*this, WaitForFreePlace());
        return;
    }
    spawner->spawnTarget = free[Engine::GameRandom().Range(0, static_cast<int>(free.size()))];
    spawnCorutine = StartRoutine(*this, Spawn());
}

Routine MWCApartmentLetterSpawner::Spawn() {
    co_await Seconds(static_cast<float>(waitTime));
    spawner->GenerateNewItem();
    pending = false;
    if (spawner->AvailItemsCount() > 0)
        SpawnLetters();
}

Routine MWCApartmentLetterSpawner::WaitForFreePlace() {
    co_await Seconds(static_cast<float>(waitTime));
    pending = false;
    SpawnLetters();
}

MW_COMPONENT(MWCApartmentLetterSpawner, MWBehaviour, spawnTargets, waitTime);

} // namespace Mirrowen::Locations
