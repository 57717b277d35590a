#include "locations/apartment/entrance/letters.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCApartmentLetterSpawner::WhenStarted() {
    if (spawnTargets.empty()) {
        Engine::Log(Engine::LogLevel::Error, Owner().Name() + " has no places to put letters in", this);
        return;
    }
    SpawnLetters();
    spawner->OnHaveItemsAgain.Add<&MWCApartmentLetterSpawner::SpawnerHaveItems>(this);
}

namespace {
// A place is taken while a carried thing lies in it; the sound a socket plays hangs under it as well, and takes
// nothing.
bool Taken(const Engine::Transform& place) {
    for (const Engine::Transform* child : place.Children())
        if (child->Owner().Get<MWDraggableObject>())
            return true;
    return false;
}
} // namespace

// The draw is among the free places only, so it never spins on places that are all taken.
void MWCApartmentLetterSpawner::SpawnLetters() {
    if (pending)
        return;
    std::vector<Engine::Transform*> free;
    for (const Ref<Engine::Transform>& target : spawnTargets)
        if (target && !Taken(*target))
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
