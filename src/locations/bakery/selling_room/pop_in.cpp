/*
 * Scales each newly spawned thing from scaleFrom to scaleTo over `time`. It listens to whichever
 * of the two spawner kinds sits on its object, and Spawned starts a separate Grow routine for each
 * thing, so several can grow at once.
 */
#include "locations/bakery/selling_room/pop_in.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCScaleOnSpawn::WhenStarted() {
    if (Ref<Core::MWClickSpawner> click = Get<Core::MWClickSpawner>())
        click->OnDraggableSpawned.Add<&MWCScaleOnSpawn::Spawned>(this);
    if (Ref<Core::MWConstantSpawner> constant = Get<Core::MWConstantSpawner>())
        constant->OnDraggableSpawned.Add<&MWCScaleOnSpawn::Spawned>(this);
}

void MWCScaleOnSpawn::Spawned(Ref<MWDraggableObject> spawned) {
    if (Ref<MWSprites> sprites = spawned->Sprites())
        Engine::StartRoutine(*this, Grow(sprites));
}

Routine MWCScaleOnSpawn::Grow(Ref<MWSprites> sprites) {
    Engine::Transform& t = sprites->GetTransform();
    // The starting size is set before the first wait, so it does not depend on the first step Over
    // makes.
    t.SetLocalScale({scaleFrom.x, scaleFrom.y, 0});
    co_await Over(time, [&](float k) {
        // `t` belongs to the sprites, so it must not be touched once they are gone. With the
        // default scales, k = 0.5 gives half size.
        if (!sprites)
            return false;
        t.SetLocalScale({scaleFrom.x + (scaleTo.x - scaleFrom.x) * k, scaleFrom.y + (scaleTo.y - scaleFrom.y) * k, 0});
        return true;
    });
}

MW_COMPONENT(MWCScaleOnSpawn, MWBehaviour, scaleFrom, scaleTo, time);

} // namespace Mirrowen::Locations
