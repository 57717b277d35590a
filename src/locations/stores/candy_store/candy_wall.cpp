/*
 * Links a tap to the spawner, and the spawner's event to two tweens of equal length, one on the
 * valve and one on the spawn target that carries the candy.
 */
#include "locations/stores/candy_store/candy_wall.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStoresCandyWall::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStoresCandyWall::Tapped>(this);
    if (candySpawner)
        candySpawner->OnDraggableSpawned.Add<&MWCStoresCandyWall::Spawned>(this);
}

void MWCStoresCandyWall::Tapped() {
    if (!candySpawner || !candySpawner->spawnTarget || candySpawner->spawnTarget->ChildCount() > 0)
        return;
    // The last slide left the target at ChuteBottom, 0.35 below this point. Without the reset
    // before spawning, the next candy would have no way left to slide.
    candySpawner->spawnTarget->SetLocalPosition({0, 0, 0});
    candySpawner->GenerateNewItem();
}

void MWCStoresCandyWall::Spawned() {
    // The turn is relative to where the valve stands, so two candies add up to one full turn.
    if (Engine::SceneObject* v = valve.Get())
        Engine::Tween::TurnBy(*v, {0, 0, 0.5f}, SlideTime).Local().Ease(Engine::Ease::Linear);
    if (candySpawner && candySpawner->spawnTarget)
        Engine::Tween::Move(candySpawner->spawnTarget->Owner(), {0, ChuteBottom, 0}, SlideTime)
            .Local()
            .Ease(Engine::Ease::Linear);
}

MW_COMPONENT(MWCStoresCandyWall, MWBehaviour, valve, candySpawner);

} // namespace Mirrowen::Locations
